/*
 * Builds the string to dial from a phone number, a dial code and the user's settings.
 * DialPlan::Read collects the settings, and BuildDialString splits the code into prefix and suffix
 * and puts the number between them. Whether the prefix already dials long distance decides how the
 * area code is treated.
 */
#include "links/dialer/DialString.h"

#include "rvdb/Database.h"
#include "rvos/Text.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr int kMaxDialString = 119;
constexpr int kDigitsWithAreaCode = 10;

bool IsDigit(QChar c)
{
    // Only ASCII digits count; QChar::isDigit would also accept those of other scripts.
    return c >= u'0' && c <= u'9';
}

QStringView FromNextDigit(QStringView text)
{
    return {std::ranges::find_if(text, IsDigit), text.end()};
}

bool DialsLongDistance(const QString& prefix)
{
    // The 0 or 1 must come first or follow a blank, comma or hyphen: "9,1" dials long distance,
    // "91" does not.
    static const QRegularExpression kAccessDigit("(^|[ ,-])[01]");
    return prefix.contains(kAccessDigit);
}

/// Numbers are pasted and imported. A semicolon or a line end in one would begin a further modem command.
QString DialledPart(const QString& number)
{
    QString dialled = number.section(u':', 0, 0);
    dialled.removeIf([](QChar c) { return c == u';' || c.category() == QChar::Other_Control; });
    return dialled;
}

// With own area code 212 and includeAreaCode off, "212-555-0123" becomes "555-0123" and "(425)
// 555-0123" becomes "1(425) 555-0123". "1-425-555-0123" already has its 1 and stays as it is, as
// does any number for another area when the code's prefix supplies the digit.
QString ApplyAreaCodeRules(const QString& number, bool codeDialsLongDistance, const DialPlan& plan)
{
    if (codeDialsLongDistance && plan.includeAreaCode)
        return number;

    const SplitNumber split = SplitAreaCode(number, plan.areaCode);
    const bool isLongDistance = codeDialsLongDistance || split.isLongDistance;
    if (split.areaCode != PhoneRow::kNoAreaCode && split.areaCode != plan.areaCode)
        return isLongDistance ? number : u'1' + number;
    return isLongDistance && plan.includeAreaCode ? number : split.rest;
}

} // namespace

DialPlan DialPlan::Read(const MNDatabase& database)
{
    // A record that cannot be read keeps its factory values.
    MNUserPhone phone(database.User());
    static_cast<void>(phone.Transfer(TransferMode::Read));
    MNPhoneSystem system(database.System());
    if (database.IsNetworked())
        static_cast<void>(system.Transfer(TransferMode::Read));
    return {phone.areaCode, database.User().preferences.dialAreaCode, phone.defaultCode, system.codes, phone.codes};
}

DialCode DialPlan::Code(int index) const
{
    if (index < kFirstSystemDialCode || index >= kFirstUserDialCode + kDialCodesPerOwner)
        return {};
    return index < kFirstUserDialCode ? systemCodes[index - kFirstSystemDialCode]
                                      : userCodes[index - kFirstUserDialCode];
}

SplitNumber SplitAreaCode(const QString& number, const QString& ownAreaCode)
{
    // Digits after a colon do not count towards the ten. Having ten also ensures that front()
    // below has a digit to look at.
    if (std::ranges::count_if(number.section(u':', 0, 0), IsDigit) < kDigitsWithAreaCode)
        return {ownAreaCode, number};

    QStringView rest = FromNextDigit(number);
    const bool isLongDistance = rest.front() == u'1' || rest.front() == u'0';
    if (isLongDistance)
        rest = FromNextDigit(rest.sliced(1));
    return {rest.first(MNUserPhone::kMaxAreaCode).toString(),
            FromNextDigit(rest.sliced(MNUserPhone::kMaxAreaCode)).toString(), isLongDistance};
}

QString BuildDialString(const QString& number, int dialCode, const DialPlan& plan)
{
    const QString code = plan.Code(dialCode == kDefaultDialCode ? plan.defaultCode : dialCode).code;
    // The caret marks the number's place: "9,^,,22" gives the prefix "9," and the suffix ",,22". A
    // code without a caret is all prefix.
    const QString prefix = code.section(u'^', 0, 0);
    const QString suffix = code.section(u'^', 1);
    return RvosCopyField(prefix + ApplyAreaCodeRules(DialledPart(number), DialsLongDistance(prefix), plan) + suffix,
                         kMaxDialString);
}

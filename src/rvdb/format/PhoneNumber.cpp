/*
 * Turns typed phone text into a PhoneRow and rows back into text. Parsing settles on one of two
 * forms, ten bare digits or the text as typed, and the formatting functions ask HasAreaCodeForm
 * which one they have. An unknown area is stored as kNoAreaCode, which keeps the digit positions
 * fixed; formatting then leaves it out.
 */
#include "rvdb/format/PhoneNumber.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <algorithm>

namespace {

constexpr int kAreaCodeDigits = 3;
constexpr int kExchangeDigits = 3;

bool IsAreaCode(QStringView text)
{
    // The range is spelled out because QChar::isDigit also accepts the digits of other scripts.
    return text.size() == kAreaCodeDigits && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

const PhoneLabels& BuiltInPhoneLabels()
{
    static const PhoneLabels labels = {"Office", "FAX", "Home", "Mobile", "Other", "Other"};
    return labels;
}

void RvdbParsePhoneNumber(PhoneRow& row, QStringView text, QStringView localAreaCode)
{
    // The grouping counts as well as the digits: "0171 234567" has ten and is not North American.
    static const QRegularExpression northAmerican(R"(^(?:(?:\+?1[ .-]*)?)"
                                                  R"((?:\(([2-9][0-9]{2})\)|([2-9][0-9]{2}))[ ./-]*)?)"
                                                  R"(([1-9][0-9]{2})[ .-]*([0-9]{4})$)");
    const QString typed = text.trimmed().toString();
    // A leading 1 is accepted only before an area code, so "1 555-1234" does not match and stays
    // whole text.
    const QRegularExpressionMatch match = northAmerican.match(typed);
    if (!match.hasMatch()) {
        // Trimmed again, since the cut can fall just after a space. Empty input leaves an empty
        // number that is not whole text.
        row.number = typed.left(PhoneRow::kMaxNumber).trimmed();
        row.isWholeText = !row.number.isEmpty();
        return;
    }
    // The captures are the area code with and without brackets; at most one of them is filled.
    QString area = match.captured(1) + match.captured(2);
    if (area.isEmpty()) {
        // The local code must pass the same test as a typed one. IsAreaCode comes first, so
        // front() never meets an empty view.
        const bool usable = IsAreaCode(localAreaCode) && localAreaCode.front() >= u'2';
        area = (usable ? localAreaCode : PhoneRow::kNoAreaCode).toString();
    }
    row.number = area + match.captured(3) + match.captured(4);
    row.isWholeText = false;
}

void RvdbClearPhoneNumber(PhoneRow& row)
{
    row = {};
}

QString RvdbFormatAreaCode(const PhoneRow& row)
{
    if (!row.HasAreaCodeForm() || row.number.startsWith(PhoneRow::kNoAreaCode))
        return {};
    return row.number.left(kAreaCodeDigits);
}

QString RvdbFormatLocalNumber(const PhoneRow& row)
{
    if (!row.HasAreaCodeForm())
        return row.number;
    return row.number.mid(kAreaCodeDigits, kExchangeDigits) + u'-' + row.number.mid(kAreaCodeDigits + kExchangeDigits);
}

QString RvdbFormatPhoneNumber(const PhoneRow& row)
{
    if (!row.HasAreaCodeForm() || row.number.startsWith(PhoneRow::kNoAreaCode))
        return RvdbFormatLocalNumber(row);
    const QStringView digits(row.number);
    return QChar(u'(') % digits.left(kAreaCodeDigits) % u") " % digits.mid(kAreaCodeDigits, kExchangeDigits) % u'-' %
           digits.mid(kAreaCodeDigits + kExchangeDigits);
}

QString RvdbFormatPhoneDescription(const PhoneRow& row, int index, const PhoneLabels& labels)
{
    // The index is checked here because labels[index] does not check it; a row outside the range
    // just has no label.
    if (!row.description.isEmpty() || index < 0 || index >= kPhoneRows)
        return row.description;
    return labels[index];
}

QString RvdbFormatPhoneListText(const PhoneRow& row, int index, const PhoneLabels& labels)
{
    if (row.IsEmpty())
        return {};
    QString text = RvdbFormatPhoneDescription(row, index, labels);
    if (!text.isEmpty())
        text += u": ";
    text += RvdbFormatPhoneNumber(row);
    if (!row.extension.isEmpty())
        text += " x" + row.extension;
    return text;
}

// One phone number of an entry, and the way between it and the text that users type and see.
#pragma once

#include <QString>
#include <QStringView>

#include <array>

inline constexpr int kPhoneRows = 6; ///< of an address

/// A dial code is a prefix and suffix put around a number. 1 to 4 are the installation's codes,
/// 5 to 8 the user's own.
inline constexpr int kDefaultDialCode = 0;
inline constexpr int kFirstSystemDialCode = 1;
inline constexpr int kFirstUserDialCode = 5;
inline constexpr int kDialCodesPerOwner = 4;

struct PhoneRow
{
    static constexpr int kMaxNumber = 20;
    static constexpr int kMaxExtension = 10;
    static constexpr int kMaxDescription = 10;
    static constexpr QStringView kNoAreaCode = u"000";

    /// Ten digits, area code first; or, when `isWholeText`, the number as it was typed.
    QString number;
    QString extension;
    QString description;
    int dialCode = kDefaultDialCode;
    bool isWholeText = false;

    bool IsEmpty() const { return number.isEmpty(); }
    bool HasAreaCodeForm() const { return !IsEmpty() && !isWholeText; }
    friend bool operator==(const PhoneRow&, const PhoneRow&) = default;
};

using PhoneLabels = std::array<QString, kPhoneRows>;

/// "Office", "FAX", "Home", "Mobile", "Other", "Other": what an installation starts with.
const PhoneLabels& BuiltInPhoneLabels();

/// Sets the row's number and form, and nothing else. A North American number becomes ten digits: a
/// leading 1 is dropped, and seven digits get `localAreaCode`. Anything else is kept as typed.
void RvdbParsePhoneNumber(PhoneRow& row, QStringView text, QStringView localAreaCode);
void RvdbClearPhoneNumber(PhoneRow& row);

/// "(212) 555-1234", as it is shown and dialled; parses back to the same row.
QString RvdbFormatPhoneNumber(const PhoneRow& row);
/// The row's description, or the label of row `index` when it has none.
QString RvdbFormatPhoneDescription(const PhoneRow& row, int index, const PhoneLabels& labels = BuiltInPhoneLabels());
/// "Office: (212) 555-1234 x12", at most 47 characters; empty for an unused row.
QString RvdbFormatPhoneListText(const PhoneRow& row, int index, const PhoneLabels& labels = BuiltInPhoneLabels());

QString RvdbFormatAreaCode(const PhoneRow& row);    ///< "212"; empty when there is none
QString RvdbFormatLocalNumber(const PhoneRow& row); ///< "555-1234", or the whole text

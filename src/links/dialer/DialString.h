// The rules that turn a phone number and a dial code into the string that is dialled.
#pragma once

#include "rvdb/system/PhoneRecords.h"

#include <QString>

class MNDatabase;

/// What the user's settings say about dialing.
struct DialPlan
{
    QString areaCode;
    bool includeAreaCode = false; ///< "Include when dialing"
    int defaultCode = kDefaultDialCode;
    DialCodes systemCodes; ///< none unless the database is shared
    DialCodes userCodes;

    static DialPlan Read(const MNDatabase& database);

    /// Dial code 1 to 8; any other index gives an empty code.
    DialCode Code(int index) const;
};

struct SplitNumber
{
    QString areaCode;
    QString rest;
    bool isLongDistance = false; ///< it begins with 1 or 0
};

/// A number of fewer than ten digits lies in `ownAreaCode`.
SplitNumber SplitAreaCode(const QString& number, const QString& ownAreaCode);

/// The code's prefix, the number up to any colon, and the code's suffix. A number in another area gets a 1 before it,
/// and one in the user's own area loses its area code.
QString BuildDialString(const QString& number, int dialCode, const DialPlan& plan);

// The bracketed codes, such as [First Name], that a mail merge replaces by the values of each entry.
#pragma once

#include <QString>

#include <set>

enum class MergeCode {
    MrMs,
    FirstName,
    Nickname,
    LastName,
    Title,
    Organization,
    Address1,
    Address2,
    Address3,
    City,
    State,
    ZipCode,
    Country,
    EMailAddress,
};

/// The chosen codes set out as an address, without a final line end.
QString MergeCodesText(const std::set<MergeCode>& chosen);

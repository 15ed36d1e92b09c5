// The rules of who may do what with an entry. Private to rvdb.
#pragma once

#include "rvdb/EntryRecord.h"

/// The user, as far as rights go.
struct Viewer
{
    bool isUnrestricted = true; ///< the supervisor, and everyone where no rights are kept
    bool mayView = true;        ///< these two are false for a non-member who is not let in, or not to write
    bool mayWrite = true;
    UserNumber number = kNonMember;
    WhoCatSet listedAs; ///< the user's shared assignee name and the groups it is in

    bool Owns(const EntryRecord& record) const { return isUnrestricted || record.owner == number; }
    bool Has(const Permission& permission) const
    {
        return permission.audience == Audience::Everyone ||
               (permission.audience == Audience::Listed && permission.listed.Intersects(listedAs));
    }

    bool CanView(const EntryRecord& record) const
    {
        return mayView && (Owns(record) || Has(record.rights.view) || Has(record.rights.modify));
    }
    bool CanModify(const EntryRecord& record) const { return mayWrite && (Owns(record) || Has(record.rights.modify)); }
    bool CanDelete(const EntryRecord& record) const
    {
        return CanModify(record) && (Owns(record) || record.rights.modifiersMayDelete);
    }

    bool operator==(const Viewer&) const = default;
};

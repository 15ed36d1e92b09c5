// The options kept in a database's header, as a plain value, and the check of its password.
#pragma once

#include "rvdb/EntryTypes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

/// A salted hash of the lower-cased password. It guards opening; it does not encrypt.
class VerifyPassword
{
public:
    static constexpr int kMaxLength = 8;

    VerifyPassword() = default; ///< no password
    explicit VerifyPassword(QByteArray hash) : mHash(std::move(hash)) {}
    /// An empty text gives no password.
    static VerifyPassword For(const QString& password);

    bool IsSet() const { return !mHash.isEmpty(); }
    bool Accepts(const QString& text) const;
    const QByteArray& Hash() const { return mHash; }
    bool operator==(const VerifyPassword&) const = default;

private:
    QByteArray mHash;
};

enum class DefaultRights { Private = 0, EveryoneViews = 1, EveryoneModifies = 3 };

struct DatabaseOptions
{
    VerifyPassword password;
    int quarterStart = 101; ///< month x 100 + day (1 to 28)

    bool networked = false;
    bool emulatesNetwork = false; ///< networked, but keeps no membership and no rights
    bool nonMembersMayView = true;
    bool nonMembersMayAdd = false;                                 ///< and modify, and view
    DefaultRights defaultRights = DefaultRights::EveryoneModifies; ///< of new entries

    UserNumber manager = 0; ///< the owner of the database
    int managerIndex = 0;   ///< in the installation's user table

    /// The installation under which the database was created.
    std::uint32_t systemId = 0;
    QString systemLocation;

    bool operator==(const DatabaseOptions&) const = default;
};

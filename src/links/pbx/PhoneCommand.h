// The language of the telephone-system program: `[CallRinging ("c1","2125551234","Doe, Jane")]`.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

/// What the telephone system has told of a call. Longer arguments are cut.
struct CallDetails
{
    static constexpr int kMaxId = 19, kMaxNumber = 29, kMaxName = 39, kMaxExtra = 9, kMaxAccountCode = 19;

    QString id;
    QString number;
    QString name;
    std::array<QString, 2> extra;
    QString accountCode;

    bool operator==(const CallDetails&) const = default;
};

struct MNPCPhoneCommand
{
    enum class Type { Unknown, CallRinging, CallConnected, CallCleared, NameReceived, AcctCodeReceived, LogCall };

    /// Any text is a command, if only an Unknown one.
    static MNPCPhoneCommand Parse(QStringView text);

    Type type = Type::Unknown;
    CallDetails call;
};

/// The language has no escapes, so a double quote in an argument becomes a single one, and control characters go.
QString FormatPhoneCommand(const QString& name, QStringList arguments);

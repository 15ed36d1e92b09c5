// Protects a password that has to be stored and read back. It is encrypted under a random key in a file beside win.ini
// that only this machine's user can read, so the settings file, which may lie in a shared folder, gives nothing away.
#pragma once

#include <QString>

#include <optional>

/// Nothing when there is no key and none can be stored.
std::optional<QString> ProtectSecret(const QString& secret);

/// Nothing for a text that was changed, or protected under another key.
std::optional<QString> RevealSecret(const QString& protectedText);

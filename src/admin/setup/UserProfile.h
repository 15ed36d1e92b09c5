// One text of the logged-in user's settings file in one call, and the keys under which the dialer program is set up.
#pragma once

#include <QString>

/// At most `maxChars` characters of the key's value, or of `fallback` when there is no such key.
QString GetUserProfileString(const QString& section, const QString& key, int maxChars, const QString& fallback = {});

/// Reports nothing: a value that cannot be written leaves no key.
void WriteUserProfileString(const QString& section, const QString& key, const QString& value);

namespace dde_dialer {
inline constexpr auto kSection = "DDE Dialer";
inline constexpr auto kServer = "Server";
inline constexpr auto kLaunch = "Launch"; ///< on unless it begins with "0"
inline constexpr auto kLaunchCommand = "LaunchCmd";
inline constexpr auto kVoiceMailDestination = "VoiceMailDivertDest";
inline constexpr auto kVoiceMailOutsideNumber = "VoiceMailDivertOut";

inline constexpr int kMaxCommand = 59;
inline constexpr int kMaxValue = 19; ///< of the other keys
} // namespace dde_dialer

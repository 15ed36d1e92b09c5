// The way to an outside mail system: a library that win.ini chooses and that is loaded at run time. docs/links.md says
// what such a library must export.
#pragma once

#include "links/mail/MailLoginDialog.h"
#include "platform/BootPath.h"
#include "rvdb/EntryTypes.h"

#include <QLibrary>

#include <cstdint>
#include <optional>

class MNXMailInterface
{
public:
    /// Besides these, the calls answer whatever the library does.
    static constexpr int kDone = 0;
    static constexpr int kNotDone = -1; ///< there is no library, or the user cancelled

    /// Every other value sends in a session of its own, as InSession does.
    enum class Mode : std::int16_t { InSession = 0, WithoutSession = 1 };

    MNXMailInterface() = default;
    ~MNXMailInterface() { Unload(); }
    Q_DISABLE_COPY_MOVE(MNXMailInterface)

    /// Only a library that is there and cannot be loaded is worth a message.
    void Initialize(const QString& folder = LibraryFolder());
    void Unload();
    bool IsLoaded() const { return mExports.has_value(); }

    /// The stored login; failing that it asks for one and stores it. Nothing when the user cancels.
    static std::optional<MailLogin> DetermineNameAndPW();
    static bool PromptForNameAndPassword(MailLogin& login);
    /// Asks again for as long as the login is refused. A failure unloads the library.
    int OpenSession(MailLogin login);
    /// The type of the entry that the message is about gives its subject; `value` is handed on as it is.
    int SendMessage(EntryType type, std::int32_t value, const QString& text, Mode mode);

private:
    struct Exports
    {
        int (*checkForPresence)();
        int (*openSession)(const char* name, const char* password);
        int (*sendMessage)(std::int32_t value, const char* subject, const char* text, std::int16_t mode);
        int (*closeSession)();
    };

    QLibrary mLibrary;
    std::optional<Exports> mExports;
};

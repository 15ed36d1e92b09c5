// The entry point of every test program. Each test gets empty XDG folders of its own, makes no sound, starts no
// program, and fails rather than hangs on a message or dialog that it did not expect.
#include "platform/Theme.h"
#include "platform/help/Help.h"
#include "support/Desktop.h"
#include "support/ModalScript.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Sandbox
{
    Sandbox()
    {
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            QDir().mkpath(home.filePath(variable));
            qputenv(variable, QFile::encodeName(home.filePath(variable)));
        }
    }

    QTemporaryDir home;
    SoundRecorder sounds;
    LaunchRecorder launches;
    ModalScript nothingExpected;
};

class SandboxPerTest : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo& /*test*/) override { mSandbox.emplace(); }

    void OnTestEnd(const testing::TestInfo& /*test*/) override
    {
        CloseHelp();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mSandbox.reset();
    }

    std::optional<Sandbox> mSandbox;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // No printing system answers: a test that prints scripts its commands.
    qputenv("CUPS_SERVER", QFile::encodeName(runtime.filePath("no-printing-system")));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform warns of every window call that it has no use for.
    qputenv("QT_LOGGING_RULES", "default.warning=false");

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplyTheme();
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxPerTest);
    return RUN_ALL_TESTS();
}

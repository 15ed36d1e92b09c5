#include "app/App.h"
#include "app/start/CommandLine.h"
#include "app/start/SingleInstance.h"
#include "platform/MessageBoxes.h"
#include "platform/Theme.h"
#include "platform/WinIni.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The program places its own windows, which Wayland does not allow.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    SingleInstance instance(QFileInfo(WinIni::Path()).absolutePath());
    if (!instance.Claim())
        return EXIT_SUCCESS;

    ApplyTheme();
    const MessageBoxPresenter messageBoxes;
    MNApp app(ParseCommandLine(QApplication::arguments().mid(1)));
    instance.OnAnotherStart([&app] { app.BringToFront(); });
    return app.Run();
}

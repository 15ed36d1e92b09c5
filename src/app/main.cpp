/*
 * Starts the program, or wakes the one already running and ends. The claim comes before MNApp is
 * built, so a second start gets no further than the message boxes. EXIT_FAILURE is returned if the
 * first program does not answer in time.
 */
#include "app/App.h"
#include "app/start/CommandLine.h"
#include "app/start/SingleInstance.h"
#include "platform/MessageBoxes.h"
#include "platform/Theme.h"
#include "platform/WinIni.h"
#include "res/ids/Shell.h"
#include "rvos/Errors.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdlib>

int main(int argc, char** argv)
{
    // The program places its own windows, which Wayland does not allow.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    // Qt reads the platform variable while this is built, so the default must be set above.
    const QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    ApplyTheme();
    const MessageBoxPresenter messageBoxes;
    SingleInstance instance(QFileInfo(WinIni::Path()).absolutePath());
    switch (instance.Claim()) {
    case SingleInstance::Outcome::First:
        break;
    case SingleInstance::Outcome::WokeTheFirst:
        return EXIT_SUCCESS;
    case SingleInstance::Outcome::FirstIsSilent: {
        const EchoedErrors alsoToStandardError; // for whoever started it from a terminal or a script
        RVErrorRecord::ShowMessage(Str::RunningProgramIsSilent, Box::Stop);
        return EXIT_FAILURE;
    }
    }

    MNApp app(ParseCommandLine(QApplication::arguments().mid(1)));
    // Until this is set, a second start is answered but brings nothing to the front.
    instance.OnAnotherStart([&app] { app.BringToFront(); });
    return app.Run();
}

#include "AppTest.h"
#include "links/DdeLinks.h"
#include "res/ids/Links.h"
#include "support/SessionBus.h"

#include <QScopeGuard>

TEST_F(AppTest, TheDialerListsNumbersOnlyForASingleSelectedEntry)
{
    Start();
    const EntryId doe = AddAddress("Doe");
    Select({doe});
    script.ExpectDialog(Dlg::EntryDialer, &QDialog::reject);
    Run(Cmd::PhoneDialer);

    Select({doe, AddAddress("Quill")});
    script.ExpectDialog(Dlg::NumberDialer, &QDialog::reject);
    Run(Cmd::PhoneDialer);
}

TEST_F(AppTest, TheTimerHandlesCallEventsEvenUnderTheRingingDialog)
{
    const SessionBus bus;
    Start();
    StartDdeLinks();
    const auto stopLinks = qScopeGuard(StopDdeLinks);

    script.ExpectDialog(Dlg::CallRinging, [](QDialog& dialog) {
        SendCallEvents({"[CallCleared (c1)]"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    });
    SendCallEvents({"[CallRinging (c1)]"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.IsDone(); }));
}

/*
 * Checks which dialer opens for the current selection and how events of the telephone system reach
 * the program while a dialog is open. The events are sent as text, and the links that receive them
 * are started only once the program runs and stopped however the test ends.
 */
#include "AppTest.h"
#include "links/DdeLinks.h"
#include "res/ids/Links.h"
#include "rvdb/format/PhoneNumber.h"
#include "support/SessionBus.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScopeGuard>

TEST_F(AppTest, TheDialerListsNumbersOnlyForASingleSelectedEntry)
{
    Start();
    const EntryId doe = AddAddress("Doe");
    Select({doe});
    script.ExpectDialog(Dlg::EntryDialer, &QDialog::reject);
    Run(Cmd::PhoneDialer);

    // Two entries have no single list of numbers to offer, so the plain number dialer comes up
    // instead.
    Select({doe, AddAddress("Quill")});
    script.ExpectDialog(Dlg::NumberDialer, &QDialog::reject);
    Run(Cmd::PhoneDialer);

    // A phone call is the entry that a call logged from the dialer is linked to; it has no phone rows to list.
    Select({Add(EntryType::PhoneCall,
                [](EntryRecord& record) { RvdbParsePhoneNumber(record.call.phone, u"(617) 555-2365", u"212"); })});
    script.ExpectDialog(Dlg::EntryDialer, [](QDialog& dialog) {
        EXPECT_EQ(ControlOf<QListWidget>(dialog, phone_dialer::PhoneList).count(), 0);
        EXPECT_EQ(ControlOf<QLineEdit>(dialog, phone_dialer::Number).text(), "");
        dialog.reject();
    });
    Run(Cmd::PhoneDialer);
}

TEST_F(AppTest, TheTimerHandlesCallEventsEvenUnderTheRingingDialog)
{
    const SessionBus bus;
    Start();
    StartDdeLinks();
    const auto stopLinks = qScopeGuard(StopDdeLinks);

    script.ExpectDialog(Dlg::CallRinging, [](QDialog& dialog) {
        EXPECT_EQ(PageOfF1(), "contents.md");
        // Sent from inside the ringing dialog, whose own event loop must let the timer handle the
        // event: clearing the same call c1 closes the dialog.
        SendCallEvents({"[CallCleared (c1)]"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }));
    });
    SendCallEvents({"[CallRinging (c1)]"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.IsDone(); }));
}

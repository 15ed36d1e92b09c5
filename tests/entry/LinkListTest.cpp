/*
 * Checks the lists of linked entries in the entry editor and the dialog that links one entry to
 * another. Each list works on a RecordingHost, which supplies the source entry and its pending
 * changes and writes down what it is asked to open. The tests tell apart what waits in those
 * pending changes from what reaches the database at once, by reading the source again through
 * LinksOfAda. A host is built after the links are stored, for it reads its source in the
 * constructor.
 */
#include "entry/links/LinkList.h"

#include "PageHost.h"
#include "entry/links/LinkToDialog.h"
#include "res/ids/Commands.h"
#include "res/ids/EntryLinks.h"
#include "rvdb/Entry.h"
#include "rvos/Clock.h"
#include "support/Controls.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"

#include <QListWidget>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using namespace links_page;

// Stands in for the editor around a link list. Requests to open an entry become strings in opened:
// the number of an existing entry, "address" or "other" for a new one, and "party|number" for a
// call.
class RecordingHost : public PageHost, public LinkListHost
{
public:
    RecordingHost(DlgId page, EntryId id) : PageHost(page) { EXPECT_OK(source.Read(id)); }

    MNDialog& LinkDialogWindow() override { return *this; }
    const MNEntry& LinkSource() override { return source; }
    PendingLinks& LinkChanges() override { return changes; }
    void ModifyLinkedEntry(EntryId id) override { opened << QString::number(id); }
    void AddLinkedEntry(EntryType type) override { opened << (type == EntryType::Address ? "address" : "other"); }
    void AddLinkedCall(const QString& party, const QString& number) override { opened << party + '|' + number; }

    // Opened on whatever database is current when the host is built, and then filled by the
    // constructor's body.
    MNEntry source{CurrentDatabase()};
    PendingLinks changes;
    QStringList opened;
};

class LinkLists : public testing::Test
{
protected:
    // Stores a link from ada straight into the database and returns the other id, so that making
    // an entry and linking it fit in one expression.
    EntryId Linked(EntryId other)
    {
        EXPECT_OK(book->LinkEntries(ada, other));
        return other;
    }

    MNEntrySet LinksOfAda()
    {
        MNEntry entry(book.Database());
        EXPECT_OK(entry.Read(ada));
        return entry.Links();
    }

    ManualClock clock{{1995, 7, 19, 600}};
    TestDatabase book{TestDatabase::Networked};
    RecordingWorkspace workspace{book.Database()};
    ModalScript script;
    // Needs book, and so is declared after it. Everyone may view this entry because one test opens
    // it in a second user's session.
    EntryId ada = book.AddAddress("Quill", "Ada", [](EntryRecord& record) {
        record.address.phones.front().number = "2125551234";
        record.rights.view.audience = Audience::Everyone;
    });
};

TEST_F(LinkLists, CallsAreListedOnceAndABrokenLinkWaitsForTheEditor)
{
    // The text before the run of w's has 23 characters. A row takes the first 60 of the notes, so
    // 37 w's are expected, and the line break, the tab and the double blank stay as they are.
    const QString notes = "Two\nlines,\ttabbed  and " + QString(60, u'w');
    const EntryId noted = Linked(book.AddCall("Ada", [&](EntryRecord& call) { call.notes.text = notes; }));
    const EntryId plain = book.AddCall("Ada");
    Linked(book.AddAddress("Other"));
    RecordingHost editor(Dlg::PhoneCallsPage, ada);
    // This link is both stored and pending, and must still give one row; the next one is pending
    // alone and is listed all the same. The linked address does not appear in a list of calls.
    editor.changes.Link(noted);
    editor.changes.Link(plain);
    MNPhonelogLinkCode list(editor);
    list.PopulateListBox();
    const QString start = "Phone Call\tJul 19, 1995\t";
    // A call without notes shows the label of its status in their place.
    EXPECT_EQ(RowsOf(editor, List), QStringList({start + notes.left(60), start + book->CallStatus().GetLabel(0)}));

    // The answer No leaves the row where it is, so the second click asks about the same call
    // again, and Yes removes it.
    script.ExpectMessage(Str::BreakLinkQuestion, Answer::No).ExpectMessage(Str::BreakLinkQuestion, Answer::Yes);
    Click(editor, BreakLink);
    Click(editor, BreakLink);
    EXPECT_EQ(RowsOf(editor, List).size(), 1);
    // Breaking a link changes the pending links only; the database keeps it until the editor
    // saves.
    EXPECT_TRUE(LinksOfAda().Contains(noted));

    Click(editor, Modify);
    // A new call starts with the name and the formatted number of the source entry.
    Click(editor, New);
    EXPECT_EQ(editor.opened, QStringList({QString::number(plain), "Ada Quill|(212) 555-1234"}));
}

TEST_F(LinkLists, AnotherUsersEntryIsDeletedOnlyWithTheRightToDoSo)
{
    // The three parts of the rights are who may view, who may modify, and whether those others may
    // delete.
    const auto addShared = [&](Audience modify, bool mayDelete) {
        return Linked(book.AddCall("Ada", [=](EntryRecord& call) {
            call.rights = {{Audience::Everyone, {}}, {modify, {}}, mayDelete};
        }));
    };
    // Without rights for others this entry is not shown to Bob, so four stored links give three
    // rows.
    Linked(book.AddCall("Hidden", [](EntryRecord& call) { call.rights = {}; }));
    addShared(Audience::Private, true);
    addShared(Audience::Everyone, false);
    addShared(Audience::Everyone, true);

    // Bob's session and workspace are set up before the host, which picks its database when it is
    // built.
    const auto bob = book.Login("Bob");
    RecordingWorkspace bobsWorkspace(*bob);
    RecordingHost editor(Dlg::LinksPage, ada);
    MNLinkCode list(editor);
    list.PopulateListBox();
    for (const int row : {0, 1, 2}) {
        // The first two deletions are refused and leave their rows, so the row numbers still fit
        // in each round. Only the entry that Bob may both modify and delete goes, in the last one.
        ASSERT_EQ(RowsOf(editor, List).size(), 3);
        editor.Control<QListWidget>(List).setCurrentRow(row);
        script.ExpectMessage("delete this entry?", Answer::Yes);
        Click(editor, Delete);
    }
    EXPECT_EQ(RowsOf(editor, List).size(), 2);
    // One message for each refused entry, each counting a single failure.
    EXPECT_EQ(bobsWorkspace.calls.count("FailureMsg Delete 1"), 2);
}

TEST_F(LinkLists, FinishActsAtOnceAndNewAsksForTheType)
{
    const EntryId due = Linked(book.AddAddress("Due", {}, [](EntryRecord& record) { record.date = {1995, 8, 1}; }));
    RecordingHost editor(Dlg::LinksPage, ada);
    MNLinkCode list(editor);
    list.PopulateListBox();
    Click(editor, Finish);
    // Finishing clears the date in the database at once, unlike a broken link, and the row is
    // rewritten to show None.
    EXPECT_FALSE(book.Read(due).date.HasDate());
    EXPECT_EQ(RowsOf(editor, List), QStringList{"Address\tNone\tDue"});

    script.ExpectMenu(Cmd::AddAddress);
    Click(editor, New);
    EXPECT_EQ(editor.opened, QStringList{"address"});
}

TEST_F(LinkLists, TheLinkDialogWaitsForATargetAndThenGoes)
{
    // Takes the dialog through one life. Offering it no entry leaves it open; a real target ends
    // it, whether or not a link could be made. The test never deletes it, so the QPointer turning
    // null shows that the dialog deletes itself.
    const auto pick = [&](EntryId target) {
        const QPointer dialog = new MNLinkToDialog(nullptr, ada);
        dialog->Create();
        EXPECT_TRUE(dialog->ControlText(link_entries::SourceText).contains("Quill"));
        workspace.OpenLinkDialog()->LinkTo(kNoEntry);
        ASSERT_TRUE(workspace.OpenLinkDialog());
        workspace.OpenLinkDialog()->LinkTo(target);
        Settle();
        EXPECT_FALSE(workspace.OpenLinkDialog() || dialog);
    };
    const EntryId call = book.AddCall("Ada");
    // An entry is not linked to itself, and no message says so. The id after the newest call
    // belongs to no entry, and that attempt does report a failure.
    pick(ada);
    script.ExpectMessage(Str::FailedToLink);
    pick(call + 1);
    pick(call);
    EXPECT_EQ(LinksOfAda(), MNEntrySet{call});
}

} // namespace

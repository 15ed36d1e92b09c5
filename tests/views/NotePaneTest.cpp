/*
 * Types into the note below an address list and checks what is on the screen, what is stored and
 * whether the entry is locked. The note is read-only while it follows the focus of the list. A
 * click in the text takes an exclusive lock and starts editing, and leaving the note stores the
 * text and gives the lock back. The tests go through the ways of leaving, and through the cases
 * where the lock, the rights or the disk prevent one of these steps.
 */
#include "ViewTest.h"
#include "editor/TextEditor.h"
#include "res/ids/Editor.h"
#include "support/FullDisk.h"
#include "views/window/ViewRibbon.h"

namespace {

class NotePaneTest : public ViewTest
{
protected:
    NotePaneTest() : ViewTest(TestDatabase::Networked) {}

    // Each test starts with Adams focused and the note open, dragged to a fixed height. The
    // entries have to exist before the view opens, so that the first note shown is "first".
    void SetUp() override
    {
        adams = book.AddAddress("Adams", {}, [](EntryRecord& record) { record.notes.text = "first"; });
        quill = book.AddAddress("Quill", {}, [](EntryRecord& record) { record.notes.text = "second"; });
        Open();
        view->CmToggleNote();
        DragSplitterTo(300);
    }

    void DragSplitterTo(int y)
    {
        NotePane& notes = view->Notes();
        QTest::mousePress(&notes, Qt::LeftButton, {}, {50, 5});
        // Mouse positions count from the note pane, while y counts from the top of the view's
        // area. Subtracting the pane's own position turns one into the other, so y is where the
        // pane's top should end up.
        QTest::mouseRelease(&notes, Qt::LeftButton, {}, {50, y - notes.y()});
    }

    MNTextEditor& Editor() const { return view->Notes().Editor(); }
    // The point lies to the right of the short test texts, so the caret goes to the end of the
    // first line and typing appends.
    void ClickText() { QTest::mouseClick(&Editor(), Qt::LeftButton, {}, {300, 8}); }
    void Append(const QString& text)
    {
        ClickText();
        TypeText(text);
    }
    QString Stored() { return book.Read(adams).notes.text; }
    // Asks for the lock this login holds on Adams, whichever object took it.
    bool IsLocked() const { return book->GetLockMode(adams) == LockMode::Exclusive; }

    EntryId adams = kNoEntry;
    EntryId quill = kNoEntry;
};

TEST_F(NotePaneTest, FollowsTheFocusReadOnly)
{
    EXPECT_EQ(Editor().Text(), "first");
    Press(Qt::Key_Down);
    EXPECT_EQ(Editor().Text(), "second");
    // This step goes past the last entry. With no entry in focus there is nothing to edit, and a
    // click must not open the editor.
    Press(Qt::Key_Down);
    ClickText();
    EXPECT_EQ(Editor().Text(), "");
    EXPECT_TRUE(Editor().IsReadOnly());
    EXPECT_OK(view->SaveEditorText(nullptr).status);

    DragSplitterTo(-100);
    EXPECT_GT(Pane().height(), Pane().Style().bodyMetrics.lineHeight);
    DragSplitterTo(2000);
    EXPECT_GT(Editor().height(), 0);

    view->resize(view->width(), 1);
    Settle();
    EXPECT_GT(view->Notes().height(), view->Notes().CaptionHeight()) << "a low window keeps room for the text";
    EXPECT_GT(Pane().height(), 0);
}

// Its limits count from the top of the window, and its caption is a heading high with the editor's frame on its lower
// line.
TEST_F(NotePaneTest, TheSplitterStartsThreeLinesBelowTheWindowsTop)
{
    // SetUp has already dragged the splitter of its view, so a fresh one is opened to see the
    // starting position.
    Open();
    view->CmToggleNote();
    const NotePane& notes = view->Notes();
    const TextMetrics& heading = Pane().Style().headingMetrics;
    const int line = Pane().Style().bodyMetrics.lineHeight;
    EXPECT_EQ(notes.y(), heading.lineHeight + 3 * line + 9);
    // QRect::bottom() is the last line inside the rectangle. Adding 1 gives the first line below
    // the pane, and two pixels lie between it and the note.
    EXPECT_EQ(Pane().geometry().bottom() + 1, notes.y() - 2);
    EXPECT_EQ(notes.CaptionHeight(), heading.lineHeight + 2);
    EXPECT_EQ(notes.Caption().translated(notes.pos()).left(), Pane().x());
    // The editor's frame lies on the caption's lower line, and a pixel out of the note area to the left and below.
    const QRect editor(Editor().mapTo(view->widget(), QPoint()), Editor().size());
    const auto* ribbon = view->widget()->findChild<MNViewRibbon*>();
    ASSERT_TRUE(ribbon);
    EXPECT_EQ(editor.top(), notes.y() + notes.CaptionHeight() - 1);
    EXPECT_EQ(editor.left(), Pane().x() - 1);
    EXPECT_EQ(editor.right(), Pane().geometry().right());
    EXPECT_EQ(editor.bottom(), ribbon->y() - 6);

    DragSplitterTo(-100);
    // Dragging may leave a single line of the list, but the next layout moves the splitter down
    // again until two lines fit.
    EXPECT_EQ(notes.y(), heading.lineHeight + line + 10);
    view->resize(view->width(), view->height() + 1);
    Settle();
    EXPECT_EQ(notes.y(), heading.lineHeight + 2 * line + 9) << "a resize keeps two lines above it";
}

TEST_F(NotePaneTest, SaveKeepsEditingAndDiscardAsks)
{
    Append(" one");
    Click(*view, list_view::SaveNote);
    EXPECT_EQ(Stored(), "first one");
    // Saving does not end editing, so the lock stays and typing goes on without another click.
    EXPECT_TRUE(IsLocked());

    TypeText(" two");
    script.ExpectMessage(Str::SaveModifications, Answer::Cancel);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Editor().Text(), "first one two");
    script.ExpectMessage(Str::SaveModifications, Answer::No);
    Click(*view, list_view::DiscardNote);
    // Discarding goes back to the last saved text, "first one", and not to the text from before
    // editing began.
    EXPECT_EQ(Editor().Text(), "first one");
    EXPECT_FALSE(IsLocked());
    EXPECT_TRUE(Pane().hasFocus());

    Append(" three");
    script.ExpectMessage(Str::SaveModifications, Answer::Yes);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Stored(), "first one three");
}

TEST_F(NotePaneTest, TheListGetsTheKeysBackEvenBeforeItsWindowIsActiveAgain)
{
    Append(" one");
    QWidget question;
    Activate(question);
    // The note is left while another window is active. The list must still be given the focus, so
    // that it has the keys once the main window returns.
    EXPECT_OK(view->SaveEditorText(nullptr).status);
    Activate(client);
    EXPECT_TRUE(Pane().hasFocus());
}

TEST_F(NotePaneTest, EveryOtherWayOutSaves)
{
    const std::vector<std::function<void()>> waysOut{
        [&] { ClickRow(1); },
        [&] { static_cast<MNPeopleView*>(view)->GotoName("Q"); },
        [&] { EXPECT_EQ(view->SaveEditorText(nullptr).id, adams); },
        [&] { view->CmToggleNote(); },
        [&] { view->close(); },
    };
    QString expected = "first";
    // Each way out starts from the same state: the note is shown and the reset brings the focus
    // back to Adams. One more x in the stored text then proves that this very step has saved.
    for (const auto& leave : waysOut) {
        if (!view->IsNoteShown())
            view->CmToggleNote();
        view->ResetPanes();
        Append("x");
        leave();
        EXPECT_EQ(Stored(), expected += 'x');
        EXPECT_FALSE(IsLocked());
    }
}

// Editing goes on in the note of whichever entry comes first, with the caret at its start.
TEST_F(NotePaneTest, ANewOrderSavesTheNoteAndEditingGoesOnAtTheTop)
{
    // By zip code the order is Quill, Adams, Zorn, and by name it is Adams, Quill, Zorn, so each
    // change of order puts another entry first.
    book.Modify(adams, [](EntryRecord& record) { record.address.work.zip = "90210"; });
    book.Modify(quill, [](EntryRecord& record) { record.address.work.zip = "10001"; });
    // By organization this one comes first, before the letter of Adams's tab; by name and by zip code it comes last.
    book.AddAddress("Zorn", {}, [](EntryRecord& record) {
        record.address.company = "3M";
        record.address.work.zip = "99999";
    });
    workspace.Refresh();
    const un_date_time date = view->GetDate();
    ASSERT_TRUE(date.HasTime());
    Append(" one");

    view->ChangeSort(Cmd::SortByZipCode);
    EXPECT_EQ(Stored(), "first one");
    EXPECT_FALSE(IsLocked());
    EXPECT_EQ(view->GetDate(), date);
    ASSERT_EQ(Focus(), "Quill");
    // No click comes before the typing. The words land only if the editor is already open on the
    // new entry, with its lock taken.
    TypeText("two ");
    EXPECT_EQ(Editor().Text(), "two second");
    EXPECT_EQ(book->GetLockMode(quill), LockMode::Exclusive);

    view->ChangeSort(Cmd::SortByName);
    EXPECT_EQ(book.Read(quill).notes.text, "two second");
    ASSERT_EQ(Focus(), "Adams");
    TypeText("three ");
    EXPECT_EQ(Editor().Text(), "three first one");

    // An alphabetical order goes on at the letter of the chosen tab, and so does editing.
    view->ChangeSort(Cmd::SortByOrganization);
    EXPECT_EQ(Stored(), "three first one");
    // Zorn is listed first here through its company 3M, yet the focus goes to Adams, because A is
    // still the chosen tab.
    ASSERT_EQ(Focus(), "Adams");
    TypeText("four ");
    EXPECT_EQ(Editor().Text(), "three four first one");
}

TEST_F(NotePaneTest, ARefreshDoesNotInterruptEditing)
{
    Append(" one");
    // Aaron sorts before Adams and pushes every row down by one, so the focus has to follow the
    // entry and not the row number.
    book.AddAddress("Aaron");
    workspace.Refresh();
    TypeText(" two");
    EXPECT_EQ(Editor().Text(), "first one two");
    EXPECT_EQ(Focus(), "Adams");
}

TEST_F(NotePaneTest, ATextThatCannotBeStoredIsKept)
{
    Append(" precious");
    {
        const FullDisk full;
        // One message is scripted for each of the four attempts below, all of which have to fail
        // and leave the editor as it is.
        for (int attempt = 0; attempt < 4; ++attempt)
            script.ExpectMessage(QString());
        ClickRow(1);
        view->CmToggleNote();
        EXPECT_NE(view->SaveEditorText(nullptr).status, Status::Ok);
        EXPECT_FALSE(view->close());
    }
    EXPECT_EQ(Focus(), "Adams");
    EXPECT_EQ(Editor().Text(), "first precious");
    // With the disk usable again, the same text can still be stored, and closing goes through.
    EXPECT_TRUE(view->close());
    EXPECT_EQ(Stored(), "first precious");
}

TEST_F(NotePaneTest, AnEntryThatIsHeldOrGoneStaysReadOnly)
{
    // The holder uses the same login as the view, so the entry counts as locked even though the
    // pane never got the lock.
    MNEntry holder(book.Database());
    EXPECT_OK(holder.Read(adams, ReadParts::All, LockMode::Exclusive));
    script.ExpectMessage(Str::EntryInUseReadOnly);
    ClickText();
    EXPECT_TRUE(Editor().IsReadOnly());
    EXPECT_OK(view->SaveEditorText(nullptr).status);
    Press(Qt::Key_Escape);
    EXPECT_TRUE(IsLocked()) << "the lock is not the pane's to give back";

    EXPECT_OK(holder.Delete());
    ClickText();
    EXPECT_TRUE(Editor().IsReadOnly());
    EXPECT_EQ(Editor().Text(), "");
}

TEST_F(NotePaneTest, RespectsTheRightsOfOthersEntries)
{
    const auto bob = book.Login("Bob");
    MNEntry entry(*bob);
    entry.InitNew(EntryType::Address);
    // The name sorts before Adams, so the reset puts the focus on this entry.
    entry.Record().address.last = "Aaron";
    entry.Record().notes.text = "Bob's";
    entry.Record().rights = {.view = {Audience::Everyone, {}}, .modify = {}};
    EXPECT_OK(entry.Write());
    view->ResetPanes();
    ClickText();
    EXPECT_EQ(Editor().Text(), "Bob's");
    EXPECT_TRUE(Editor().IsReadOnly());

    entry.Record().rights = {};
    EXPECT_OK(entry.Write());
    // The note is read when the focus arrives, so the focus has to leave the row and return before
    // the new rights show.
    ClickRow(1);
    ClickRow(0);
    EXPECT_EQ(Editor().Text(), "No Viewing Rights.");
}

} // namespace

// What the tests of the entry editor share: a database, a stand-in for the frame, and a clock that stands still.
#pragma once

#include "entry/EntryModify.h"
#include "res/ids/EntryEditor.h"
#include "rvos/Clock.h"
#include "support/Desktop.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "ui/buttons/SmartButton.h"
#include "ui/tabs/TabStrip.h"

#include <QApplication>

#include <gmock/gmock.h>

// Base of the editor tests, which work on real editor windows over a test database. Add and Modify
// return a reference to a window that the test does not own: once Closes has answered true the
// reference dangles, and results have to be read from the database with Newest, LinksOf or book.
class EntryEditorFixture : public testing::Test
{
protected:
    static constexpr un_date_time kNow{1995, 7, 19, 10 * kMinutesPerHour};

    explicit EntryEditorFixture(TestDatabase::Kind kind = TestDatabase::SingleUser) : book(kind) {}

    // Throwing ends the test at once when no editor was opened, where a null pointer would
    // otherwise become a reference.
    static MNEntryModify& Activated(MNEntryModify* editor)
    {
        if (!editor)
            throw std::runtime_error("No editor was opened");
        Activate(*editor);
        return *editor;
    }
    static MNEntryModify& Add(EntryType type) { return Activated(MNEntryModify::AddEntry(type)); }
    static MNEntryModify& Modify(EntryId id) { return Activated(MNEntryModify::ModifyEntry(id)); }

    /// Clicks the button, and answers whether that was the end of the editor.
    static bool Closes(MNEntryModify& editor, int button)
    {
        // Taken before the click, since the editor may be gone afterwards. A QPointer turns null
        // when its object is destroyed, so an editor that is merely hidden does not count as
        // closed.
        const QPointer<MNEntryModify> alive(&editor);
        Click(editor, button);
        Settle();
        Settle();
        return alive.isNull();
    }

    // The position of a tab depends on the entry's type as well as on the section, so it is looked
    // up for each editor.
    static void PickTab(MNEntryModify& editor, EntryPageSection section)
    {
        auto& tabs = editor.Control<TabStrip>(entry_editor::Tabs);
        const QRect tab = tabs.TabRect(TabFromSection(editor.Entry().Type(), section));
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tab.center());
    }

    /// Types over the whole text of the focused notes.
    static void TypeNotes(const QString& text)
    {
        // Ctrl+Home and then Ctrl+Shift+End select the whole text, so that typing replaces it. The
        // keys go to whatever has the focus, which must be the notes.
        PressKey(Qt::Key_Home, Qt::ControlModifier);
        PressKey(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
        TypeText(text);
    }

    static int FocusedId() { return QApplication::focusWidget() ? ControlId(*QApplication::focusWidget()) : Ctl::None; }
    static bool IsLatched(MNEntryModify& editor, int id) { return editor.Control<RVSmartButton>(id).IsLatched(); }

    std::vector<EntryId> Stored(EntryType type) { return ToVector(book->EntriesOfType(type)); }
    // Takes the last id in the order of the set. With no entry of that type, the index wraps round
    // to a huge number and at() throws.
    EntryRecord Newest(EntryType type) { return book.Read(Stored(type).at(Stored(type).size() - 1)); }

    // Reads the entry afresh, so links that an open editor still holds back are not seen.
    std::vector<EntryId> LinksOf(EntryId id)
    {
        MNEntry entry(book.Database());
        EXPECT_OK(entry.Read(id));
        return ToVector(entry.Links());
    }

    ManualClock clock{kNow};
    SoundRecorder sound;
    ModalScript script;
    TestDatabase book;
    // Built from the database of book, and so declared after it; members are also destroyed in
    // reverse, the workspace first.
    RecordingWorkspace workspace{book.Database()};

private:
    static std::vector<EntryId> ToVector(const MNEntrySet& set)
    {
        std::vector<EntryId> ids;
        for (const EntryId id : set)
            ids.push_back(id);
        return ids;
    }
};

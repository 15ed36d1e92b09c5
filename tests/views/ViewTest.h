// An empty database and an MDI client in which to open views, with the recorder in place of the main window.
#pragma once

#include "res/ids/Commands.h"
#include "res/ids/Views.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "views/lists/PeopleView.h"
#include "views/lists/PhoneLogView.h"
#include "views/pane/ScrollBar.h"
#include "views/pane/ViewPane.h"

#include <QMdiArea>

#include <gmock/gmock.h>

// Tests derive from this to get a database, a workspace and a window for views. It is also the
// database's listener, and passes refresh broadcasts on to the workspace's frame.
class ViewTest : public testing::Test, private RVDBListener
{
protected:
    // The listener base is built before the members, so `this` can already be handed to the book.
    explicit ViewTest(TestDatabase::Kind kind = TestDatabase::SingleUser) : book(kind, this), workspace(book.Database())
    {
        client.resize(900, 600);
        Activate(client);
    }

    /// Addresses whose last names are NameOf(0), NameOf(1) and so on, in that order.
    void AddNumbered(int count)
    {
        std::vector<EntryRecord> records(count, book->NewRecord(EntryType::Address));
        for (int number = 0; number < count; ++number)
            records[number].address.last = NameOf(number);
        EXPECT_OK(book->AddEntries(records));
    }
    // Padding with zeros makes the order of the texts that of the numbers: N00007 comes before
    // N00010. This holds up to 99999.
    static QString NameOf(int number) { return QString("N%1").arg(number, 5, 10, QChar(u'0')); }

    template <typename View = MNPeopleView>
    View& Open()
    {
        auto* opened = new View(client);
        Show(*opened);
        return *opened;
    }

    void Show(MNViewWindow& shown)
    {
        view = &shown;
        workspace.views.push_back(view);
        // The handler keeps its own copy of the list element, because `view` will name another
        // window once a second one is shown.
        QObject::connect(view, &QObject::destroyed,
                         [this, listed = workspace.views.back()] { std::erase(workspace.views, listed); });
        view->show();
        client.setActiveSubWindow(view);
        Settle();
    }

    MNViewPane& Pane() const { return *view->ActivePane(); }
    MNScrollBar& Bar() const { return ControlOf<MNScrollBar>(Pane(), list_view::VerticalBar); }
    QString Heading(int row) const { return Pane().RowTexts(row).value(0); }
    QString Top() const { return Heading(0); }
    QString Focus() const { return Heading(Pane().FocusRow()); }
    MNSelectionMgr& Selection() { return workspace.Selection(); }

    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {}, Qt::MouseButton button = Qt::LeftButton)
    {
        // Clicks 20 pixels right of and 5 below the row's top left corner, to land inside the row
        // and not on its edge.
        QTest::mouseClick(&Pane(), button, modifiers, Pane().RowRect(row).topLeft() + QPoint(20, 5));
    }

    static void Press(Qt::Key key, int times = 1)
    {
        while (times-- > 0)
            PressKey(key);
    }

    ModalScript script;
    // The order of these members matters. The workspace needs the book's database, so the book
    // comes first. Members are destroyed in reverse, so views that go down with the client still
    // find the workspace's list when their destroyed handler runs.
    TestDatabase book;
    RecordingWorkspace workspace;
    QMdiArea client;
    MNViewWindow* view = nullptr; ///< the one shown last

private:
    void Broadcast_DetermineRefreshStatus(const MNEntry* entry) override
    {
        // The book is built before the workspace and outlives it, so a broadcast may find no
        // workspace and is then dropped.
        if (Workspace* current = Workspace::Find())
            current->Frame().DetermineRefreshStatus(entry);
    }
};

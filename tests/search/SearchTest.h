// A database with a search on it, and the ways in which a user works the lists of categories and assignees.
#pragma once

#include "res/ids/Search.h"
#include "res/ids/WhoCat.h"
#include "search/AccessMgr.h"
#include "search/whocat/ListBox.h"
#include "support/Controls.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

class SearchTest : public testing::Test
{
protected:
    explicit SearchTest(TestDatabase::Kind kind = TestDatabase::SingleUser) : book(kind) {}

    RVWhoCatMgr& Lists() const { return book->WhoCat(); }
    WhoCatId AddCategory(const QString& name) { return book.AddItem(WhoCatKind::PersonalCatName, name); }
    EntryId AddFiled(const QString& last, const WhoCatSet& categories)
    {
        return book.AddAddress(last, {}, [&](EntryRecord& record) { record.categories = categories; });
    }

    /// The last names, or the parties, of what the search admits.
    QStringList Found()
    {
        QStringList names;
        for (const EntryId id : search.Entries()) {
            const EntryRecord record = book.Read(id);
            names += record.IsAddress() ? record.address.last : record.call.party;
        }
        return names;
    }

    TestDatabase book;
    RecordingWorkspace workspace{book.Database()};
    RVAccessMgr search{book.Database()};
    ModalScript script;
};

/// Logged in as Ann, the manager. While an AsUser exists, the dialogs see another user's session.
class NetworkedSearchTest : public SearchTest
{
protected:
    NetworkedSearchTest() : SearchTest(TestDatabase::Networked) {}

    struct AsUser
    {
        AsUser(TestDatabase& book, const QString& user) : database(book.Login(user)), workspace(*database) {}

        std::unique_ptr<MNDatabase> database;
        RecordingWorkspace workspace;
    };

    WhoCatId Who(const QString& name) const { return Lists().Find(WhoCatKind::SharedWhoName, name)->id; }
};

inline void Ok(QDialog& dialog)
{
    Click(dialog, Ctl::Ok);
}

inline void Cancel(QDialog& dialog)
{
    Click(dialog, Ctl::Cancel);
}

inline void ClickRow(QDialog& dialog, int listId, const QString& text)
{
    auto& list = ControlOf<QListWidget>(dialog, listId);
    const QList<QListWidgetItem*> rows = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1) << text.toStdString();
    ASSERT_TRUE(list.isVisible());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(rows.front()).center());
}

/// The rows of a list, with a > before those that are selected.
inline QStringList MarkedRowsOf(const QDialog& dialog, int listId)
{
    const auto& list = ControlOf<QListWidget>(dialog, listId);
    QStringList rows;
    for (int row = 0; row < list.count(); ++row)
        rows += (list.item(row)->isSelected() ? ">" : "") + list.item(row)->text();
    return rows;
}

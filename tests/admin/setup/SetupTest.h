// What the tests of the setup dialogs share: an open database, a workspace, and a user's way through the options list.
#pragma once

#include "res/ids/Setup.h"
#include "support/Controls.h"
#include "support/Desktop.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"
#include "support/RecordingWorkspace.h"
#include "support/TestDatabase.h"
#include "ui/Dialog.h"

#include <QComboBox>
#include <QListWidget>

#include <gmock/gmock.h>

#include <memory>

class SetupTest : public testing::Test
{
protected:
    explicit SetupTest(TestDatabase::Kind kind = TestDatabase::SingleUser) : book(kind) {}

    /// The dialog is up and active, and the test goes on beside it.
    template <typename Dialog, typename... Arguments>
    static std::unique_ptr<Dialog> Open(Arguments&... arguments)
    {
        auto dialog = std::make_unique<Dialog>(arguments...);
        dialog->Create();
        Activate(*dialog);
        return dialog;
    }

    static void ClickRow(MNDialog& dialog, int listId, int row)
    {
        auto& list = dialog.Control<QListWidget>(listId);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
        Settle();
    }

    static void ChoosePage(MNDialog& dialog, const QString& caption)
    {
        const qsizetype row = RowsOf(dialog, options_dialog::List).indexOf(caption);
        ASSERT_GE(row, 0) << "There is no page " << caption.toStdString();
        ClickRow(dialog, options_dialog::List, static_cast<int>(row));
    }

    /// Presses OK, and answers whether that closed the dialog.
    static bool Confirm(MNDialog& dialog)
    {
        Click(dialog, Ctl::Ok);
        return !dialog.isVisible() && dialog.Result() == Ctl::Ok;
    }

    TestDatabase book;
    RecordingWorkspace workspace{book.Database()};
    ModalScript script;
    SoundRecorder sounds;
};

/// Logged in as Ann, who manages the database.
class SharedSetupTest : public SetupTest
{
protected:
    SharedSetupTest() : SetupTest(TestDatabase::Networked) {}
};

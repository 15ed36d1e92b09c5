// Runs the real application and main window on a temporary installation that holds the empty database BOOK.
//
//     TEST_F(AppTest, Example)
//     {
//         Start();
//         Select({AddAddress("Quill")});
//         script.ExpectMessage(Str::AreYouSure, Answer::Yes);
//         Run(Cmd::DeleteEntry);
//     }
#pragma once

#include "app/App.h"
#include "app/bars/StatusBar.h"
#include "app/frame/AddressBookFrame.h"
#include "res/ids/Commands.h"
#include "rvdb/Database.h"
#include "rvdb/EntryRecord.h"
#include "support/Input.h"
#include "support/ModalScript.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

class AppTest : public testing::Test
{
protected:
    using Fill = std::function<void(EntryRecord&)>;
    static constexpr auto kBook = "BOOK";

    AppTest();

    /// Both before Start. The first adds the users Ann and Bob, and SHARED, which Ann manages and Bob is no member of.
    void MakeNetworked();
    void CreateDatabase(const QString& name, const QString& user = "Public", bool networked = false);
    /// The argument that opens a database of the installation.
    QString Opening(const QString& name) const { return "-x" + installation.FilesPath() + name; }

    /// Ends the running application, if any, and starts another up to the point where a database is open.
    Status Launch(const QStringList& arguments);
    /// The same and the start screen, leaving the main window active. Without arguments it opens BOOK.
    void Start(const QStringList& arguments = {});
    /// Called on each new main window, before any view is opened.
    virtual void Prepare(RVABFrame& /*frame*/) {}

    RVABFrame& Frame() const { return app->MainFrame(); }
    MNDatabase& Database() const { return *app->Database(); }
    QString StatusField(MNStatusBar::Field field) const { return Frame().StatusBar().FieldText(field); }
    bool IsEnabled(CmdId command) const { return app->Menus().Action(command).isEnabled(); }
    bool IsChecked(CmdId command) const { return app->Menus().Action(command).isChecked(); }
    /// As its menu item would; a greyed command fails the test.
    void Run(CmdId command);

    EntryId Add(EntryType type, const Fill& fill);
    EntryId AddAddress(const QString& last, const Fill& fill = {});
    EntryRecord Read(EntryId id) const;
    int CountOf(EntryType type) const { return Database().EntriesOfType(type).Count(); }
    /// Makes these entries the selection.
    void Select(const MNEntrySet& ids);

    ModalScript script;
    MNSystem installation;
    std::unique_ptr<MNApp> app;
};

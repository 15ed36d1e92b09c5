/*
 * Lays out the dialogs for choosing, creating, renaming, unlocking and maintaining a database.
 * Open, New and Rename share DatabaseChooser, which supplies the name, folder and drive controls
 * and takes further controls to set below them. They therefore share the ids of open_database as
 * well, and differ in dialog id, title, name label and those additions. The password and progress
 * dialogs are laid out one by one, several of them giving the standard Ok or Cancel id a caption
 * of its own.
 */
#include "res/ids/Databases.h"

#include "res/DatabaseControls.h"
#include "res/DialogTemplate.h"
#include "res/ToolkitControls.h"
#include "res/ids/Buttons.h"
#include "res/ids/Pictures.h"
#include "res/ids/Shell.h"

using namespace tpl;

namespace {

/// The databases of a folder beside the folders themselves, and below them whatever else a dialog asks for.
Node DatabaseChooser(const char* nameLabel, std::initializer_list<Node> more = {})
{
    using namespace open_database;
    // This Row is the first child of the outer Column, so whatever is appended to fields lands
    // below both halves and not beside them.
    Column fields{Row{Column{Label{NameLabel, nameLabel}, DatabaseNameEdit{Name},
                             ListBox{Databases, Named{"Databases"}, Width::Chars(18), Height::Lines(12)}},
                      Column{Text{"Folder:"}, Label{CurrentFolder, Sunken, Width::Chars(36)}, Text{"&Directories:"},
                             ListBox{Folders, Height::Lines(7), GrowsDown}, Text{"Dri&ves:"}, ComboBox{Drives}}}};
    // The additions have to be in place before fields goes into the returned Row. With the default
    // empty list nothing is inserted, as for OpenDatabase.
    fields.children.insert(fields.children.end(), more);
    return Row{fields, Column{OkButton().With(Balloon{Str::OpenSelectedDatabaseHint}),
                              CancelButton().With(Balloon{Str::CloseThisWindowHint}), HelpButton(), Stretch{}}};
}

DialogTemplate OpenDatabase()
{
    return {Dlg::OpenDatabase, "Open Database", DatabaseChooser("Database &Name:")};
}

DialogTemplate NewDatabase()
{
    using namespace open_database;
    const Group type{"DataBase Type",
                     Row{RadioButton{SingleUser, "&Single User"}, RadioButton{NetworkEmulation, "Network &Emulation"}}};
    // The type group is hidden but still part of the template, so its radio buttons keep their ids
    // in the dialog.
    return {Dlg::NewDatabase, "Create New Database", DatabaseChooser("Database &Name:", {type.With(Hidden)})};
}

DialogTemplate RenameDatabase()
{
    using namespace open_database;
    // The location is read-only: it shows where the current database lies, while the new name is
    // typed in the chooser's name field.
    return {Dlg::RenameDatabase, "Rename Current Database",
            DatabaseChooser("&New Database Name:", {Text{"&System Location"}, Edit{SystemLocation, ReadOnly}})};
}

DialogTemplate NoDatabase()
{
    using namespace no_database;
    return {Dlg::NoDatabase, "No Databases Found ",
            Grid{Row{Button{New, "&New"}, Text{"Create New Database", Width::Chars(34)}},
                 Row{Button{Open, "&Open", Default}, Text{"Open Existing Database"}},
                 Row{Button{Exit, "&Exit"}, Text{"Exit Ravelin AddressBook"}}}};
}

DialogTemplate DatabasePassword()
{
    using namespace database_password;
    // The prompt has two %s for the same database. FillPlaceholders gives each %s the next value,
    // so the name has to be passed twice; with one value the second place would be left empty.
    return {Dlg::DatabasePassword, "Database Password",
            Row{Column{Label{Prompt,
                             "Database %s is password protected.\n\n"
                             "To access database %s please enter the password now:",
                             Wraps, Width::Chars(38), Height::Lines(4)},
                       Edit{Entry, Password, Named{"Password"}, Width::Chars(16)}, Stretch{}},
                Column{OkButton().With(Balloon{Str::PasswordEnteredHint}), CancelButton(), HelpButton(), Stretch{}}}};
}

DialogTemplate LoginPassword()
{
    using namespace login_password;
    // The user row holds both a hidden edit and a visible label, so the name can be either typed
    // or merely shown under one caption. Exit carries the id Ctl::Cancel, so leaving the program
    // arrives as a cancelled dialog.
    return {Dlg::LoginPassword, "Password",
            Column{Stretch{},
                   Form{{Label{UserLabel, "&User Name"},
                         Row{Edit{UserEntry, Hidden, Width::Chars(12)}, Label{UserName, "username"}}},
                        {"&Password", Edit{Entry, Password, Width::Chars(12)}}},
                   Stretch{},
                   ButtonRow{OkButton().With(Balloon{Str::PasswordEnteredHint}),
                             Button{Ctl::Cancel, "&Exit", Bmp::Exit, Balloon{Str::ExitProgramHint}}}}};
}

DialogTemplate RebuildDatabase()
{
    using namespace rebuild_database;
    // The start button has the id Ctl::Ok, so code that handles this dialog meets the start of the
    // rebuild as Ok. The phase label begins hidden and is marked KeepsPlace, as are the start and
    // help buttons, so that the layout need not shift when they appear or vanish.
    return {Dlg::RebuildDatabase, "Database Rebuild",
            Column{Label{Heading, "Rebuilding database %s", Bold},
                   Form{{"&Backup name", Edit{BackupName, Width::Chars(12)}},
                        {"&Directory for temporary files", Edit{TemporaryFolder, Width::Chars(36)}}},
                   Label{Phase, "What's happening", Hidden, KeepsPlace}, Thermometer{Progress, Named{"Progress"}},
                   Gap{},
                   ButtonRow{Button{Ctl::Ok, "&Start rebuild", Default, KeepsPlace}, CancelButton(),
                             HelpButton().With(KeepsPlace)}}};
}

DialogTemplate TextIndex()
{
    using namespace text_index;
    // Like the rebuild dialog, this one starts its work through Ctl::Ok and has a thermometer for
    // progress. Cancel is the one button without KeepsPlace.
    return {
        Dlg::TextIndex, "Text Search Speedup",
        Column{Label{Notice,
                     "This operation may take some time.  Pressing cancel will stop the operation.  If you stop it, "
                     "then start it again later, it will begin from where it left off.  Search speed will not be "
                     "increased until the operation is completed.",
                     Wraps, Width::Chars(60), Height::Lines(4)},
               Thermometer{Progress, Named{"Progress"}}, Gap{},
               ButtonRow{Button{Ctl::Ok, "&Start speedup", Default, KeepsPlace},
                         CancelButton().With(Balloon{Str::BalloonCancelOperation}), HelpButton().With(KeepsPlace)}}};
}

const DialogTable kDialogs{RebuildDatabase, TextIndex,  OpenDatabase,     NewDatabase,
                           RenameDatabase,  NoDatabase, DatabasePassword, LoginPassword};

} // namespace

/*
 * Builds the main window's menu tree, two lists of items that extend its View and Edit menus, and
 * a popup for adding entries, and hands out two tables that map keys to commands. No function here
 * touches the templates, so whatever makes them known to the program has to happen while they are
 * constructed. The key tables are built when their function is first called. Menus and keys meet
 * only in the command ids: Ctrl+M and the Modify Entry item both stand for Cmd::ModifyEntry.
 */
#include "res/ids/Shell.h"

#include "res/Accelerators.h"
#include "res/MenuTemplate.h"
#include "res/ids/Commands.h"

namespace {

// Stands above the templates because objects at namespace scope are constructed from top to bottom
// within a file, and kMain and kTextItems read it during their own construction.
const MenuItem kSeparator = MenuItem::Separator();

// An entry that begins with a command is an item; one that begins with a text and holds a list is
// a submenu. The letter after & selects the entry from the keyboard and is unique within each menu
// here, so check the neighbours before adding one: Setup uses u because S and T belong to Search
// and Tools, and Add Address uses s because A belongs to Select All and D to Delete Entry. What
// follows the tab is the key as the user reads it; it is written separately from the key tables
// below.
const MenuTemplate kMain{Menu::Main,
                         {
                             {"&File",
                              {
                                  {Cmd::NewDatabase, "&New Database..."},
                                  {Cmd::OpenDatabase, "&Open Database..."},
                                  {Cmd::RenameDatabase, "Rena&me Database..."},
                                  {Cmd::DeleteDatabase, "&Delete Database..."},
                                  {Cmd::RebuildDatabase, "Re&build Database..."},
                                  kSeparator,
                                  {Cmd::Import, "&Import Entries..."},
                                  {Cmd::Export, "&Export Entries..."},
                                  {Cmd::Translate, "&Translate..."},
                                  kSeparator,
                                  {Cmd::PaperHandling, "Pape&r Handling..."},
                                  {Cmd::Print, "&Print..."},
                                  kSeparator,
                                  {Cmd::Exit, "E&xit\tAlt+F4"},
                              }},
                             {"&Edit",
                              {
                                  {Cmd::Cut, "Cu&t\tCtrl+X"},
                                  {Cmd::Copy, "&Copy Entry\tCtrl+C"},
                                  {Cmd::Paste, "&Paste\tCtrl+V"},
                                  kSeparator,
                                  {Cmd::AddAddress, "Add Addre&ss..."},
                                  {Cmd::AddPhoneCall, "Add Phone Ca&ll..."},
                                  {Cmd::ModifyEntry, "&Modify Entry...\tCtrl+M"},
                                  {Cmd::DeleteEntry, "&Delete Entry...\tDel"},
                                  {Cmd::FinishEntry, "&Finish Entry..."},
                                  {Cmd::DuplicateEntry, "D&uplicate Entry"},
                                  {Cmd::LinkEntry, "L&ink Entry..."},
                                  kSeparator,
                                  {Cmd::SelectAll, "Select &All"},
                                  {Cmd::GrowShrinkText, "&Grow/Shrink Text\tCtrl+G"},
                              }},
                             {"&View",
                              {
                                  {Cmd::ViewAddressList, "&Address List"},
                                  {Cmd::ViewPhoneLog, "&Phone Log"},
                              }},
                             {"&Search",
                              {
                                  {Cmd::SearchByWord, "by &Word...\tCtrl+W"},
                                  {Cmd::SearchByCategory, "by &Category...\tCtrl+Y"},
                                  {Cmd::SearchByCallStatus, "by Call Stat&us..."},
                                  {Cmd::CustomSearch, "Custo&m Search...\tCtrl+Z"},
                                  kSeparator,
                                  {Cmd::ClearSearch, "Clear &Search\tCtrl+S"},
                                  kSeparator,
                                  {Cmd::Find, "&Find Name...\tCtrl+F"},
                                  {Cmd::Replace, "&Replace...\tCtrl+R"},
                              }},
                             {"&Tools",
                              {
                                  {Cmd::Calendar, "&Calendar"},
                                  {Cmd::PhoneDialer, "&Phone Dialer...\tCtrl+P"},
                                  {Cmd::CallerId, "Caller &ID..."},
                                  {Cmd::MailMerge, "&Mail Merge..."},
                                  kSeparator,
                                  {Cmd::SpeedupTextSearch, "&Speedup Text Search..."},
                              }},
                             {"Set&up",
                              {
                                  {Cmd::UserPreferences, "User &Preferences..."},
                                  {Cmd::StartupScreen, "&Startup Screen..."},
                                  {Cmd::TelephoneSetup, "&Telephone..."},
                                  kSeparator,
                                  {Cmd::CategorySetup, "&Categories..."},
                                  {Cmd::CustomFieldsSetup, "Custom &Fields..."},
                                  {Cmd::DatabaseSetup, "&Database..."},
                              }},
                             {"&Window",
                              {
                                  {Cmd::Tile, "&Tile"},
                                  {Cmd::Cascade, "&Cascade"},
                                  {Cmd::ArrangeIcons, "Arrange &Icons"},
                                  {Cmd::CloseAll, "Close &All"},
                                  kSeparator,
                                  {Cmd::ToggleRibbon, "&Ribbon"},
                                  {Cmd::ToggleStatus, "&Status"},
                              }},
                             {"&Help",
                              {
                                  {Cmd::HelpContents, "&Contents"},
                                  {Cmd::HelpSearch, "&Search for Help On..."},
                                  kSeparator,
                                  {Cmd::HelpBalloons, "Hide Help &Balloons"},
                                  kSeparator,
                                  {Cmd::About, "About &Ravelin AddressBook..."},
                              }},
                         }};

// The active view picks from these for the end of the View menu.
const MenuTemplate kViewItems{Menu::ViewItems,
                              {
                                  {Cmd::SortByName, "sort by Nam&e"},
                                  {Cmd::SortByOrganization, "sort by &Organization"},
                                  {Cmd::SortByZipCode, "sort by &Zip Code"},
                                  {Cmd::SortByDateDue, "sort by Date D&ue"},
                                  {Cmd::ToggleTimeOnList, "Show Time on &List"},
                                  {Cmd::IncomingCalls, "In&coming Calls"},
                                  {Cmd::OutgoingCalls, "&Outgoing Calls"},
                                  {Cmd::AllCalls, "A&ll Calls"},
                                  {Cmd::SaveViewSettings, "Sa&ve Settings..."},
                              }};

// These end the Edit menu while a notes editor has the focus.
const MenuTemplate kTextItems{Menu::TextItems,
                              {
                                  kSeparator,
                                  {Cmd::TabsAndMargins, "Ta&bs and Margins"},
                                  {"&Insert",
                                   {
                                       {Cmd::InsertDate, "&Date\tCtrl+D"},
                                       {Cmd::InsertTime, "&Time\tCtrl+T"},
                                       {Cmd::InsertIndent, "&Indent\tCtrl+I"},
                                       {Cmd::InsertMergeCodes, "&Mail Merge Codes"},
                                   }},
                                  {Cmd::DeleteLine, "Delete &Line\tCtrl+L"},
                                  {Cmd::DeleteWord, "Delete &Word\tCtrl+Del"},
                              }};

// Sends the same two commands as Add Address and Add Phone Call in the Edit menu, so both ways end
// in the same handling. Ctrl+N is bound to a third command, Cmd::AddEntry, which names no type.
const MenuTemplate kAddEntry{Menu::AddEntry,
                             {
                                 {Cmd::AddAddress, "&Address..."},
                                 {Cmd::AddPhoneCall, "&Phone Call..."},
                             }};

} // namespace

// Maps keys to commands for the main window. A command may have several keys, as Ctrl+K and Ctrl+W
// both search by word, but a key has one row only, since a second would leave its command unclear.
// Ctrl+L and Ctrl+N have no item in kMain, so no label there tells the user about them. When a key
// changes, change the label that shows it too: Ctrl+M, for example, is also written out in the
// Modify Entry item.
const AcceleratorTable& MainAccelerators()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the reference. This also lets code that runs before main ask for the table without depending
    // on the order in which files are initialised.
    static const AcceleratorTable table{
        {Qt::CTRL | Qt::Key_C, Cmd::Copy},
        {Qt::CTRL | Qt::Key_F, Cmd::Find},
        {Qt::CTRL | Qt::Key_G, Cmd::GrowShrinkText},
        {Qt::CTRL | Qt::Key_K, Cmd::SearchByWord},
        {Qt::CTRL | Qt::Key_L, Cmd::ApplyLastSearch},
        {Qt::CTRL | Qt::Key_M, Cmd::ModifyEntry},
        {Qt::CTRL | Qt::Key_N, Cmd::AddEntry},
        {Qt::CTRL | Qt::Key_P, Cmd::PhoneDialer},
        {Qt::CTRL | Qt::Key_S, Cmd::ClearSearch},
        {Qt::CTRL | Qt::Key_W, Cmd::SearchByWord},
        {Qt::CTRL | Qt::Key_Y, Cmd::SearchByCategory},
        {Qt::CTRL | Qt::Key_Z, Cmd::CustomSearch},
        {Qt::Key_Delete, Cmd::DeleteEntry},
    };
    return table;
}

// The reduced table for the time a text editor is active. It keeps seven rows of the main table
// and leaves out Ctrl+C, Ctrl+F, Ctrl+G, Ctrl+L, Ctrl+Z and Del. With the main table in force, Del
// would ask for the whole entry to be deleted instead of a character, and Ctrl+L would apply the
// last search where the editor's popup promises to delete a line. Before adding a key here, check
// that the editor does not need it.
const AcceleratorTable& EditorActiveAccelerators()
{
    // The seven Ctrl rows repeat the main table by hand, so a changed binding has to be entered in
    // both. Alt+M is found only here, because Cmd::EditorMenu concerns the editor alone.
    static const AcceleratorTable table{
        {Qt::CTRL | Qt::Key_K, Cmd::SearchByWord},     {Qt::CTRL | Qt::Key_M, Cmd::ModifyEntry},
        {Qt::CTRL | Qt::Key_N, Cmd::AddEntry},         {Qt::CTRL | Qt::Key_P, Cmd::PhoneDialer},
        {Qt::CTRL | Qt::Key_S, Cmd::ClearSearch},      {Qt::CTRL | Qt::Key_W, Cmd::SearchByWord},
        {Qt::CTRL | Qt::Key_Y, Cmd::SearchByCategory}, {Qt::ALT | Qt::Key_M, Cmd::EditorMenu},
    };
    return table;
}

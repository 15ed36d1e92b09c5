/*
 * Defines the popup menu of the text editor as a single constant, with the insert commands in a
 * nested submenu.
 */
#include "res/ids/Editor.h"

#include "res/MenuTemplate.h"
#include "res/ids/Commands.h"

namespace {

// Some keys shown here mean something else in MainAccelerators: Ctrl+F finds text here but sends
// Cmd::Find there, and Ctrl+L deletes a line here but applies the last search there. kTextItems in
// shell.cpp offers the tab, insert and delete commands a second time, so a change to one of these
// usually concerns both menus.
const MenuTemplate kEditorPopup{Menu::EditorPopup,
                                {
                                    {Cmd::Cut, "Cu&t\tCtrl+X"},
                                    {Cmd::Copy, "&Copy\tCtrl+C"},
                                    {Cmd::Paste, "&Paste\tCtrl+V"},
                                    MenuItem::Separator(),
                                    {Cmd::TabsAndMargins, "Ta&bs and Margins..."},
                                    {"&Insert",
                                     {
                                         {Cmd::InsertDate, "Insert &Date\tCtrl+D"},
                                         {Cmd::InsertTime, "Insert &Time\tCtrl+T"},
                                         {Cmd::InsertIndent, "Insert &Indent\tCtrl+I"},
                                     }},
                                    {Cmd::DeleteLine, "Delete &Line\tCtrl+L"},
                                    {Cmd::DeleteWord, "Delete &Word\tCtrl+Del"},
                                    MenuItem::Separator(),
                                    {Cmd::FindText, "&Find Text...\tCtrl+F"},
                                    {Cmd::Replace, "&Replace...\tCtrl+R"},
                                    MenuItem::Separator(),
                                    {Cmd::GrowShrinkText, "&Grow/Shrink Text\tCtrl+G"},
                                    {Cmd::PhoneDialer, "P&hone Dialer...\tCtrl+P"},
                                    {Cmd::Calendar, "C&alendar"},
                                }};

} // namespace

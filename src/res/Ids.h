// The kinds of resource ids. Their values overlap, so each kind is a type of its own; the headers in res/ids/ name
// the values, area by area, as Cmd::, Str::, Dlg::, Menu::, Help::, Bmp::, Icon:: and Cursor::.
#pragma once

enum class CmdId : int {};
enum class StrId : int {};
enum class DlgId : int {};
enum class MenuId : int {};
enum class HelpId : int {};
enum class BmpId : int {};
enum class IconId : int {};
enum class CursorId : int {};

template <typename Id>
constexpr int ToInt(Id id)
{
    return static_cast<int>(id);
}

/// A command's line in the status bar is the string of the same number.
constexpr StrId StatusTextOf(CmdId command)
{
    return StrId{ToInt(command)};
}

/// A command's help page has the context of the same number.
constexpr HelpId HelpOf(CmdId command)
{
    return HelpId{ToInt(command)};
}

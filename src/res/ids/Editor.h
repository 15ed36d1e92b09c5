// The notes editor and its dialogs. The commands that it shares with the main window are in Commands.h.
#pragma once

#include "res/Ids.h"

namespace Cmd {
inline constexpr CmdId DeleteCharacter{606};
inline constexpr CmdId EditorEscape{617};
inline constexpr CmdId EditorCommit{618};
inline constexpr CmdId ToggleInsert{626};
inline constexpr CmdId EditorPopup{5175};
} // namespace Cmd

namespace Str {
inline constexpr StrId OnlyNumbers{42};
inline constexpr StrId ClipboardInUse{113};
inline constexpr StrId ClipboardOutOfMemory{114};
inline constexpr StrId ClipboardHasNoText{115};
inline constexpr StrId MaxCharactersExceeded{116};
inline constexpr StrId MaxLinesExceeded{117};
inline constexpr StrId EditorOutOfMemory{118};
inline constexpr StrId StringNotFound{119};
inline constexpr StrId NoDisplayContext{120};
inline constexpr StrId FontCreationFailed{121};
inline constexpr StrId FontSelectionFailed{122};
inline constexpr StrId TextMetricsFailed{123};
inline constexpr StrId AcceleratorsFailed{124};
inline constexpr StrId EditorIsReadOnly{177};
inline constexpr StrId BeginReplaceBalloon{461};
inline constexpr StrId EditorMenuBalloon{500};

inline constexpr StrId NotesEditorName{32450};
inline constexpr StrId SaveModifications{32451};
inline constexpr StrId EntryModifiedCaption{32452};
inline constexpr StrId ReplaceThisString{32453};
inline constexpr StrId VerifyOptionCaption{32454};
inline constexpr StrId TabWidthOutOfRange{32455};
inline constexpr StrId WrapWidthTooBig{32456};
} // namespace Str

namespace Menu {
inline constexpr MenuId EditorPopup{8200};
} // namespace Menu

namespace Dlg {
inline constexpr DlgId FindText{2400};
inline constexpr DlgId ReplaceText{2401};
inline constexpr DlgId MergeCodes{2402};
inline constexpr DlgId TabsAndMargins{2403};
} // namespace Dlg

namespace Help {
inline constexpr HelpId FindText{375};
inline constexpr HelpId ReplaceText{380};
inline constexpr HelpId TabsAndMargins{385};
inline constexpr HelpId MergeCodes{390};
} // namespace Help

namespace notes_editor {
enum : int { MenuButton = 700, ZoomButton = 941 };
} // namespace notes_editor

namespace find_text {
enum : int { Up = 761, FromBeginning = 762, Case = 763, Down = 764, SearchFor = 766, FindNext = 767 };
} // namespace find_text

namespace replace_text {
enum : int { What = 752, Verify = 753, With = 754, Case = 763 };
} // namespace replace_text

namespace tabs_and_margins {
enum : int { TabWidth = 101, WrapAtWidth = 102, WrapAtWindow = 103, WrapWidth = 104, WrapUnit = 105 };
} // namespace tabs_and_margins

namespace merge_codes {
enum : int {
    MrMs = 101,
    FirstName = 102,
    Nickname = 103,
    LastName = 104,
    Title = 105,
    Organization = 106,
    Address1 = 107,
    Address2 = 108,
    Address3 = 109,
    State = 111,
    ZipCode = 112,
    Country = 113,
    EMailAddress = 114,
    City = 119,
};
} // namespace merge_codes

// The Attachments page of the entry editor, its dialogs, and what a failed launch says.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId AllFilesFilter{381};
inline constexpr StrId LaunchOutOfMemory{382};
inline constexpr StrId LaunchFileNotFound{383};
inline constexpr StrId LaunchPathNotFound{384};
inline constexpr StrId LaunchTooManyFiles{385};
inline constexpr StrId LaunchAccessDenied{386};
inline constexpr StrId LaunchSeparateSegments{387};
inline constexpr StrId LaunchNotEnoughMemory{388};
inline constexpr StrId LaunchWrongVersion{389};
inline constexpr StrId LaunchInvalidProgram{390};
inline constexpr StrId LaunchOtherSystem{391};
inline constexpr StrId LaunchOldSystem{392};
inline constexpr StrId LaunchUnknownType{393};
inline constexpr StrId LaunchRealMode{394};
inline constexpr StrId LaunchSecondInstance{395};
inline constexpr StrId LaunchCompressed{396};
inline constexpr StrId LaunchInvalidLibrary{397};
inline constexpr StrId LaunchNeedsExtensions{398};
inline constexpr StrId LaunchNoAssociation{399};
inline constexpr StrId LaunchFailed{400};
inline constexpr StrId BrowseForAttachment{33800};
inline constexpr StrId BrowseOk{33801};
inline constexpr StrId BrowseCancel{33802};
} // namespace Str

namespace Help {
inline constexpr HelpId AttachmentCommand{944};
} // namespace Help

namespace Dlg {
inline constexpr DlgId AttachmentCommand{1265};
} // namespace Dlg

namespace attachments_page {
enum : int { Attach = 460, Detach = 461, Launch = 462, Modify = 463, List = 464, FileIcon = 465 };
} // namespace attachments_page

namespace attachment_command {
enum : int { CommandStart = 470, FileName = 471, Parameters = 472 };
} // namespace attachment_command

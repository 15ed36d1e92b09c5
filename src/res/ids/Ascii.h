// Ids of the import and export of ASCII files.
#pragma once

#include "res/Ids.h"

namespace Str {

// The dialogs
inline constexpr StrId OkToOverwrite{144};
inline constexpr StrId CannotOpenAsciiFile{145};
inline constexpr StrId AsciiFileFilters{152};
inline constexpr StrId BrowseForAsciiFile{153};
inline constexpr StrId BeginImportOrExportHint{505};
inline constexpr StrId InvalidAsciiFileName{34600};
inline constexpr StrId ImportProgressCaption{34601};
inline constexpr StrId ExportProgressCaption{34602};
inline constexpr StrId ExportingTo{34603};

// What the importer says, and what it logs
inline constexpr StrId ErrorsInAsciiFile{182};
inline constexpr StrId CannotOpenLog{183};
inline constexpr StrId ImportCounts{34610};
inline constexpr StrId ImportStopped{34611};
inline constexpr StrId LogSkipped{34612};
inline constexpr StrId LogAltered{34613};
inline constexpr StrId LineHasBadQuotes{34614};
inline constexpr StrId LineIsTooLong{34615};
inline constexpr StrId LineIsNotText{34616};
inline constexpr StrId LineHasNoType{34617};
inline constexpr StrId LineHasExtraFields{34618};
inline constexpr StrId CallHasNoDate{34619};
inline constexpr StrId ValueNotUnderstood{34620};
inline constexpr StrId ValueCut{34621};
inline constexpr StrId StatusUnknown{34622};
inline constexpr StrId CategoryNotAdded{34623};
inline constexpr StrId LineIsInSkippedRecord{34624};
inline constexpr StrId LineIsHeading{34625};
inline constexpr StrId FileIsNotUtf8{34626};
inline constexpr StrId SeparatorUnknown{34627};
inline constexpr StrId CountRange{34628};

} // namespace Str

namespace Help {
inline constexpr HelpId AsciiImport{1500};
inline constexpr HelpId AsciiExport{1550};
} // namespace Help

namespace Dlg {
inline constexpr DlgId AsciiExport{2302};
inline constexpr DlgId AsciiImport{2502};
} // namespace Dlg

/// What both dialogs have.
namespace ascii_file {
enum : int { FileName = 120, Kind = 133, Omitted = 134, Included = 135, Include = 136, Omit = 137, Browse = 138 };
} // namespace ascii_file

namespace ascii_import {
enum : int { Addresses = 185, PhoneCalls = 188, Mixed = 189 };
} // namespace ascii_import

namespace ascii_export {
enum : int {
    Selected = 102,
    AllInSearch = 103,
    All = 104,
    UseModifiedSince = 105,
    UseDatedBefore = 106,
    ModifiedSince = 107,
    DatedBefore = 108,
    PickModifiedSince = 109,
    PickDatedBefore = 110,
    CategorySearch = 112,
    WordSearch = 113,
    CustomSearch = 115,
    ClearSearch = 116
};
} // namespace ascii_export

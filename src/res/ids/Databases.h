// Ids of the dialogs that open, create, rebuild and index databases.
#pragma once

#include "res/Ids.h"

namespace Str {

// Naming a database
inline constexpr StrId FileAlreadyExists{29};
inline constexpr StrId DatabaseInUse{33};
inline constexpr StrId NoExtensionWanted{241};
inline constexpr StrId TranslationTargetExists{242};
inline constexpr StrId InvalidDatabaseName{243};
inline constexpr StrId OpenSelectedDatabaseHint{445};
inline constexpr StrId CreateDatabaseCaption{34500};
inline constexpr StrId CopyDatabaseCaption{34501};
inline constexpr StrId RenameDatabaseCaption{34502};
inline constexpr StrId RebuildDatabaseCaption{34503};
inline constexpr StrId NewDatabaseNameLabel{34504};
inline constexpr StrId SelectOrCreateCaption{34505};
inline constexpr StrId RememberingDatabase{34506};
inline constexpr StrId RemovingOldDatabase{34507};
inline constexpr StrId OpeningFolder{34508};
inline constexpr StrId DatabasesPlace{34509};
inline constexpr StrId HomePlace{34510};
inline constexpr StrId RootPlace{34511};
inline constexpr StrId TranslateDatabaseCaption{34512};

// Passwords
inline constexpr StrId PasswordEnteredHint{457};
inline constexpr StrId ExitProgramHint{464};
inline constexpr StrId InvalidPassword{34520};
inline constexpr StrId InvalidPasswordCaption{34521};

// Rebuilding
inline constexpr StrId BackupNameNeeded{168};
inline constexpr StrId BackupNameIsSame{169};
inline constexpr StrId DatabaseRebuilt{34530};
inline constexpr StrId RebuildingNamedDatabase{34531};
inline constexpr StrId RebuildCopyingEntries{34532};
inline constexpr StrId RebuildCopyingLists{34533};
inline constexpr StrId RebuildIndexingText{34534};
inline constexpr StrId RebuildMakingBackup{34535};
inline constexpr StrId RebuildReplacing{34536};
inline constexpr StrId RebuildFindingTables{34537};
inline constexpr StrId RebuildLosses{34540};
inline constexpr StrId LostEntries{34541};
inline constexpr StrId LostEntriesAmong{34542};
inline constexpr StrId LostUnknownEntries{34543};
inline constexpr StrId LostEndsOfNotes{34544};
inline constexpr StrId LostLinks{34545};
inline constexpr StrId LostCategories{34546};
inline constexpr StrId LostMembers{34547};
inline constexpr StrId LostSettings{34548};
inline constexpr StrId LostOptions{34549};

// The word index
inline constexpr StrId CompletelyIndexed{34560};
inline constexpr StrId IndexStateUnknown{34561};
inline constexpr StrId IndexingSuspended{34562};
inline constexpr StrId IndexingResumed{34563};

} // namespace Str

namespace Help {
inline constexpr HelpId TextIndex{340};
inline constexpr HelpId DatabasePassword{345};
inline constexpr HelpId RebuildDatabase{710};
inline constexpr HelpId NewDatabase{1050};
inline constexpr HelpId RenameDatabase{1100};
inline constexpr HelpId OpenDatabase{1200};
inline constexpr HelpId ChooseDatabaseToTranslate{1600};
inline constexpr HelpId ChooseDatabaseToRebuild{1650};
} // namespace Help

namespace Dlg {
inline constexpr DlgId OpenDatabase{2602};
inline constexpr DlgId NoDatabase{2604};
inline constexpr DlgId NewDatabase{2606};
inline constexpr DlgId RenameDatabase{2608};
inline constexpr DlgId TextIndex{2700};
inline constexpr DlgId RebuildDatabase{2900};
inline constexpr DlgId LoginPassword{4006};
inline constexpr DlgId DatabasePassword{4008};
} // namespace Dlg

namespace open_database {
enum : int {
    CurrentFolder = 1088,
    Folders = 1121,
    Drives = 1137,
    Name = 1152,
    SingleUser = 2001,
    NetworkEmulation = 2002,
    SystemLocation = 2003,
    NameLabel = 2005,
    Databases = 4002
};
} // namespace open_database

namespace no_database {
enum : int { New = 101, Open = 102, Exit = 103 };
} // namespace no_database

namespace database_password {
enum : int { Entry = 118, Prompt = 120 };
} // namespace database_password

namespace login_password {
enum : int { UserLabel = 110, UserEntry = 112, Entry = 114, UserName = 116 };
} // namespace login_password

namespace rebuild_database {
enum : int { Progress = 101, BackupName = 102, TemporaryFolder = 103, Heading = 104, Phase = 105 };
} // namespace rebuild_database

namespace text_index {
enum : int { Progress = 101, Notice = 102 };
} // namespace text_index

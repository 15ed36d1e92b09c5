// Ids of the translation of older address files.
#pragma once

#include "res/Ids.h"

namespace Str {

// The dialogs
inline constexpr StrId SelectFileToTranslate{264};
inline constexpr StrId TranslationFilters{265};
inline constexpr StrId BeginConversionHint{512};
inline constexpr StrId TranslatingCaption{34700};

// The files that lie beside the source
inline constexpr StrId PhoneNoteExtension{261};
inline constexpr StrId PhoneBookExtension{263};
// Each of the three tables has a name here and two failure texts below, one for opening and one
// for reading. The category table, for example, has 278, 280 and 296.
inline constexpr StrId CategoryTableName{278};
inline constexpr StrId SuffixTableName{285};
inline constexpr StrId PrefixTableName{286};

// Key fields
inline constexpr StrId KeyCoworker{270};
inline constexpr StrId KeyCoworkerTitle{271};
inline constexpr StrId KeyBirthDate{272};
inline constexpr StrId KeyWedding{273};
inline constexpr StrId KeySpouse{274};
// Child n has 274 + n, so the second is 276. The run of key fields ends at 277 because 278 is
// taken by CategoryTableName.
inline constexpr StrId KeyChild1{275};
inline constexpr StrId KeyChild2{276};
inline constexpr StrId KeyChild3{277};

// What goes into the notes
inline constexpr StrId NotePrefix{287};
inline constexpr StrId NoteSuffix{288};
inline constexpr StrId NotePhoneNumber{289};
inline constexpr StrId NoteFirstContacted{34701};
inline constexpr StrId NoteLastContacted{34702};

// Failures
inline constexpr StrId WindowsFileInvalid{247};
inline constexpr StrId CannotOpenCategoryTable{280};
inline constexpr StrId CannotOpenPrefixTable{281};
inline constexpr StrId CannotOpenSuffixTable{282};
inline constexpr StrId CannotOpenNoteIndex{283};
inline constexpr StrId CannotOpenNoteFile{284};
inline constexpr StrId CannotOpenPhoneBook{290};
inline constexpr StrId CannotReadPhoneBook{291};
inline constexpr StrId CannotReadNoteIndex{292};
inline constexpr StrId CannotReadNoteFile{293};
// The tables stand here in the reverse order of the texts for opening, so no fixed distance leads
// from one failure to the other: it is 16 for the category table (280, 296), 14 for the prefix
// table and 12 for the suffix table.
inline constexpr StrId CannotReadSuffixTable{294};
inline constexpr StrId CannotReadPrefixTable{295};
inline constexpr StrId CannotReadCategoryTable{296};
inline constexpr StrId CannotReadSourceFile{34703};
inline constexpr StrId TranslationStopped{34704};

// The words by which a phone's or an address's label is recognised
inline constexpr StrId LabelWordOffice{809};
// Long, short and bracketed forms of a word have ids of their own, such as Work, Wk, W and
// BracketedW. The run from 809 to 828 has no gap, so a further word cannot be numbered beside its
// relatives.
inline constexpr StrId LabelWordOff{810};
inline constexpr StrId LabelWordWork{811};
inline constexpr StrId LabelWordW{812};
inline constexpr StrId LabelWordWk{813};
inline constexpr StrId LabelWordBus{814};
inline constexpr StrId LabelWordDesk{815};
inline constexpr StrId LabelWordVoice{816};
inline constexpr StrId LabelWordStore{817};
inline constexpr StrId LabelWordBracketedW{818};
inline constexpr StrId LabelWordFax{819};
inline constexpr StrId LabelWordFx{820};
inline constexpr StrId LabelWordF{821};
inline constexpr StrId LabelWordHome{822};
inline constexpr StrId LabelWordRes{823};
inline constexpr StrId LabelWordH{824};
inline constexpr StrId LabelWordHm{825};
inline constexpr StrId LabelWordBracketedH{826};
inline constexpr StrId LabelWordCar{827};
inline constexpr StrId LabelWordAuto{828};

} // namespace Str

namespace Help {
inline constexpr HelpId DatabaseType{865};
inline constexpr HelpId SelectCustomField{875};
} // namespace Help

namespace Dlg {
inline constexpr DlgId DatabaseType{2803};
inline constexpr DlgId SelectCustomField{2806};
} // namespace Dlg

namespace database_type {
// The lower number belongs to the higher version: 100 is Version2 and 101 is Version1. Adding to
// the id does not give the version.
enum : int { Version2 = 100, Version1 = 101, AddressBook = 102 };
} // namespace database_type

namespace select_custom_field {
// The values are written out because they jump: without its own, AnyName would follow KeyLabel as
// 433 instead of 435.
enum : int {
    KeyCaption = 430,
    FieldCaption = 431,
    KeyLabel = 432,
    AnyName = 435,
    ExistingName = 436,
    AssignByName = 437,
    DoNotAdd = 438,
    AssignUnused = 439
};
} // namespace select_custom_field

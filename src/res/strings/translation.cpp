/*
 * Supplies the messages, file names, field names and label words for translating Ravelin files of
 * one Windows and three Dos versions. The table has internal linkage and nothing here refers to
 * it, so its effect rests on its construction during start-up. Code that runs earlier, such as the
 * initializer of a static object in another file, cannot count on these texts.
 */
#include "res/ids/Translation.h"

#include "res/Strings.h"

namespace {

// The filter list is made of pairs, a description and then its pattern, with a bar after each
// part, even the last: Dos Version 4.1 goes with *.pho. A new version needs both parts, or the
// later pairs shift. PHN and POP carry no dot, whereas the three table names are complete. The
// note labels end in a dash and a space, so a value can follow directly, as in "Prefix - Dr.". The
// label words are all in upper case, so a comparison that heeds case needs the labels in upper
// case too. TranslationStopped takes one integer.
const StringTable kStrings{
    {Str::SelectFileToTranslate, "Select Ravelin Database To Translate"},
    {Str::TranslationFilters,
     "Windows Version|*.dyn|Dos Version 4.1|*.pho|Dos Version 3.1 |*.rvd|Dos Version 2.1|*.dat|"},
    {Str::BeginConversionHint, "Accept this type of database"},
    {Str::TranslatingCaption, "Translating Ravelin File"},

    {Str::PhoneNoteExtension, "PHN"},
    {Str::PhoneBookExtension, "POP"},
    {Str::CategoryTableName, "CATEGORY.TBL"},
    {Str::SuffixTableName, "SUFFIXES.TBL"},
    {Str::PrefixTableName, "PREFIXES.TBL"},

    {Str::KeyCoworker, "Coworker"},
    {Str::KeyCoworkerTitle, "Co Title"},
    {Str::KeyBirthDate, "Birth Date"},
    {Str::KeyWedding, "Wedding"},
    {Str::KeySpouse, "Spouse"},
    {Str::KeyChild1, "Child 1"},
    {Str::KeyChild2, "Child 2"},
    {Str::KeyChild3, "Child 3"},

    {Str::NotePrefix, "Prefix - "},
    {Str::NoteSuffix, "Suffix - "},
    {Str::NotePhoneNumber, "Phone Number - "},
    {Str::NoteFirstContacted, "First Contacted - "},
    {Str::NoteLastContacted, "Last Contacted - "},

    {Str::WindowsFileInvalid, "Ravelin Windows File Format Invalid"},
    {Str::CannotOpenCategoryTable, "Unable To Open Category.tbl File"},
    {Str::CannotOpenPrefixTable, "Unable To Open Prefixes.tbl File"},
    {Str::CannotOpenSuffixTable, "Unable To Open Suffixes.tbl File"},
    {Str::CannotOpenNoteIndex, "Unable to Open Ravelin Note Index File"},
    {Str::CannotOpenNoteFile, "Unable To Open Ravelin Note File"},
    {Str::CannotOpenPhoneBook, "Unable To Open Rvphone.pop  File"},
    {Str::CannotReadPhoneBook, "Unable to read from Rvphone.pop file.\nRvphone.pop file is corrupted or missing."},
    {Str::CannotReadNoteIndex,
     "Unable to read from Note Index file.\nRavelin Note Index file is corrupted or missing."},
    {Str::CannotReadNoteFile, "Unable to read from Ravelin Note file.\nRavelin Note file is corrupted or missing."},
    {Str::CannotReadSuffixTable, "Unable to read from Suffixes.tbl file.\nSuffixes.tbl  file is corrupted or missing."},
    {Str::CannotReadPrefixTable, "Unable to read from Prefixes.tbl file.\nPrefixes.tbl  file is corrupted or missing."},
    {Str::CannotReadCategoryTable,
     "Unable to read from Category.tbl file.\nCategory.tbl  file is corrupted or missing."},
    {Str::CannotReadSourceFile, "Unable to read the file to be translated."},
    {Str::TranslationStopped, "The translation has stopped. Entries added so far: %d."},

    {Str::LabelWordOffice, "OFFICE"},
    {Str::LabelWordOff, "OFF."},
    {Str::LabelWordWork, "WORK"},
    {Str::LabelWordW, "W."},
    {Str::LabelWordWk, "WK"},
    {Str::LabelWordBus, "BUS"},
    {Str::LabelWordDesk, "DESK"},
    {Str::LabelWordVoice, "VOICE"},
    {Str::LabelWordStore, "STORE"},
    {Str::LabelWordBracketedW, "(W)"},
    {Str::LabelWordFax, "FAX"},
    {Str::LabelWordFx, "FX"},
    {Str::LabelWordF, "F."},
    {Str::LabelWordHome, "HOME"},
    {Str::LabelWordRes, "RES"},
    {Str::LabelWordH, "H."},
    {Str::LabelWordHm, "HM"},
    {Str::LabelWordBracketedH, "(H)"},
    {Str::LabelWordCar, "CAR"},
    {Str::LabelWordAuto, "AUTO"},
};

} // namespace

// Reads a "Dos Version 3.1" file (.rvd): records of a fixed size whose texts are padded with "_". Notes, categories
// and the meaning of dialling codes come from companion files.
#pragma once

#include "admin/translate/readers/SourceBytes.h"
#include "admin/translate/readers/SourceReader.h"

#include <map>

struct Dos31Files
{
    QByteArray addresses;
    CompanionFile noteIndex; ///< required
    CompanionFile noteLines; ///< required
    CompanionFile prefixes;  ///< used only together with the suffixes
    CompanionFile suffixes;
    CompanionFile categories;
};

class Dos31Reader : public SourceReader
{
public:
    Dos31Reader(Dos31Files files, SourceDefaults defaults);

    std::int64_t Total() const override;

private:
    bool HasRecord(std::int64_t index) const override { return index < Total(); }
    bool ReadRecord(std::int64_t index, SourceRecord& record) override;

    void ReadNoteIndex();
    QString ReadRecordNotes(SourceBytes bytes);
    std::vector<SourceCategory> CategoriesOf(SourceBytes bytes);
    QString DialCodeNotes(SourceBytes bytes, const AddressFields& address);
    QString PhonePrefixSuffixNote(int prefix, int suffix, const PhoneRow& row);

    Dos31Files mFiles;
    std::map<int, std::map<int, std::int64_t>> mNotes; ///< line numbers, by note number and place in the note
    std::map<int, QString> mPrefixes;
    std::map<int, QString> mSuffixes;
    std::map<QString, QString> mDescriptions; ///< by category code
};

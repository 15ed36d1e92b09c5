// Reads a "Dos Version 4.1" phone file (.pho): records of a fixed size with two addresses, five phone numbers, dates,
// category codes and the place of a note.
#pragma once

#include "admin/translate/readers/SourceBytes.h"
#include "admin/translate/readers/SourceReader.h"

#include <map>

struct Dos41Files
{
    QByteArray phones;
    CompanionFile phoneBook; ///< describes the category codes; without it there are no categories
    CompanionFile notes;
};

class Dos41Reader : public SourceReader
{
public:
    Dos41Reader(Dos41Files files, SourceDefaults defaults);

    QStringList KeyLabels() const override;
    std::int64_t Total() const override;

private:
    bool HasRecord(std::int64_t index) const override { return index < Total(); }
    bool ReadRecord(std::int64_t index, SourceRecord& record) override;

    void SetPhones(EntryRecord& entry, SourceBytes bytes) const;
    std::vector<SourceCategory> CategoriesOf(SourceBytes bytes);
    QString ReadPhnNotes(SourceBytes bytes);

    Dos41Files mFiles;
    std::map<QString, QString> mDescriptions; ///< by category code
};

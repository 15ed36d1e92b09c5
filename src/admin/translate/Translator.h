// Adds the records of a reader to a database as new addresses. What was added before a failure or a cancel stays.
#pragma once

#include "admin/translate/KeyFields.h"
#include "admin/translate/readers/SourceReader.h"
#include "rvos/TaskFeedback.h"

#include <map>

class MNDatabase;

class Translator
{
public:
    Translator(MNDatabase& database, KeyAssignment assignment);

    /// Tells the user of its failures and of the reader's faults.
    void Run(SourceReader& reader, RVTaskFeedbackProtocol& feedback);

private:
    Status TranslateAll(SourceReader& reader, RVTaskFeedbackProtocol& feedback);
    EntryRecord MakeEntry(SourceRecord record);
    /// Answers a line for each category from the first on that could not be added.
    QString SetCategories(EntryRecord& entry, const std::vector<SourceCategory>& categories);
    std::optional<WhoCatId> AddCategory(const SourceCategory& category);
    Status WriteBatch();

    MNDatabase& mDatabase;
    KeyAssignment mAssignment;
    std::map<QString, WhoCatId> mCategories; ///< by code, those added or found
    std::vector<EntryRecord> mBatch;
    std::size_t mAdded = 0;
};

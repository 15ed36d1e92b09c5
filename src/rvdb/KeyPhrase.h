// The words of a word search. An entry matches when its text holds all of them, whatever their
// case and accents. Anything but letters and digits only separates words.
#pragma once

#include "rvdb/EntrySet.h"
#include "rvos/Status.h"
#include "rvos/TaskFeedback.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class MNDatabase;
struct EntryRecord;

/// A dialog works on a copy: ParsePhrase, then Search with its progress bar, and when that went well
/// it assigns the copy to the criteria. Collecting then uses what Search found.
class MNKeyPhrase
{
public:
    static constexpr int kMaxLength = 60;
    enum class Match { WholeWords, WordBeginnings };

    /// False, and nothing changes, when the text holds no word.
    bool ParsePhrase(const QString& text, Match match);
    void ClearResults() { *this = {}; } // no phrase any more

    bool IsActive() const { return !mWords.isEmpty(); }
    const QString& Text() const { return mText; }
    Match Matching() const { return mMatch; }

    /// Finds the entries; Cancelled when the feedback says so. The word index only makes it faster.
    Status Search(MNDatabase& database, RVTaskFeedbackProtocol& feedback = SilentFeedback());
    /// What the last Search found, the entries that the user may not view included.
    const MNEntrySet& Results() const;
    /// Always agrees with Search. The record must have been read with all its notes.
    bool TestEntry(const EntryRecord& record) const;

    bool operator==(const MNKeyPhrase& other) const { return mText == other.mText && mMatch == other.mMatch; }

private:
    struct Found
    {
        MNEntrySet entries;
        std::int64_t version = 0; ///< of the database when the search began
    };

    QString mText;
    Match mMatch = Match::WordBeginnings;
    QStringList mWords;
    std::shared_ptr<const Found> mFound;
};

/// All that a word search looks at in an entry: names, addresses, numbers, custom fields and notes.
QString RvdbCollectEntryText(const EntryRecord& record);

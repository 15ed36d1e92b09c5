// Adds the entries of an ASCII file to the open database, in batches, so that a cancel keeps whole entries only.
// A bad line is skipped, and so is a heading line. It is logged beside the database, as is every value that had to be
// cut or left out, and then the heading too; an import that logs nothing leaves no log.
#pragma once

#include "rvdb/ascii/LineImporter.h"
#include "rvos/Status.h"
#include "rvos/TaskFeedback.h"

#include <QSaveFile>

#include <cstdint>
#include <optional>

class DelimitedReader;
class QIODevice;
struct DelimitedRecord;

class RVDBAsciiImport
{
public:
    struct Counts
    {
        int imported = 0;
        int skipped = 0; ///< lines
        int altered = 0; ///< values
    };

    RVDBAsciiImport(MNDatabase& database, ImportLayout layout, RVFieldNamer namer);

    /// Tells the user of a failure, and of the log if anything went into it.
    Status Run(QIODevice& file, RVTaskFeedbackProtocol& feedback = SilentFeedback());
    const Counts& Result() const { return mCounts; }

    static QString LogPath(const MNDatabase& database);

private:
    Status ImportAll(QIODevice& file, RVTaskFeedbackProtocol& feedback);
    /// `read` receives the reader's last answer.
    Status AddBatch(DelimitedReader& reader, Status& read);
    std::optional<EntryRecord> Take(const DelimitedRecord& line);
    void Skip(std::int64_t line, const QString& reason);
    void Log(const QString& text);
    void TellOfLog();

    MNDatabase& mDatabase;
    LineImporter mLines;
    Counts mCounts;
    QSaveFile mLog;
    QString mHeadingLog; ///< until another line is logged
    bool mHasBegun = false;
    bool mHasTakenLine = false;
    bool mHasLogged = false;
    bool mLogUnopened = false;
};

#include "rvdb/ascii/AsciiImport.h"

#include "res/Strings.h"
#include "res/ids/Ascii.h"
#include "rvdb/Database.h"
#include "rvdb/ascii/DelimitedText.h"
#include "rvos/Errors.h"

#include <QFile>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// A commit costs the same for few entries as for many, but other users wait for it and the progress stands still.
constexpr int kLinesPerBatch = 8000;
constexpr std::int64_t kBytesPerBatch = 4 << 20;
// Each commit writes anew every page of the indexes that its batch touched, and a batch soon touches them all. So that
// an import costs in step with its size, a batch grows to as many lines as came before it, for up to a second.
constexpr std::chrono::milliseconds kLongestGrowth{1000};

StrId ReasonFor(DelimitedRecord::Fault fault)
{
    using enum DelimitedRecord::Fault;
    return fault == BadQuotes ? Str::LineHasBadQuotes : fault == TooLong ? Str::LineIsTooLong : Str::LineIsNotText;
}

} // namespace

RVDBAsciiImport::RVDBAsciiImport(MNDatabase& database, ImportLayout layout, RVFieldNamer namer)
    : mDatabase(database), mLines(database, std::move(layout), std::move(namer)), mLog(LogPath(database))
{
}

QString RVDBAsciiImport::LogPath(const MNDatabase& database)
{
    return database.Path() + database.User().Name() + ".LOG";
}

Status RVDBAsciiImport::Run(QIODevice& file, RVTaskFeedbackProtocol& feedback)
{
    const Status status = ImportAll(file, feedback);
    // The storage layer may have told of the failure, and a lock is told of in words of its own; either way the user
    // learns how many entries are stored, or importing the file again would add them twice. A file refused before
    // its first line was read has had its own message, and nothing of it is stored.
    const QString stopped = FormatString(Str::ImportStopped, mCounts.imported);
    if (status == Status::Reported || status == Status::Locked) {
        Check(status, {});
        if (mHasBegun)
            RVErrorRecord::ShowText(stopped);
    } else {
        Check(status, stopped);
    }
    if (mHasLogged)
        TellOfLog();
    return status == Status::Ok || status == Status::Cancelled ? status : Status::Reported;
}

Status RVDBAsciiImport::ImportAll(QIODevice& file, RVTaskFeedbackProtocol& feedback)
{
    if (const Status refused = mDatabase.RefuseIfReadOnly(); Failed(refused))
        return refused;
    if (!mDatabase.CanAddEntries())
        return Status::NoRights;
    // Whatever an earlier import logged is no longer true, and this one may log nothing.
    QFile::remove(LogPath(mDatabase));
    const RecordLock keepsCategories = mDatabase.WhoCat().LockForAssign(WhoCatSort::Category);
    if (!keepsCategories)
        return Status::Locked;

    DelimitedReader reader(file);
    QString problem;
    if (const Status status = reader.Begin(problem, mLines.Layout().Columns()); Failed(status)) {
        if (problem.isEmpty())
            return status;
        RVErrorRecord::ShowText(problem);
        return Status::Reported;
    }
    mHasBegun = true;
    for (Status read = Status::Ok; read != Status::End;) {
        if (const Status status = feedback.ReportProgress(reader.BytesRead(), file.size()); Failed(status))
            return status;
        const Status status = AddBatch(reader, read);
        if (std::exchange(mLogUnopened, false))
            RVErrorRecord::ShowMessage(Str::CannotOpenLog);
        if (Failed(status))
            return status;
        if (Failed(read) && read != Status::End)
            return read;
    }
    feedback.SetProgress(file.size(), file.size());
    return Status::Ok;
}

// The lines are read and added in one transaction, and none is held longer than it takes to add it.
Status RVDBAsciiImport::AddBatch(DelimitedReader& reader, Status& read)
{
    using Clock = std::chrono::steady_clock;
    const std::int64_t start = reader.BytesRead();
    const Clock::time_point growthEnd = Clock::now() + kLongestGrowth;
    const auto isFull = [&](int lines) {
        if (lines < kLinesPerBatch && reader.BytesRead() - start < kBytesPerBatch)
            return false;
        return lines >= mCounts.imported || Clock::now() >= growthEnd;
    };

    int lines = 0;
    int added = 0;
    DelimitedRecord line;
    std::optional<EntryRecord> record;
    const Status status = mDatabase.AddEntries([&]() -> EntryRecord* {
        while (!isFull(lines)) {
            read = reader.Next(line);
            if (Failed(read))
                return nullptr;
            ++lines;
            record = Take(line);
            if (record) {
                ++added;
                return &*record;
            }
        }
        return nullptr;
    });
    if (!Failed(status))
        mCounts.imported += added;
    return status;
}

std::optional<EntryRecord> RVDBAsciiImport::Take(const DelimitedRecord& line)
{
    const bool isFirst = !std::exchange(mHasTakenLine, true);
    if (line.fault != DelimitedRecord::Fault::None) {
        Skip(line.line, LoadString(ReasonFor(line.fault)));
        for (std::int64_t next = line.line + 1; next < line.line + line.lineCount; ++next)
            Skip(next, FormatString(Str::LineIsInSkippedRecord, line.line));
        return std::nullopt;
    }
    // An empty row of a spreadsheet.
    if (std::ranges::all_of(line.fields, &QString::isEmpty))
        return std::nullopt;
    // A heading is no fault of the file: it goes into the log only beside another line.
    if (isFirst && mLines.IsHeading(line.fields)) {
        ++mCounts.skipped;
        mHeadingLog = FormatString(Str::LogSkipped, line.line, LoadString(Str::LineIsHeading));
        return std::nullopt;
    }

    std::optional<EntryRecord> record = mLines.Read(line.fields);
    if (!record) {
        Skip(line.line, mLines.Remarks().front());
        return std::nullopt;
    }
    for (const QString& remark : mLines.Remarks()) {
        ++mCounts.altered;
        Log(FormatString(Str::LogAltered, line.line, remark));
    }
    return record;
}

void RVDBAsciiImport::Skip(std::int64_t line, const QString& reason)
{
    ++mCounts.skipped;
    Log(FormatString(Str::LogSkipped, line, reason));
}

void RVDBAsciiImport::Log(const QString& text)
{
    // It lies in the shared folder and quotes the file, so it is its owner's alone, whatever an older one was.
    // A failure is told of once the batch is written, for no message may wait on the user while a write is open.
    const auto openPrivately = [this] {
        return mLog.open(QIODevice::WriteOnly) && mLog.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    };
    if (!std::exchange(mHasLogged, true) && !openPrivately()) {
        mLog.cancelWriting();
        mLogUnopened = true;
    }
    if (!mLog.isOpen())
        return;
    if (!mHeadingLog.isEmpty())
        mLog.write(std::exchange(mHeadingLog, {}).toUtf8() + '\n');
    mLog.write(text.toUtf8() + '\n');
}

void RVDBAsciiImport::TellOfLog()
{
    const QString counts = FormatString(Str::ImportCounts, mCounts.imported, mCounts.skipped, mCounts.altered);
    const bool isLogWhole = mLog.isOpen() && mLog.commit();
    RVErrorRecord::ShowText(isLogWhole ? LoadString(Str::ErrorsInAsciiFile) + mLog.fileName() + "\n\n" + counts
                                       : counts);
}

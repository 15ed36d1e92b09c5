#include "rvdb/ascii/AsciiImport.h"

#include "res/Strings.h"
#include "res/ids/Ascii.h"
#include "rvdb/Database.h"
#include "rvdb/ascii/DelimitedText.h"
#include "rvos/Errors.h"

#include <algorithm>
#include <utility>

namespace {

// A commit costs the same for few entries as for many, but other users wait for it and the progress stands still.
constexpr int kLinesPerBatch = 8000;
constexpr std::int64_t kBytesPerBatch = 4 << 20;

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
    Check(status, FormatString(Str::ImportStopped, mCounts.imported));
    if (mHasLogged)
        TellOfLog();
    return status == Status::Ok || status == Status::Cancelled ? status : Status::Reported;
}

Status RVDBAsciiImport::ImportAll(QIODevice& file, RVTaskFeedbackProtocol& feedback)
{
    if (!mDatabase.CanAddEntries())
        return Status::NoRights;
    const RecordLock keepsCategories = mDatabase.WhoCat().LockForAssign(WhoCatSort::Category);
    if (!keepsCategories)
        return Status::Locked;

    DelimitedReader reader(file);
    DelimitedRecord line;
    for (Status read = Status::Ok; read != Status::End;) {
        if (const Status status = feedback.ReportProgress(reader.BytesRead(), file.size()); Failed(status))
            return status;
        const std::int64_t batchEnd = reader.BytesRead() + kBytesPerBatch;
        for (int lines = 0; lines < kLinesPerBatch && reader.BytesRead() < batchEnd; ++lines) {
            read = reader.Next(line);
            if (Failed(read))
                break;
            Take(line);
        }
        if (const Status status = AddBatch(); Failed(status))
            return status;
        if (Failed(read) && read != Status::End)
            return read;
    }
    feedback.SetProgress(file.size(), file.size());
    return Status::Ok;
}

void RVDBAsciiImport::Take(const DelimitedRecord& line)
{
    if (line.fault != DelimitedRecord::Fault::None) {
        Skip(line.line, LoadString(ReasonFor(line.fault)));
        return;
    }
    // An empty row of a spreadsheet.
    if (std::ranges::all_of(line.fields, &QString::isEmpty))
        return;

    std::optional<EntryRecord> record = mLines.Read(line.fields);
    if (!record) {
        Skip(line.line, mLines.Remarks().front());
        return;
    }
    mBatch.push_back(std::move(*record));
    for (const QString& remark : mLines.Remarks()) {
        ++mCounts.altered;
        Log(FormatString(Str::LogAltered, line.line, remark));
    }
}

Status RVDBAsciiImport::AddBatch()
{
    const Status status = mBatch.empty() ? Status::Ok : mDatabase.AddEntries(mBatch);
    if (!Failed(status))
        mCounts.imported += static_cast<int>(mBatch.size());
    mBatch.clear();
    return status;
}

void RVDBAsciiImport::Skip(std::int64_t line, const QString& reason)
{
    ++mCounts.skipped;
    Log(FormatString(Str::LogSkipped, line, reason));
}

void RVDBAsciiImport::Log(const QString& text)
{
    // It lies in the shared folder and quotes the file, so it is its owner's alone, whatever an older one was.
    const auto openPrivately = [this] {
        return mLog.open(QIODevice::WriteOnly) && mLog.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    };
    if (!std::exchange(mHasLogged, true) && !openPrivately()) {
        mLog.cancelWriting();
        RVErrorRecord::ShowMessage(Str::CannotOpenLog);
    }
    if (mLog.isOpen())
        mLog.write(text.toUtf8() + '\n');
}

void RVDBAsciiImport::TellOfLog()
{
    const QString counts = FormatString(Str::ImportCounts, mCounts.imported, mCounts.skipped, mCounts.altered);
    const bool isLogWhole = mLog.isOpen() && mLog.commit();
    RVErrorRecord::ShowText(isLogWhole ? LoadString(Str::ErrorsInAsciiFile) + mLog.fileName() + "\n\n" + counts
                                       : counts);
}

/*
 * Writes the addresses to a data file for a word processor and records in the Windows settings
 * where it lies. GenerateReport stores the paths first, then opens the file, runs the job to go
 * through the entries, and commits the file last. QSaveFile keeps the new content apart until the
 * commit, so each earlier return leaves an existing file untouched.
 */
#include "report/generators/MergeFileReport.h"

#include "platform/BootPath.h"
#include "platform/WinIni.h"
#include "report/generators/AddressLines.h"
#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvdb/Database.h"
#include "rvdb/ascii/AsciiExport.h"
#include "rvos/Errors.h"
#include "rvos/File.h"
#include "workspace/Workspace.h"

#include <QSaveFile>

namespace {

FieldOrder MergeFields(WhichAddress which)
{
    using enum FieldKind;
    // The order here is the order of the fields in each line, so a change moves them for whatever
    // reads the file.
    FieldOrder order{MrMrs, FirstName, Initial, LastName, Title, Organization};
    const auto append = [&order](FieldRange range) {
        for (int i = 0; i < range.Count(); ++i)
            order.push_back(range.At(i));
    };
    append(which == WhichAddress::Work ? FieldRange{WorkAddress1, WorkCountry} : FieldRange{HomeAddress1, HomeCountry});
    order.insert(order.end(), {EMailAddress, NickName});
    append(kPhoneFields);
    return order;
}

} // namespace

JobResult MergeFileReport::GenerateReport()
{
    if (!TellMacrosThePaths())
        return JobResult::Failed;

    QSaveFile file(RvosFindFile(mDatabase.Path(), "address.dat"));
    // Opened before the job starts, so a file that cannot be opened is reported without one. A
    // failed commit ends at the same message.
    if (file.open(QIODevice::WriteOnly)) {
        if (!StartViewPass())
            return JobResult::Failed;
        const bool complete = WriteEntries(file);
        // The job is ended whether or not the entries were all written; with no pages to show, its
        // result is not used.
        FinishJob(JobResult::Stopped);
        if (!complete)
            return JobResult::Failed;
        if (file.commit())
            return JobResult::Done;
    }
    RVErrorRecord::ShowText(FormatString(Str::PrintFileNotWritten, file.fileName(), file.errorString()));
    return JobResult::Failed;
}

// Where the word processor's macros lie, and where they find the data file.
bool MergeFileReport::TellMacrosThePaths() const
{
    const QString installation = Workspace::Current().Session().System().BootPath();
    return Check(WinIni::WriteString(kProductSection, kBootPathKey, installation), WinIni::Path()) &&
           Check(WinIni::WriteString(kProductSection, u"FPath", mDatabase.Path()), WinIni::Path());
}

// The file remembers a failed write, and then refuses to be committed.
bool MergeFileReport::WriteEntries(QSaveFile& file)
{
    const FieldOrder work = MergeFields(WhichAddress::Work);
    const FieldOrder home = MergeFields(WhichAddress::Home);
    return ForEachAddress(ReadParts::Summary, [&](const MNEntry& entry) {
        // Decided anew for each entry, so one file can hold work and home addresses in the same
        // place of the line.
        const bool toWork = ChooseMergeAddress(entry.Record().address, mParams.whichAddress) == WhichAddress::Work;
        file.write(RvdbExportEntry(mDatabase, entry.Record(), toWork ? work : home));
    });
}

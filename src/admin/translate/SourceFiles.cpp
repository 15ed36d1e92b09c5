/*
 * Loads the chosen file whole into memory, builds the reader for its format and returns it if the
 * reader accepts the contents. The older formats spread over several files, so MakeReader also
 * loads the companions from the same folder. A problem with the chosen file ends in a message and
 * null, while each companion's state is passed on to the reader.
 */
#include "admin/translate/SourceFiles.h"

#include "admin/translate/readers/Dos21Reader.h"
#include "admin/translate/readers/Dos31Reader.h"
#include "admin/translate/readers/Dos41Reader.h"
#include "admin/translate/readers/WindowsReader.h"
#include "res/Strings.h"
#include "res/ids/Databases.h"
#include "res/ids/Translation.h"
#include "rvos/Errors.h"
#include "rvos/File.h"

#include <QFileInfo>

#include <utility>

namespace {

using State = CompanionFile::State;

// Files are read whole. No address file comes near this size, but one chosen by mistake might.
constexpr qint64 kLargestFile = qint64{1} << 30;

constexpr auto kNoteIndexExtension = "NTX";
constexpr auto kNoteLinesExtension = "NTE";

CompanionFile Load(const QString& path)
{
    RVFile file;
    // An open that fails does not tell why, so the file's existence decides between the two
    // states.
    if (Failed(file.OpenShared(path, RVFile::Mode::Read, RVFile::Sharing::Exclusive)))
        return {QFile::exists(path) ? State::Unopenable : State::Missing, {}};
    QByteArray bytes;
    // The size is tested first, so that a huge file is turned down before memory is taken for it.
    if (file.GetSize() > kLargestFile || Failed(file.Read(file.GetSize(), bytes)))
        return {State::Unreadable, {}};
    return {State::Read, bytes};
}

std::unique_ptr<SourceReader> MakeReader(const QFileInfo& source, const QByteArray& bytes, SourceFormat format,
                                         SourceDefaults defaults)
{
    const auto named = [&](const QString& name) { return Load(RvosFindFile(source.path(), name)); };
    // Only the last extension is replaced: beside `friends.old.dat` the note index is looked for
    // as `friends.old.NTX`.
    const auto sibling = [&](const QString& extension) { return named(source.completeBaseName() + u'.' + extension); };

    switch (format) {
    case SourceFormat::Windows:
        return std::make_unique<WindowsReader>(bytes, std::move(defaults));
    case SourceFormat::Dos41:
        return std::make_unique<Dos41Reader>(Dos41Files{.phones = bytes,
                                                        .phoneBook = sibling(LoadString(Str::PhoneBookExtension)),
                                                        .notes = sibling(LoadString(Str::PhoneNoteExtension))},
                                             std::move(defaults));
    case SourceFormat::Dos31:
        return std::make_unique<Dos31Reader>(Dos31Files{.addresses = bytes,
                                                        .noteIndex = sibling(kNoteIndexExtension),
                                                        .noteLines = sibling(kNoteLinesExtension),
                                                        .prefixes = named(LoadString(Str::PrefixTableName)),
                                                        .suffixes = named(LoadString(Str::SuffixTableName)),
                                                        .categories = named(LoadString(Str::CategoryTableName))},
                                             std::move(defaults));
    case SourceFormat::Dos21:
        // Leaves the switch for the return below it, so a reader results whatever the format.
        break;
    }
    return std::make_unique<Dos21Reader>(bytes, std::move(defaults));
}

// Returns nullptr so that a caller can show the message and give back an empty pointer in one
// statement.
std::nullptr_t Refuse(StrId reason)
{
    RVErrorRecord::ShowMessage(reason, Box::Information);
    return nullptr;
}

} // namespace

std::unique_ptr<SourceReader> OpenSourceFile(const QString& path, SourceFormat format, SourceDefaults defaults)
{
    const CompanionFile source = Load(path);
    // A missing file and one that cannot be opened get the same message; one that opened but could
    // not be read, or is too large, gets the other.
    if (source.state != State::Read)
        return Refuse(source.state == State::Unreadable ? Str::CannotReadSourceFile : Str::InvalidDatabaseName);
    std::unique_ptr<SourceReader> reader = MakeReader(QFileInfo(path), source.bytes, format, std::move(defaults));
    if (!reader->IsValid())
        return Refuse(Str::WindowsFileInvalid);
    return reader;
}

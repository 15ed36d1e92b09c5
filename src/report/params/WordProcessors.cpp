/*
 * Reads and writes the settings of a word processor, and picks one for a user who has none saved
 * by asking the desktop which program opens each known kind of document.
 */
#include "report/params/WordProcessors.h"

#include "platform/Associations.h"
#include "rvdb/system/InitFile.h"
#include "rvos/Text.h"

std::optional<WordProcessor> WordProcessor::Read(const MNInitFile& file)
{
    const auto name = file.ReadString("Name");
    const auto path = file.ReadString("Path");
    const auto options = file.ReadString("Options");
    const auto macro = file.ReadString("Macro");
    if (!name || !path || !options || !macro)
        return std::nullopt;
    // The values follow the order of the struct's fields, since they are matched by position.
    return WordProcessor{RvosCopyField(*name, kMaxName), RvosCopyField(*path, kMaxPath),
                         RvosCopyField(*options, kMaxOptions), RvosCopyField(*macro, kMaxMacro)};
}

void WordProcessor::Write(MNInitFile& file) const
{
    file.WriteString("Name", name);
    file.WriteString("Path", path);
    file.WriteString("Macro", macro);
    file.WriteString("Options", options);
}

std::span<const KnownWordProcessor> WordProcessorTable()
{
    static const KnownWordProcessor table[] = {
        {{"WORD", R"(C:\WINWORD\WINWORD.EXE)", "", "/M pRVAMSWMM.DOT"}, "~rvtest~.dot"},
        {{"WordPerfect", R"(C:\WPWIN\WPWIN.EXE)", "", "/M-pRVAWPMM"}, "~rvtest~.wcm"},
        {{"Ami Pro", R"(C:\AMIPRO\AMIPRO.EXE)", "", "/R pRVAAPMM.SMM"}, "~rvtest~.sam"},
    };
    return table;
}

WordProcessor FindInstalledWordProcessor()
{
    // `auto` copies each row, so the path found goes into the copy and the shared table keeps its
    // own.
    for (auto [settings, probeDocument] : WordProcessorTable()) {
        settings.path = FindExecutable(probeDocument);
        if (!settings.path.isEmpty())
            return settings;
    }
    // With nothing found, the first row is returned with the table's path, which may not exist
    // here.
    return WordProcessorTable().front().settings;
}

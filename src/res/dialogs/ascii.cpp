/*
 * Builds the import and export dialogs from one shared body. Each dialog passes AsciiDialog the
 * choice of entries that is its own, and gets it back above the field lists and the file name,
 * with the closing buttons at the side. The controls of the body take their ids from ascii_file in
 * both dialogs, so a change to them reaches import and export alike.
 */
#include "res/ids/Ascii.h"

#include "res/EditControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/Buttons.h"
#include "res/ids/Commands.h"
#include "res/ids/Pictures.h"

using namespace tpl;

namespace {

// Both field lists use this size, which keeps them equal on either side of the arrow buttons.
constexpr Width kListWidth = Width::Chars(26);
constexpr Height kListHeight = Height::Lines(11);
constexpr Limit kLongestPath{515};

/// The choice of entries, then what both dialogs have: the field order and the file.
Node AsciiDialog(const Node& choice, const char* fileLabel)
{
    using namespace ascii_file;
    // Only the two single types are offered, as a field ordering belongs to one type; import's
    // Mixed has no item here.
    const Row kind{Text{"Field &Ordering for"}, ComboBox{Kind, Items{"Address", "Phone Call"}, Width::Chars(14)},
                   Text{"Entries:"}, Stretch{}};
    // The Stretch above and below the arrows centres them against the lists. Their captions hold
    // no words, so Named supplies some.
    const Row lists{
        Column{Text{"Om&it"}, ListBox{Omitted, kListWidth, kListHeight}},
        Column{Stretch{}, Button{Include, "&>>", Named{"Include"}}, Button{Omit, "&<<", Named{"Omit"}}, Stretch{}},
        Column{Text{"I&nclude (in order)"}, DragList{Included, kListWidth, kListHeight}}};
    const Row file{Text{fileLabel}, Edit{FileName, kLongestPath}, Button{Browse, "Brow&se..."}};
    return Row{Column{choice, Group{"", Column{kind, lists}}, file},
               Column{OkButton().With(Balloon{Str::BeginImportOrExportHint}),
                      CancelButton().With(Balloon{Str::BalloonCancelOperation}), HelpButton(), Stretch{}}};
}

DialogTemplate AsciiImport()
{
    using namespace ascii_import;
    const Group types{"&What type of entries are in this file?",
                      Row{RadioButton{Addresses, "Address"}, RadioButton{PhoneCalls, "Phone Call"},
                          RadioButton{Mixed, "Mixed"}, Stretch{}}};
    return {Dlg::AsciiImport, "ASCII Import", AsciiDialog(types, "I&mport From:")};
}

DialogTemplate AsciiExport()
{
    using namespace ascii_export;
    // Takes the balloon from the command's status text, so a search button and its command
    // describe themselves in the same words.
    const auto button = [](int id, BmpId picture, CmdId command) {
        return SmartButton{id, picture, Balloon{StatusTextOf(command)}};
    };
    const Group which{"&Which Entries?", Column{RadioButton{Selected, "Selected"},
                                                RadioButton{AllInSearch, "All in Search"}, RadioButton{All, "All"}}};
    const Row searches{button(CategorySearch, Bmp::SearchCategories, Cmd::SearchByCategory),
                       button(WordSearch, Bmp::SearchWords, Cmd::SearchByWord),
                       button(CustomSearch, Bmp::CustomSearch, Cmd::CustomSearch),
                       button(ClearSearch, Bmp::ClearSearch, Cmd::ClearSearch), Stretch{}};
    const Grid dates{Row{CheckBox{UseModifiedSince, "&Modified Since:"},
                         DateField{ModifiedSince, PickModifiedSince, Named{"Modified since"}}},
                     Row{CheckBox{UseDatedBefore, "&Dated Before:"},
                         DateField{DatedBefore, PickDatedBefore, Named{"Dated before"}}}};
    return {Dlg::AsciiExport, "ASCII Export",
            AsciiDialog(Row{which, Group{"Search:", Column{searches, dates}}.With(Grows)}, "E&xport To:")};
}

const DialogTable kDialogs{AsciiImport, AsciiExport};

} // namespace

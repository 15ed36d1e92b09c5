/*
 * Builds the templates of the search dialogs: by word, by call status, by date, name and time, and
 * by entry fields. The button helpers in tpl lie outside the unnamed namespace, so whocat.cpp can
 * use them too; SearchButtons and FindButtons arrange them for the dialogs here. A builder opens
 * the id namespace of its dialog and returns the finished template by value. The table at the end
 * takes the builder functions themselves, not their results.
 */
#include "res/ids/Search.h"

#include "res/EditControls.h"
#include "res/SearchControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/Buttons.h"
#include "res/ids/EntryEditor.h"

namespace tpl {

// Reuses the standard OK button and only gives it a search hint, so a search dialog is accepted
// like other dialogs.
Node BeginSearchButton()
{
    return OkButton().With(Balloon{Str::BalloonBeginSearch});
}

Node CancelSearchButton()
{
    return CancelButton().With(Balloon{Str::BalloonCancelSearch});
}

// The id is a parameter because each dialog with a Clear button passes the Clear of its own id
// namespace.
Node ClearSearchButton(int id)
{
    return Button{id, "&Clear", Bmp::Clear, Balloon{Str::BalloonClearSearch}};
}

} // namespace tpl

namespace {

using namespace tpl;

// The variant with Clear, stacked beside the criteria; FindButtons is the flat one without Clear,
// placed below a single input.
Node SearchButtons(int clearId)
{
    return Column{BeginSearchButton(), CancelSearchButton(), ClearSearchButton(clearId), HelpButton()};
}

Node FindButtons()
{
    return ButtonRow{BeginSearchButton(), CancelSearchButton(), HelpButton()};
}

DialogTemplate SearchByWord()
{
    using namespace search_by_word;
    // The frame names its two pages by dialog id only; KeyphraseInput and KeyphraseThermometer
    // below build them, with empty captions and ids from the same search_by_word namespace.
    return {
        Dlg::SearchByWord, "Search by Word",
        Row{Column{Frame{Area, {Dlg::KeyphraseInput, Dlg::KeyphraseThermometer}}, CheckBox{WholeWord, "&Whole word"}},
            SearchButtons(Clear)}};
}

DialogTemplate KeyphraseInput()
{
    using namespace search_by_word;
    return {Dlg::KeyphraseInput,
            {},
            Column{Text{"Search for:"}, ComboBox{Phrase, Editable, Width::Chars(40), Grows, Limit{60}}}};
}

DialogTemplate KeyphraseThermometer()
{
    using namespace search_by_word;
    // The hint is 79 characters long, so at a width of 40 it needs both of its two lines; a longer
    // text needs more height.
    return {Dlg::KeyphraseThermometer,
            {},
            Column{Thermometer{Progress, Named{"Search progress"}},
                   Label{Hint, "Select 'Speedup Text Searching' from the 'Tools' menu to increase search speed.", Wraps,
                         Width::Chars(40), Height::Lines(2)}}};
}

DialogTemplate SearchByCallStatus()
{
    using namespace search_by_call_status;
    Column statuses;
    // Ids count from 0 and captions from 1: status 0 gets FirstStatus and "Status 1". The
    // kStatuses ids from FirstStatus on must therefore stay free for these boxes.
    for (int status = 0; status < kStatuses; ++status)
        statuses.children.push_back(CheckBox{FirstStatus + status, QString("Status %1").arg(status + 1)});
    return {Dlg::SearchByCallStatus, "Search by Call Status",
            Row{Column{Text{"Only display phone calls with a call status of:"}, statuses, Gap{},
                       Row{Button{All, "&All"}, Button{None, "&None"}}},
                Gap{}, SearchButtons(Clear)}};
}

DialogTemplate FindDate()
{
    using namespace find_date;
    return {Dlg::FindDate, "Find Date", Column{Form{{"&Find:", DateField{Day, Calendar}}}, Gap{}, FindButtons()}};
}

DialogTemplate FindName()
{
    using namespace find_name;
    return {
        Dlg::FindName, "Find Name",
        Column{Form{{"&Find:", ComboBox{Name, Editable, Width::Chars(32), Grows, Limit{39}}}}, Gap{}, FindButtons()}};
}

DialogTemplate ScanTime()
{
    using namespace scan_time;
    // Has no OK button: Forward and Back each start an action of their own, and Cancel gets the
    // general operation hint instead of the search one.
    return {Dlg::ScanTime, "Scan Time",
            Column{Label{Outcome, "Choose Search Direction", Centered}, Gap{},
                   Row{Button{Forward, "&Forward"}, Button{Back, "&Back"},
                       CancelButton().With(Balloon{Str::BalloonCancelOperation}), HelpButton()}}};
}

// The limit caps what can be typed, while the width only sizes the edit: Field(First, 29, 12)
// takes 29 characters in a box 12 wide.
Node Field(int id, int limit, int width = 26)
{
    return TextEdit{id, Limit{limit}, Width::Chars(width)};
}

Node PersonFields()
{
    using namespace custom_search;
    // The letters after & differ across this form, AddressFields and the Category and Clear
    // buttons, which all share one dialog; a new label needs a letter still free there.
    return Form{{"&Last", Field(Last, 39)},
                {"&First", Row{Field(First, 29, 12).With(Grows), Text{"Initial"}, Field(Initial, 2, 3)}},
                {"&Mr/Ms", Field(Salutation, 19)},
                {"&Title", Field(Title, 39)},
                {"Comp&any", Field(Company, 59)},
                {"Nic&kname", Field(Nickname, 19)},
                {"&E-Mail", Field(EMail, 99)},
                {"&Phone Number", Row{Field(Phone, 19, 12).With(Grows), Text{"E&xt"}, Field(Extension, 9, 5)}},
                {"Follow-&up", DateField{FollowUp, Calendar}}};
}

// The column is as wide as the zip-code range needs, and every field fills it.
Node AddressFields()
{
    using namespace custom_search;
    const auto wide = [](int id, int limit) { return Field(id, limit).With(Grows); };
    return Form{{"Add&ress", wide(Line1, 39)},
                {Gap{}, wide(Line2, 39).With(Named{"Address line 2"})},
                {Gap{}, wide(Line3, 39).With(Named{"Address line 3"})},
                {"C&ity", wide(City, 24)},
                {"&State", wide(State, 15)},
                {"From", Row{Field(ZipFrom, 10, 10).With(Named{"Zip Code From"}).With(Grows), Text{"To"},
                             Field(ZipTo, 10, 10).With(Named{"Zip Code To"})}},
                {"C&ountry", wide(Country, 24)},
                {"&Note", wide(Note, 199)}};
}

Node CustomFields()
{
    using namespace custom_search;
    Form rows;
    for (int row = 0; row < kCustomRows; ++row) {
        // Label and edit ids advance together with the row, so both ranges need kCustomRows
        // consecutive values. The label has no text in the template.
        rows.Add({Label{FirstCustomLabel + row, Width::Chars(11)},
                  Field(FirstCustomEdit + row, 40).With(Grows, Named{"Custom field"})});
    }
    return Group{"Custom Fields", Row{rows, ScrollBar{CustomScroll, Vertical, Named{"Custom fields"}}}};
}

DialogTemplate CustomSearch()
{
    using namespace custom_search;
    return {Dlg::CustomSearch, "Custom Search",
            Column{Text{"Place search criteria in desired fields.  * and ? may be used as wildcards."}, Gap{},
                   Row{PersonFields(), Gap{}, AddressFields()}, CustomFields(), Gap{},
                   Row{Button{Category, "Categor&y", Bmp::Categories, Balloon{Str::BalloonCategories}},
                       Label{CategoryText, "None", Sunken, Width::Chars(10), Grows}, Gap{}, OkButton(), CancelButton(),
                       ClearSearchButton(Clear), HelpButton()}}};
}

const DialogTable kDialogs{SearchByWord, KeyphraseInput, KeyphraseThermometer, SearchByCallStatus, FindDate,
                           FindName,     ScanTime,       CustomSearch};

} // namespace

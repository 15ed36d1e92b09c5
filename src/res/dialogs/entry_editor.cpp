/*
 * Lays out the windows that edit an address, a phone call or several entries at once. Small
 * builders supply the parts they share: date buttons, rows for categories, assignees and rights,
 * and the column of closing buttons. Editor then sets the fields above a tabbed frame and the
 * buttons beside them. The frame names its pages by dialog id only, and their templates are built
 * in other files, such as entry_pages.cpp and attachments.cpp.
 */
#include "res/EditControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/Commands.h"
#include "res/ids/EntryEditor.h"

namespace {

using namespace tpl;
using namespace entry_editor;

const Caps kName{kNameCapitals};

Node RecurringButton()
{
    return Button{Recurring, Bmp::Recurring, Balloon{Str::BalloonRecurring}};
}

Node AlarmButton()
{
    return Button{Alarm, Bmp::Alarm, Balloon{Str::BalloonAlarm}};
}

Node NoticeButton()
{
    return Button{Notice, Bmp::AdvanceNotice, Balloon{Str::BalloonAdvanceNotice}};
}

// Down opens the picker from the keyboard, so its button need not lie in the way of Tab.
Node CalendarButton()
{
    return Button{DateButton, Bmp::Calendar, NoTabStop};
}

// The text is what the label shows until it is set, such as "None" for categories or "Self" for
// assignees.
Node Summary(int id, const char* text)
{
    return Label{id, text, Sunken, Width::Chars(14), Grows};
}

Row CategoryRow()
{
    return {Button{Categories, "Categor&y", Bmp::Categories, Balloon{Str::BalloonCategories}},
            Summary(CategoryText, "None")};
}

Row AssigneeRow()
{
    return {Button{Assignees, "&Assignees", Bmp::Assignees, Balloon{Str::BalloonAssignees}},
            Summary(AssigneeText, "Self")};
}

Row RightsRow()
{
    return {Button{Rights, "Rights", Bmp::Rights, Balloon{Str::BalloonRights}}, Summary(RightsText, "Private")};
}

/// An address and a call show only their categories.
Row AssignmentsOfOneType()
{
    // Starts with the category button and summary, then adds the assignee and rights controls as
    // hidden copies: six controls in the row, two of them visible. The hidden ones keep their ids,
    // so an editor that uses this row has the same assignment controls as MultipleModify.
    Row row = CategoryRow();
    for (const Row& other : {AssigneeRow(), RightsRow()}) {
        for (const Node& control : other.children)
            row.children.push_back(control.With(Hidden));
    }
    return row;
}

Column ClosingButtons()
{
    return {OkButton().With(Balloon{Str::BalloonSaveEntry}), CancelButton(), HelpButton()};
}

// Puts the additions after Delete. A Stretch among them moves what follows to the bottom of the
// column, as AddressEditor does with Customize; PhoneCallEditor adds nothing.
Column EntryButtons(std::initializer_list<Node> more = {})
{
    Column column = ClosingButtons();
    column.children.insert(
        column.children.end(),
        {Gap{}, Gap{}, Button{AddAnother, "Add Another", Bmp::AddEntry, Balloon{Str::BalloonAddAnother}},
         Button{Duplicate, "Duplicate", Bmp::DuplicateEntry, Balloon{StatusTextOf(Cmd::DuplicateEntry)}},
         Button{Delete, "Delete", Bmp::DeleteEntry, Balloon{StatusTextOf(Cmd::DeleteEntry)}}});
    column.children.insert(column.children.end(), more);
    return column;
}

Node Editor(const Node& fields, std::vector<DlgId> pages, const Node& buttons)
{
    // GrowsDown is needed on both the frame and the panel around it: the panel takes the spare
    // height of the column, and the frame passes it on to the page.
    const TabbedPanel panel{DialogTabs{Tabs}, Frame{PageArea, std::move(pages)}.With(GrowsDown)};
    return Row{Column{Group{UpperPart, "", fields}, Gap{}, panel.With(GrowsDown)}, buttons};
}

DialogTemplate AddressEditor()
{
    const Width wide = Width::Chars(24);
    // Each row fills five columns, with the Gap in the third parting the left half from the right.
    // Controls that belong together share a cell through a Row, and the last row reaches the fifth
    // column by Span{2}.
    const Grid fields{
        {Label{LastLabel, "&Last"}, TextEdit{Last, Limit{39}, kName, wide, Grows}, Gap{}, Label{FirstLabel, "&First"},
         Row{TextEdit{First, Limit{29}, kName, Width::Chars(16), Grows}, Label{InitialLabel, "&Initial"},
             TextEdit{Initial, Limit{2}, kName, Width::Chars(3)}}},
        {Label{SalutationLabel, "&Mr/Ms"}, TextCombo{Salutation, Limit{19}, kName, Width::Chars(12)}, Gap{},
         Label{NicknameLabel, "&Nickname"}, TextEdit{Nickname, Limit{19}, kName, wide, Grows}},
        {Label{TitleLabel, "&Title"}, TextEdit{Title, Limit{39}, kName, wide, Grows}, Gap{},
         Label{CompanyLabel, "&Company"}, TextEdit{Company, Limit{59}, kName, wide, Grows}},
        {Label{DateLabel, "Follow-Up"},
         Row{DateEdit{Date, Width::Chars(19), Grows}, CalendarButton(), RecurringButton(), AlarmButton(),
             NoticeButton().With(Hidden)},
         Gap{}, AssignmentsOfOneType().With(Span{2})},
    };
    const Column buttons =
        EntryButtons({Button{Finish, "Finish", Bmp::FinishEntry, Balloon{StatusTextOf(Cmd::FinishEntry)}}, Stretch{},
                      Button{Customize, "C&ustomize...", KeepsPlace}});
    return {Dlg::AddressEditor, "Address Book Entry",
            Editor(fields,
                   {Dlg::WorkAddressPage, Dlg::HomeAddressPage, Dlg::PhoneNumbersPage, Dlg::AddressNotesPage,
                    Dlg::AddressCustomFieldsPage, Dlg::AttachmentsPage, Dlg::EmailPage, Dlg::PhoneCallsPage},
                   buttons)};
}

DialogTemplate PhoneCallEditor()
{
    // The Unchanged choice is hidden in this template, which leaves Incoming and Outgoing to be
    // seen. Direction and timer each have a Radios of their own, so that choosing in one set
    // leaves the other alone.
    const Radios direction{Row{RadioButton{Incoming, "&Incoming"}, RadioButton{Outgoing, "Out&going"},
                               RadioButton{DirectionUnchanged, "&Unchanged", Hidden}}};
    // "On" and "Off" mean little by themselves, so Named adds the word timer. The indicator has
    // only a picture and is left out of the Tab order.
    const Radios timer{Row{RadioButton{TimerOn, "On", Named{"Timer on"}},
                           RadioButton{TimerOff, "Off", Named{"Timer off"}},
                           Button{TimerIndicator, Bmp::CallTimer, Named{"Call timer"}, NoTabStop, KeepsPlace}}};
    // The grid has five columns here too: the direction takes the four after the Gap, and the
    // purge box takes the last two.
    const Grid fields{
        {Gap{}, direction.With(Span{4})},
        {Label{PartyLabel, "T&o/From"}, TextEdit{Party, Limit{49}, kName, Width::Chars(28), Grows}, Gap{},
         Label{NumberLabel, "N&umber"}, TextEdit{Number, Limit{20}, Width::Chars(20), Grows}},
        {Text{"Call &Date"}, Row{DateEdit{Date}, CalendarButton()}, Gap{}, Text{"Time"},
         Row{TimeEdit{Time}, Button{TimeButton, Bmp::Clock, NoTabStop}}},
        {Label{LengthLabel, "&Length"}, DurationEdit{Length}, Gap{}, Label{TimerLabel, "&Timer:"}, timer},
        {Text{"&Status"}, ComboBox{CallStatus, Width::Chars(25), Grows}, Gap{},
         CheckBox{Purge, "&Purge After 60 Days", Span{2}}},
        {Gap{}, AssignmentsOfOneType()},
    };
    return {Dlg::PhoneCallEditor, "Phone Log",
            Editor(fields, {Dlg::NotesPage, Dlg::CustomFieldsPage, Dlg::LinksPage}, EntryButtons())};
}

DialogTemplate MultipleModify()
{
    // The advance notice button is visible here, while AddressEditor hides it.
    const Row date{Text{"&Date"}, DateEdit{Date}, CalendarButton(), RecurringButton(), AlarmButton(), NoticeButton()};
    return {Dlg::MultipleModify, "Multiple Modify",
            Row{Group{UpperPart, "", Column{date, Gap{}, Grid{AssigneeRow(), CategoryRow(), RightsRow()}}},
                ClosingButtons()}};
}

const DialogTable kDialogs{AddressEditor, PhoneCallEditor, MultipleModify};

} // namespace

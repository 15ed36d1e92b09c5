#include "res/ids/Recurrence.h"

#include "res/DialogTemplate.h"
#include "res/EditControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/Edits.h"

namespace {

using namespace tpl;

DialogTemplate RecurringRule()
{
    using namespace recurring_rule;
    const Items intervals{"Daily",          "Weekly",          "Bi-Weekly",   "Monthly/Date",  "Monthly/Weekday",
                          "Quarterly/Date", "Quarterly/Wkday", "Yearly/Date", "Yearly/Weekday"};
    const Row pattern{
        Column{Text{"&Interval"}, ComboBox{Interval, intervals, Width::Chars(18)}, Stretch{}},
        Frame{FirstArea, {Dlg::WeekdayBoxesPage, Dlg::OccurrencePage, Dlg::DayOfPeriodPage, Dlg::YearlyDatePage}},
        Frame{SecondArea, {Dlg::FirstWeekPage, Dlg::WeekdayButtonsPage}}, Frame{ThirdArea, {Dlg::MonthPage}}};
    // Each calendar button is named after its date, which the other one's balloon would otherwise share.
    const Row dates{
        Label{StartLabel, "&Starting Date"}, DateField{Start, StartButton, Named{"Starting Date"}}, Gap{},
        Label{EndLabel, "&Ending Date"},     DateField{End, EndButton, Named{"Ending Date"}},       Stretch{}};
    return {Dlg::RecurringRule, "Recurring Information",
            Row{Column{pattern, dates},
                OkCancelHelp{Button{Clear, "Clear", Bmp::Clear, Balloon{Str::BalloonClearOption}}}}};
}

template <typename Control>
Node Weekdays()
{
    Column days;
    int id = recurring_rule::Sunday;
    for (const char* name : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
        days.children.push_back(Control{id++, name});
    return Group{"&Weekday", days};
}

DialogTemplate WeekdayBoxesPage()
{
    return {Dlg::WeekdayBoxesPage, {}, Weekdays<CheckBox>()};
}

DialogTemplate WeekdayButtonsPage()
{
    return {Dlg::WeekdayButtonsPage, {}, Weekdays<RadioButton>()};
}

DialogTemplate FirstWeekPage()
{
    using namespace recurring_rule;
    return {Dlg::FirstWeekPage,
            {},
            Column{Group{"&1st Occurrence", Column{RadioButton{ThisWeek, "This"}, RadioButton{NextWeek, "Next"}}},
                   Stretch{}}};
}

DialogTemplate OccurrencePage()
{
    return {Dlg::OccurrencePage,
            {},
            Column{Text{"&Occurrence"}, ComboBox{recurring_rule::Occurrence, Width::Chars(10), Grows}, Stretch{}}};
}

DialogTemplate DayOfPeriodPage()
{
    using namespace recurring_rule;
    return {Dlg::DayOfPeriodPage,
            {},
            Column{Label{DayLabel, "&Day Of Month"}, Row{SpinField{Day, DaySpin}, Stretch{}}, Stretch{}}};
}

DialogTemplate YearlyDatePage()
{
    using namespace recurring_rule;
    return {Dlg::YearlyDatePage, {}, Column{Text{"&Date"}, DateField{YearlyDate, YearlyDateButton}, Stretch{}}};
}

DialogTemplate MonthPage()
{
    const Items months{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return {Dlg::MonthPage,
            {},
            Column{Text{"&Month"}, ComboBox{recurring_rule::Month, months, Width::Chars(6)}, Stretch{}}};
}

DialogTemplate WhichOccurrences()
{
    using namespace which_occurrences;
    return {Dlg::WhichOccurrences, "Deleting Recurring Entry",
            Row{Column{Text{"Which occurrence of"}, Label{EntryText, Sunken, Wraps, Width::Chars(48), Height::Lines(2)},
                       Radios{Row{RadioButton{Single, "&Single occurrence"}, Stretch{}, Label{DateLabel, "&Date"},
                                  DateField{Date, DateButton}},
                              RadioButton{AllOfEntry, "&All Occurrences of this entry"},
                              RadioButton{AllOfSelection, "All &occurrences of all selected recurring entries"}}},
                OkCancelHelp{}}};
}

const DialogTable kDialogs{RecurringRule,   WeekdayBoxesPage, WeekdayButtonsPage, FirstWeekPage,   OccurrencePage,
                           DayOfPeriodPage, YearlyDatePage,   MonthPage,          WhichOccurrences};

} // namespace

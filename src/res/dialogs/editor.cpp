/*
 * Lays out the text editor's dialogs for finding, replacing, inserting mail merge codes and
 * setting tabs and margins. Each builder stands alone and takes its control ids from a namespace
 * of its own, which is why Case can occur in both the find and the replace dialog. The limits for
 * search text and for measurements in inches are shared, so related fields accept the same length.
 */
#include "res/ids/Editor.h"

#include "res/DialogTemplate.h"
#include "res/ToolkitControls.h"

namespace {

using namespace tpl;

// Applies to the replacement as well as to the text searched for.
constexpr Limit kSearchLimit{60};
// Five characters leave room for a value such as 12.25.
constexpr Limit kInchesLimit{5};

DialogTemplate FindText()
{
    using namespace find_text;
    // Find Next is marked Default here because this dialog has no Ok button to act on Enter.
    return {Dlg::FindText, "Find Text",
            Row{Column{Form{{"&Search for:", ComboBox{SearchFor, Editable, Width::Chars(32), kSearchLimit}}},
                       Row{CheckBox{Case, "&Case"}, Stretch{},
                           Group{"Direction", Row{RadioButton{Down, "&Down"}, RadioButton{Up, "&Up"},
                                                  RadioButton{FromBeginning, "Fro&m beginning"}}}}},
                Column{Button{FindNext, "&Find Next", Default}, CancelButton(), HelpButton()}}};
}

DialogTemplate ReplaceText()
{
    using namespace replace_text;
    return {Dlg::ReplaceText, "Replace Text",
            Row{Column{Form{{"&Replace:", Edit{What, Width::Chars(32), kSearchLimit}},
                            {"&With:", Edit{With, Width::Chars(32), kSearchLimit}}},
                       CheckBox{Verify, "&Verify each replace"}, CheckBox{Case, "&Search case sensitive"}},
                Column{OkButton().With(Balloon{Str::BeginReplaceBalloon}), CancelButton(), HelpButton()}}};
}

DialogTemplate MergeCodes()
{
    using namespace merge_codes;
    // The Name group has fewer boxes than the Address group, so a Stretch takes up the rest and
    // keeps its boxes at the top.
    return {Dlg::MergeCodes, "Generate Mail Merge Codes",
            Row{Group{"Name", Column{CheckBox{MrMs, "&Mr/Ms"}, CheckBox{FirstName, "&First Name"},
                                     CheckBox{Nickname, "&Nickname"}, CheckBox{LastName, "&Last Name"},
                                     CheckBox{Title, "&Title"}, CheckBox{Organization, "&Organization"}, Stretch{}}},
                Group{"Address", Column{CheckBox{Address1, "Address &1"}, CheckBox{Address2, "Address &2"},
                                        CheckBox{Address3, "Address &3"}, CheckBox{City, "&City"},
                                        CheckBox{State, "&State"}, CheckBox{ZipCode, "&Zip Code"},
                                        CheckBox{Country, "Countr&y"}, CheckBox{EMailAddress, "&E-Mail Address"}}},
                OkCancelHelp{}}};
}

DialogTemplate TabsAndMargins()
{
    using namespace tabs_and_margins;
    // The other rows fill three columns: caption, edit and unit. The first wrap choice has no
    // edit, so Span{3} lets its long caption run across all three instead of widening the first
    // column.
    return {Dlg::TabsAndMargins, "Tabs and Margins",
            Row{Grid{Row{Text{"Set &tabs every"}, Edit{TabWidth, Width::Chars(6), kInchesLimit}, Text{"Inches"}},
                     Row{RadioButton{WrapAtWindow, "Word wrap at &width of window", Span{3}}},
                     Row{RadioButton{WrapAtWidth, "Word wrap &at"},
                         Edit{WrapWidth, Width::Chars(6), kInchesLimit, Named{"Word wrap width"}},
                         Label{WrapUnit, "Inches"}}},
                OkCancelHelp{}}};
}

const DialogTable kDialogs{FindText, ReplaceText, MergeCodes, TabsAndMargins};

} // namespace

/*
 * Builds the dialogs for assignees and categories: searching, setup, assignment, group members,
 * single items, the Boolean operator, the multiple-entry questions and entry rights. Dialogs that
 * look alike share a helper: ItemLists gives the two-list layout, OneList the single list and
 * Question the three-way choice. Dialogs built by the same helper also share its control ids, so
 * they are told apart by their dialog id. The search buttons come from the tpl functions in
 * search.cpp.
 */
#include "res/ids/WhoCat.h"

#include "res/SearchControls.h"
#include "res/ToolkitControls.h"
#include "res/ids/Pictures.h"

namespace {

using namespace tpl;

// Shared by ItemLists and OneList, so the lists are equally tall in each dialog that has them.
constexpr Height kListHeight = Height::Lines(12);

/// What the search, setup and assignment dialogs have in common.
Column ItemLists(const char* showSelection)
{
    using namespace whocat;
    // The caption is a parameter because each dialog shows something else, and because its access
    // key must not clash with the caller's other buttons.
    return {Row{Column{Label{PersonalLabel, "&Personal"}, WhoCatList{PersonalList, kListHeight, Grows}},
                Column{Label{SharedLabel, "&Shared"}, WhoCatList{SharedList, kListHeight, Grows}}},
            Label{Description, Sunken, Width::Chars(52)},
            Row{Button{All, "&All"}, Button{None, "&None"}, Stretch{},
                Button{ShowSelection, showSelection, Width::Chars(16)}}};
}

// Used by the setup dialog, where it is visible, and by the assignment dialog, which hides it at
// first.
Node AddButton()
{
    return Button{whocat::Add, "A&dd", Bmp::Add, Balloon{Str::BalloonAddItem}};
}

DialogTemplate WhoCatSearch()
{
    using namespace whocat;
    return {Dlg::WhoCatSearch, "WhoCat Search",
            Row{ItemLists("Show sea&rch"), Column{BeginSearchButton(), CancelSearchButton(), ClearSearchButton(Clear),
                                                  HelpButton(), Gap{}, Button{Boolean, "&Boolean..."}}}};
}

DialogTemplate WhoCatSetup()
{
    using namespace whocat;
    // The access keys sit in odd places because they have to differ within the dialog: these four
    // use o, e, w and t, next to p, s, a, n and i from ItemLists and c, d, m and l from the
    // buttons at the side.
    const Row defaults{
        Group{"Default assignment",
              Row{Button{ShowDefaultAssignment, "Sh&ow"}, Button{SetDefaultAssignment, "S&et..."}}},
        Group{"Default search", Row{Button{ShowDefaultSearch, "Sho&w"}, Button{SetDefaultSearch, "Se&t..."}}}};
    // Close carries the OK id and is the default button. Cancel stays in the template but hidden,
    // so its id still exists in the dialog.
    return {Dlg::WhoCatSetup, "WhoCat Setup",
            Row{Column{ItemLists("Show select&ion"), defaults},
                Column{Button{Ctl::Ok, "&Close", Bmp::Close, Default}, CancelButton().With(Hidden), HelpButton(), Gap{},
                       AddButton(), Button{Modify, "&Modify", Bmp::Modify, Balloon{Str::BalloonModifyItem}},
                       Button{Delete, "De&lete", Bmp::Delete, Balloon{Str::BalloonDeleteItem}}}}};
}

DialogTemplate WhoCatAssignment()
{
    using namespace whocat;
    // Add and Include Viewers both start hidden; they have to be shown before the user can reach
    // them.
    return {Dlg::WhoCatAssignment, "WhoCat Assignment",
            Row{ItemLists("Show ass&ignment"),
                OkCancelHelp{Gap{}, AddButton().With(Hidden), Button{IncludeViewers, "Include &Viewers", Hidden}}}};
}

// Makes the three dialogs with a single list. The list is named "Group Members" in each of them,
// whatever the caption says.
DialogTemplate OneList(DlgId id, const char* caption, std::optional<Node> heading = {})
{
    using namespace item_members;
    Column left{WhoCatList{List, kListHeight, Width::Chars(28), Named{"Group Members"}},
                Row{Button{All, "&All"}, Button{None, "&None"}}};
    // Without a heading the column holds just the list and the All/None row. A heading goes in at
    // the front, so it stands above the list; this must happen before the column is put into the
    // template, which takes it as it is then.
    if (heading)
        left.children.insert(left.children.begin(), *heading);
    return {id, caption, Row{left, OkCancelHelp{}}};
}

DialogTemplate GroupMembers()
{
    // The id is qualified because OneList opens item_members only for its own body.
    return OneList(Dlg::GroupMembers, "Select Group and/or Members", CheckBox{item_members::GroupName, "&Group name"});
}

DialogTemplate ItemMembership()
{
    return OneList(Dlg::ItemMembership, "Membership");
}

DialogTemplate CurrentItemSelection()
{
    return OneList(Dlg::CurrentItemSelection, "Current Selection");
}

DialogTemplate AddModWhoCat()
{
    using namespace add_mod_item;
    // The two groups have ids, unlike most groups here, so each can be addressed as a whole. A
    // name takes up to 12 characters, a description up to 60 in an edit 36 wide.
    return {Dlg::AddModWhoCat, "Add/Mod Who/Cat",
            Row{Column{Form{{"&Name", Edit{Name, Width::Chars(14), Limit{12}}},
                            {"&Description", Edit{Description, Width::Chars(36), Limit{60}}}},
                       Row{Group{Type, "&Type", Column{RadioButton{TypeName, "Name"}, RadioButton{TypeGroup, "Group"}}},
                           Group{Ownership, "&Ownership",
                                 Column{RadioButton{Personal, "Personal"}, RadioButton{Shared, "Shared"}}}},
                       CheckBox{Resource, "&Resource"}},
                OkCancelHelp{Gap{}, Button{Membership, "&Membership..."}}}};
}

DialogTemplate BooleanOperator()
{
    using namespace boolean_operator;
    return {Dlg::BooleanOperator, "Select Boolean Operator",
            Row{Group{"", Column{RadioButton{Or, "Any of the selected items.  (operator &OR)"},
                                 RadioButton{And, "All of the selected items.  (operator &AND)"},
                                 RadioButton{Not, "None of the selected items.  (operator &NOT)"}}},
                OkCancelHelp{}}};
}

// Both question dialogs get the ids Select, Deselect and Replace, so the answer can be read the
// same way for assignees and categories.
Node Question(const char* select, const char* deselect, const char* replace)
{
    using namespace mult_question;
    return Row{Group{"Do you want to", Column{RadioButton{Select, select}, RadioButton{Deselect, deselect},
                                              RadioButton{Replace, replace}}},
               OkCancelHelp{}};
}

DialogTemplate AssigneesQuestion()
{
    return {Dlg::AssigneesQuestion, "Assignees",
            Question("&Select more Assignees", "&Deselect Assignees", "&Replace all assignees")};
}

DialogTemplate CategoriesQuestion()
{
    return {Dlg::CategoriesQuestion, "Categories",
            Question("&Select more Categories", "&Deselect categories", "&Replace all categories")};
}

DialogTemplate Rights()
{
    using namespace entry_rights;
    // Gives both lists the same size and puts the label above each, so they line up side by side.
    const auto list = [](const char* label, int id) {
        return Column{Text{label}, PickList{id, Width::Chars(13), Height::Lines(5)}};
    };
    return {Dlg::Rights, "Rights",
            Row{Column{Row{list(" &View", ViewList), list(" &Modify", ModifyList)},
                       CheckBox{MayDelete, "Modifiers allowed to &delete entry"}},
                OkCancelHelp{}}};
}

const DialogTable kDialogs{
    WhoCatSearch, WhoCatSetup,     WhoCatAssignment,  GroupMembers,       ItemMembership, CurrentItemSelection,
    AddModWhoCat, BooleanOperator, AssigneesQuestion, CategoriesQuestion, Rights};

} // namespace

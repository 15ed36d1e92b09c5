// The dialogs for categories, assignees and rights.
#pragma once

#include "res/Ids.h"

namespace Str {
inline constexpr StrId TooManyItems{15};
inline constexpr StrId NoSharedItemRights{78};
inline constexpr StrId DuplicateName{79};
inline constexpr StrId NoneIsReserved{80};
inline constexpr StrId NoRightsForItem{88};
inline constexpr StrId NameIsFixed{89};
inline constexpr StrId ItemIsUser{90};
inline constexpr StrId ItemInAnyDefault{91};
inline constexpr StrId ItemInOwnDefault{92};
inline constexpr StrId ItemHasEntries{93};
inline constexpr StrId DefaultAssignmentStays{94};
inline constexpr StrId BecomesDefaultSearch{96};
inline constexpr StrId BecomesDefaultAssignment{97};
inline constexpr StrId MessageAlreadySent{98};
inline constexpr StrId MembershipNeedsManager{176};
// The three balloons stand in the order of the buttons Add, Modify and Delete in whocat, each 316
// higher: 153 goes with 469 and 155 with 471. Unlike the note balloons in Views.h, they do not
// share the number of their button.
inline constexpr StrId BalloonAddItem{469};
inline constexpr StrId BalloonModifyItem{470};
inline constexpr StrId BalloonDeleteItem{471};

// Category and assignee texts come in pairs because the WhoCat dialogs serve both kinds. The code
// that opens a dialog has to pick the wording.
inline constexpr StrId CategoryWord{34020};
inline constexpr StrId AssigneeWord{34021};
inline constexpr StrId SearchByCaption{34022};
inline constexpr StrId ItemSetupCaption{34023};
inline constexpr StrId CategoryAssignmentCaption{34024};
inline constexpr StrId RemoveCategoriesCaption{34025};
inline constexpr StrId AssignToCaption{34026};
inline constexpr StrId RemoveAssigneesCaption{34027};
inline constexpr StrId ViewingRightsCaption{34028};
inline constexpr StrId ModifyRightsCaption{34029};
inline constexpr StrId SendToCaption{34030};
inline constexpr StrId NotifyCaption{34031};
inline constexpr StrId AddItemCaption{34032};
inline constexpr StrId ModifyItemCaption{34033};
inline constexpr StrId MembersOfCaption{34034};
inline constexpr StrId DeleteItemQuestion{34035};
inline constexpr StrId GroupOfItems{34036};

inline constexpr StrId RightsRowPrivate{34040};
inline constexpr StrId RightsRowShared{34041};
inline constexpr StrId RightsRowEveryone{34042};
inline constexpr StrId RightsRowUnchanged{34043};
} // namespace Str

namespace Dlg {
// Search, setup and assignment have one dialog id each but several help contexts. A search, for
// example, is always 1101, while its help is 625 for assignees and 630 for categories, so the
// dialog id alone does not lead to the right help.
inline constexpr DlgId WhoCatSearch{1101};
inline constexpr DlgId WhoCatSetup{1102};
inline constexpr DlgId WhoCatAssignment{1103};
inline constexpr DlgId GroupMembers{1104};
inline constexpr DlgId AddModWhoCat{1106};
inline constexpr DlgId ItemMembership{1107};
inline constexpr DlgId CurrentItemSelection{1108};
inline constexpr DlgId BooleanOperator{1109};
// The two question dialogs have separate ids, yet only one set of control ids, mult_question, and
// one help context, MultQuestion, are declared for questions.
inline constexpr DlgId AssigneesQuestion{1220};
inline constexpr DlgId CategoriesQuestion{1222};
inline constexpr DlgId Rights{1500};
} // namespace Dlg

namespace Help {
inline constexpr HelpId MultQuestion{140};
inline constexpr HelpId BooleanOperator{205};
inline constexpr HelpId Rights{230};
inline constexpr HelpId AddAssignee{575};
inline constexpr HelpId AddCategory{580};
inline constexpr HelpId ModifyAssignee{585};
inline constexpr HelpId ModifyCategory{590};
inline constexpr HelpId AssigneeSetup{595};
inline constexpr HelpId CategorySetup{600};
inline constexpr HelpId AssigneeAssignment{605};
inline constexpr HelpId CategoryAssignment{610};
inline constexpr HelpId MailToAssignment{615};
inline constexpr HelpId RightsAssignment{620};
inline constexpr HelpId AssigneeSearch{625};
inline constexpr HelpId CategorySearch{630};
inline constexpr HelpId GroupMembers{635};
inline constexpr HelpId CurrentItemSelection{640};
inline constexpr HelpId ItemMembership{645};
} // namespace Help

/// The search, setup and assignment dialogs.
namespace whocat {
// All and None have the same numbers here as in item_members, 105 and 106, and have to be changed
// in both places to stay alike. The other ids do not carry over: 102 is SharedList here but
// GroupName there.
enum : int {
    PersonalList = 101,
    SharedList = 102,
    ShowDefaultAssignment = 103,
    ShowDefaultSearch = 104,
    All = 105,
    None = 106,
    Description = 109,
    Boolean = 111,
    PersonalLabel = 121,
    SharedLabel = 122,
    ShowSelection = 123,
    Clear = 124,
    Add = 153,
    Modify = 154,
    Delete = 155,
    SetDefaultAssignment = 157,
    SetDefaultSearch = 158,
    IncludeViewers = 159,
};
} // namespace whocat

/// The dialogs with one list.
namespace item_members {
enum : int { GroupName = 102, All = 105, None = 106, List = 108 };
} // namespace item_members

namespace add_mod_item {
// Several numbers mean something else in whocat. Description is 105 here and 109 there, where 105
// is All, so an id taken from the wrong namespace compiles and reaches another control.
enum : int {
    Name = 101,
    Personal = 102,
    Shared = 103,
    TypeGroup = 104,
    Description = 105,
    Type = 106,
    Ownership = 107,
    TypeName = 109,
    Resource = 110,
    Membership = 111,
};
} // namespace add_mod_item

namespace boolean_operator {
// Or comes before And, so 150 must not be read as the first word of "and, or, not".
enum : int { Or = 150, And = 151, Not = 152 };
} // namespace boolean_operator

namespace mult_question {
enum : int { Select = 101, Deselect = 102, Replace = 103 };
} // namespace mult_question

namespace entry_rights {
enum : int { ModifyList = 100, ViewList = 101, MayDelete = 102 };
} // namespace entry_rights

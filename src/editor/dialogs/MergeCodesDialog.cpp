/*
 * Turns ticked check boxes into a set of merge codes, by a table that pairs each box with its
 * code. The set is filled as the dialog closes, and so is read after Execute has returned.
 */
#include "editor/dialogs/MergeCodesDialog.h"

#include "res/ids/Editor.h"

#include <utility>

namespace {

// A code can be chosen only if it has a row here, since CanClose looks at no other boxes.
constexpr std::pair<int, MergeCode> kCheckBoxes[] = {
    {merge_codes::MrMs, MergeCode::MrMs},         {merge_codes::FirstName, MergeCode::FirstName},
    {merge_codes::Nickname, MergeCode::Nickname}, {merge_codes::LastName, MergeCode::LastName},
    {merge_codes::Title, MergeCode::Title},       {merge_codes::Organization, MergeCode::Organization},
    {merge_codes::Address1, MergeCode::Address1}, {merge_codes::Address2, MergeCode::Address2},
    {merge_codes::Address3, MergeCode::Address3}, {merge_codes::City, MergeCode::City},
    {merge_codes::State, MergeCode::State},       {merge_codes::ZipCode, MergeCode::ZipCode},
    {merge_codes::Country, MergeCode::Country},   {merge_codes::EMailAddress, MergeCode::EMailAddress},
};

} // namespace

MNEditorMailMergeDlg::MNEditorMailMergeDlg(QWidget* parent) : MNDialog(Help::MergeCodes, parent, Dlg::MergeCodes) {}

bool MNEditorMailMergeDlg::CanClose()
{
    for (const auto& [checkBox, code] : kCheckBoxes) {
        if (IsChecked(checkBox))
            mChosen.insert(code);
    }
    return true;
}

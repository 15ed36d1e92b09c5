/*
 * Offers three modes as buttons and gives the chosen one back through the caller's reference. One
 * table pairs buttons with modes and is read both ways: SetupWindow goes from mode to button,
 * CanClose from button to mode.
 */
#include "search/whocat/MultQuestion.h"

#include "res/ids/WhoCat.h"

#include <utility>

namespace {

// A mode without a row here is neither preselected nor returned.
constexpr std::pair<int, SetChange::Mode> kButtons[] = {
    {mult_question::Select, SetChange::Mode::Select},
    {mult_question::Deselect, SetChange::Mode::Deselect},
    {mult_question::Replace, SetChange::Mode::Replace},
};

} // namespace

MNMultQuestion::MNMultQuestion(QWidget* parent, WhoCatSort sort, SetChange::Mode& answer)
    : MNDialog(Help::MultQuestion, parent,
               sort == WhoCatSort::Category ? Dlg::CategoriesQuestion : Dlg::AssigneesQuestion),
      mAnswer(answer)
{
}

void MNMultQuestion::SetupWindow()
{
    for (const auto& [button, mode] : kButtons) {
        if (mode == mAnswer) {
            SetChecked(button);
            FocusControl(button);
        }
    }
}

bool MNMultQuestion::CanClose()
{
    // If no button is checked, the answer keeps its earlier value.
    for (const auto& [button, mode] : kButtons) {
        if (IsChecked(button))
            mAnswer = mode;
    }
    return true;
}

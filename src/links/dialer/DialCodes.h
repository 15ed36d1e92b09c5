// A combo box of the dial codes that are defined, each row standing for its code's index.
#pragma once

class QComboBox;
struct DialPlan;

class MNDialCodes
{
public:
    explicit MNDialCodes(QComboBox& combo) : mCombo(combo) {}

    /// Selects "Default Dial Code" when `selectedCode` is not among them.
    void FillOutLB(const DialPlan& plan, int selectedCode);
    /// Leaves the selection as it is when `code` is not among them.
    void ChangeLBSelection(int code);
    int GetListBoxResult() const;

private:
    QComboBox& mCombo;
};

// The main window's button bar. Which of its slots are on is kept in the user's settings.
#pragma once

#include "res/MainBarSlots.h"
#include "ui/buttons/Ribbon.h"

#include <QPointer>

#include <vector>

class MNAddMenuButton;

class MNMainRibbon : public MNRibbon
{
    Q_OBJECT

public:
    explicit MNMainRibbon(QWidget* parent);

    const MainBarStates& GetButtonStates() const { return mStates; }
    /// Stores the states and shows the buttons that are on.
    void SetButtonStates(const MainBarStates& states);

    /// Drops the Add button's menu; without that button it can only sound the error bell.
    void ShowAddMenu();

protected:
    QString GetGroupName(int group) const override;
    Alignment GetGroupAlignment(int group) const override;
    int GetNumButtons(int group) const override;
    int GetLeftEdge(int group, int index) const override;
    MNSmartButton* GetButtonPtr(int group, int index) override;

private:
    std::vector<std::size_t> SlotsOn(int group) const;

    MainBarStates mStates;
    QPointer<MNAddMenuButton> mAddButton;
};

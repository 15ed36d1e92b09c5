// The base of the button bars: picture buttons in named groups. A button runs one of the main window's commands,
// and is greyed and latched along with that command's menu item.
#pragma once

#include "res/ids/Common.h"

#include <QString>
#include <QWidget>

#include <map>
#include <vector>

class MNSmartButton;

class MNRibbon : public QWidget
{
    Q_OBJECT

public:
    enum class Alignment { Left, Right, Unplaced };

    /// The room between two runs of buttons within a group.
    static constexpr int kGap = 8;

    /// Both are smaller on a narrow screen.
    static QSize ButtonSize();
    static int BarHeight();

    /// Null when the bar has no button for the command.
    MNSmartButton* Button(CmdId command) const;
    void SetButtonState(CmdId command, bool latched);
    void EnableButton(CmdId command, bool enable);
    void ShowRibbon(bool show) { setVisible(show); }
    /// While this is off the buttons stay as they are, whatever becomes of their commands.
    void FollowCommands(bool follow);

    /// The groups as they are drawn, for screen readers. A group that is not placed has an empty frame.
    int NumGroups() const { return static_cast<int>(mGroups.size()); }
    QString GroupName(int group) const { return mGroups.at(group).name; }
    QRect GroupFrame(int group) const { return mGroups.at(group).frame; }
    std::vector<MNSmartButton*> GroupButtons(int group) const;

    QSize sizeHint() const override;

protected:
    MNRibbon(QWidget* parent, int groupCount);

    /// Builds the groups from the members below, in place of any earlier ones. The most derived class calls it.
    void SetupWindow();

    virtual QString GetGroupName(int group) const = 0;
    virtual Alignment GetGroupAlignment(int group) const = 0;
    virtual int GetNumButtons(int group) const = 0;
    /// Counted from the start of the group's buttons.
    virtual int GetLeftEdge(int group, int index) const = 0;
    virtual int GetButtonWidth(int group, int index) const;
    /// A button from NewButton or Attach; null leaves the place empty.
    virtual MNSmartButton* GetButtonPtr(int group, int index) = 0;

    /// Without a balloon text the button shows its command's status-line text.
    MNSmartButton* NewButton(CmdId command, BmpId picture, StrId balloon = Str::None);
    /// Makes a button of the subclass's own follow the state of a command. What a click does is up to the button.
    void Attach(MNSmartButton& button, CmdId command);

    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct MNRibbonButton
    {
        int left;
        int width;
        MNSmartButton* button;
    };

    struct MNRibbonGroup
    {
        QString name;
        Alignment alignment = Alignment::Left;
        std::vector<MNRibbonButton> buttons;
        QRect frame; ///< empty while the group is not placed
    };

    MNRibbonGroup MakeGroup(int index);
    int GroupWidth(const MNRibbonGroup& group) const;
    int TotalWidth() const;
    void Follow(CmdId command);
    void LayOut();
    void PlaceGroup(MNRibbonGroup& group, int x);

    std::vector<MNRibbonGroup> mGroups;
    std::multimap<CmdId, MNSmartButton*> mButtons;
    bool mFollowsCommands = true;
};

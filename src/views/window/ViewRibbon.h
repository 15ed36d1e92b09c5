// The button bar along the bottom of a list window, with the groups "Display" and "Search".
#pragma once

#include "ui/buttons/Ribbon.h"

#include <array>
#include <vector>

class MNViewRibbon : public MNRibbon
{
    Q_OBJECT

public:
    enum class Spacing { Close, AfterGap };

    struct ButtonPlace
    {
        CmdId command;
        BmpId picture;
        Spacing spacing = Spacing::Close;
        StrId balloon = Str::None; ///< none: the command's own text
    };
    using Group = std::vector<ButtonPlace>;

    /// A button for every kind of search.
    static Group AllSearches();

    MNViewRibbon(QWidget* parent, Group display, Group search = AllSearches());

protected:
    QString GetGroupName(int group) const final;
    Alignment GetGroupAlignment(int group) const final;
    int GetNumButtons(int group) const final;
    int GetLeftEdge(int group, int index) const final;
    MNSmartButton* GetButtonPtr(int group, int index) final;

private:
    enum GroupIndex { Display, Search, GroupCount };

    std::array<Group, GroupCount> mPlaces;
};

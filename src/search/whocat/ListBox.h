// A list of categories or assignees, of which any number can be selected.
#pragma once

#include "rvdb/whocat/WhoCatMgr.h"
#include "search/PickListBox.h"

#include <QStringList>

#include <optional>
#include <vector>

class MNWhoCatPaint;

struct WhoCatListOptions
{
    bool readOnly = false;
    bool groupsSelectable = true; ///< otherwise a group only leads to its members
    const MNWhoCatPaint* painter = nullptr;
};

class MNWhoCatListBox : public PickListBox
{
    Q_OBJECT

public:
    explicit MNWhoCatListBox(QWidget* parent = nullptr);

    /// Comes before any rows.
    void Attach(const RVWhoCatMgr& lists, const WhoCatListOptions& options);
    const RVWhoCatMgr& Lists() const { return *mLists; }
    const WhoCatListOptions& Options() const { return mOptions; }

    /// Replaces the rows by these items, none selected: groups before names, each by name, and of two equal names the
    /// shared one first. The caret stays on its item if that is still there.
    void Fill(const WhoCatSet& items);

    WhoCatId ItemAt(int row) const { return mRows[row]; }
    WhoCatSet Items() const;
    QStringList Names() const;
    std::optional<WhoCatId> CaretItem() const;
    void MoveCaretTo(WhoCatId item);

    WhoCatSet Selection() const;
    /// Selects exactly the rows whose items are in the set.
    void ShowSelection(const WhoCatSet& selected);
    /// Does nothing in a read-only list.
    void ToggleRow(int row);

private:
    const RVWhoCatMgr* mLists = nullptr;
    WhoCatListOptions mOptions;
    std::vector<WhoCatId> mRows;
};

// Adding a category or an assignee, and changing one. OK stores the item at once.
#pragma once

#include "rvdb/whocat/WhoCatMgr.h"
#include "ui/Dialog.h"

#include <optional>

/// Each checks the user's rights and runs the dialog. `shownKinds` are those that the caller's lists can take in.
std::optional<WhoCatId> AddWhoCatItem(QWidget* parent, MNDatabase& database, WhoCatSort sort, unsigned shownKinds);
/// Whether the dialog ran, whatever its end; a refusal is told and answers false.
bool ModifyWhoCatItem(QWidget* parent, MNDatabase& database, WhoCatId item);

class WhocatAddModDialog : public MNDialog
{
    Q_OBJECT

public:
    /// For a new item, and for one that exists.
    WhocatAddModDialog(QWidget* parent, MNDatabase& database, WhoCatSort sort);
    WhocatAddModDialog(QWidget* parent, MNDatabase& database, const WhoCatItem& item);

    /// Nothing until an item has been added.
    std::optional<WhoCatId> Item() const { return mItem; }

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    /// A membership suits only items of the kind that it was chosen for.
    struct MembershipChoice
    {
        WhoCatKind kind;
        bool isResource;
        WhoCatSet items;
    };

    void CmMembership();
    void UpdateResourceBox();
    WhoCatKind ChosenKind() const;
    std::optional<WhoCatSet> ChosenMembership() const;
    Status Store(const WhoCatDetails& details);
    bool Refuse(StrId reason);

    MNDatabase& mDatabase;
    WhoCatSort mSort;
    std::optional<WhoCatId> mItem;
    std::optional<MembershipChoice> mMembership;
};

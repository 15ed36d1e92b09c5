// The rights as they stand in the Rights dialog, and the rules by which choosing one of them moves the other:
// whoever may modify may also view.
#pragma once

#include "rvdb/EntryTemplate.h"

#include <optional>

/// In the order of the dialog's rows.
enum class RightState { Private, Shared, Everyone, Unchanged };

class RightsChoice
{
public:
    struct Right
    {
        RightState state = RightState::Unchanged;
        SetChange listed; ///< kept while another state is tried out; for one entry it always replaces
    };

    explicit RightsChoice(const EntryRights& rights);
    explicit RightsChoice(const EntryTemplate& changes);

    const Right& View() const { return mView; }
    const Right& Modify() const { return mModify; }

    /// For every state but Shared, which comes with its users and groups.
    void ChooseView(RightState state);
    void ChooseModify(RightState state);
    void ShareView(const SetChange& viewers);
    void ShareModify(const SetChange& modifiers);

    /// Both leave the right to delete alone.
    void StoreIn(EntryRights& rights, UserNumber owner) const;
    void StoreIn(EntryTemplate& changes) const;

private:
    Right mView;
    Right mModify;
};

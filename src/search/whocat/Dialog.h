// The base of the dialogs that show categories or assignees in a Personal and a Shared list, with All and None, the
// description of the item at the caret, and type-ahead over both lists.
#pragma once

#include "search/whocat/ListBox.h"
#include "search/whocat/Speller.h"
#include "ui/Dialog.h"

#include <array>
#include <functional>

class MNDatabase;

class WhocatDialog : public MNDialog
{
    Q_OBJECT

public:
    /// If the user's default search or a group has changed meanwhile, every open view searches again.
    ~WhocatDialog() override;

protected:
    enum class SelectionState { None, One, Some, All }; // of no rows at all, All are selected

    /// What the lists show. A list of which no kind is wanted is hidden, as is the Shared list of a database that
    /// has no shared items.
    struct Contents
    {
        WhoCatSort sort;
        unsigned kinds = WhoCatKinds::Personal | WhoCatKinds::Shared;
        std::optional<WhoCatSet> filter = {}; ///< only these items
        WhoCatListOptions options = {};
    };

    WhocatDialog(HelpId helpContext, QWidget* parent, DlgId templateId, MNDatabase& database, const Contents& contents);

    void SetupWindow() override;
    virtual void SelectionStateChanged(SelectionState state);
    virtual void CmShowSelection();

    /// As OnCommand; afterwards the focus is back in the list that had it.
    void OnListCommand(int id, std::function<void()> handler);

    MNDatabase& Database() const { return mDatabase; }
    RVWhoCatMgr& WhoCat() const;
    WhoCatSort Sort() const { return mContents.sort; }
    QString SortName() const;
    unsigned ShownKinds() const { return mContents.kinds; }
    bool IsReadOnly() const { return mContents.options.readOnly; }

    /// Shows the items as they are by now. Those that were selected stay so.
    void Fill();
    MNWhoCatListBox& FocusedList() const { return *mFocusedList; }
    void MoveCaretTo(WhoCatId item);

    WhoCatSet Items() const;
    WhoCatSet Selection() const;
    void ShowSelection(const WhoCatSet& selected);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// What the outcome of a search depends on besides its criteria and the entries.
    struct SearchBasis
    {
        WhoCatSet defaultSearch;
        std::vector<WhoCatItem> personalGroups;
        std::vector<WhoCatItem> sharedGroups;

        bool operator==(const SearchBasis&) const = default;
    };

    SearchBasis CurrentBasis() const;
    void SetupList(MNWhoCatListBox& list, int labelId, unsigned kinds);
    void OnNotify(MNWhoCatListBox& list, int row);
    void EvCharToItem(QChar character);
    void FocusList(MNWhoCatListBox& list);
    void UpdateSelectionState();
    void ShowDescription();
    MNWhoCatListBox& Personal() const { return *mLists.front(); }
    MNWhoCatListBox& Shared() const { return *mLists.back(); }

    MNDatabase& mDatabase;
    Contents mContents;
    std::array<MNWhoCatListBox*, 2> mLists;
    MNWhoCatListBox* mFocusedList;
    MNListBoxSpeller mSpeller;
    SearchBasis mBasisAtStart;
};

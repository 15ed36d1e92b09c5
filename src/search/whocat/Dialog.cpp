/*
 * Runs two list boxes as if they were one. Sets of items are spread over both lists and gathered
 * from both, while mFocusedList remembers which of them the description and the type-ahead refer
 * to, even when a button has the focus. The constructor loads the lists, settles the kinds to show
 * and connects the signals; SetupWindow fills the rows, so a derived dialog can show its selection
 * only after that. Changes of the selection end in UpdateSelectionState, which informs derived
 * dialogs through the virtual SelectionStateChanged.
 */
#include "search/whocat/Dialog.h"

#include "res/Strings.h"
#include "res/ids/WhoCat.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "search/AccessMgr.h"
#include "search/whocat/MembershipDialogs.h"
#include "workspace/Workspace.h"

#include <QEvent>

using namespace whocat;

WhocatDialog::WhocatDialog(HelpId helpContext, QWidget* parent, DlgId templateId, MNDatabase& database,
                           const Contents& contents)
    : MNDialog(helpContext, parent, templateId),
      mDatabase(database),
      mContents(contents),
      mLists{&Control<MNWhoCatListBox>(PersonalList), &Control<MNWhoCatListBox>(SharedList)},
      mFocusedList(&Personal())
{
    Check(WhoCat().LoadLists());
    // Taken after loading, so that the loading itself does not look like a change when the
    // destructor compares.
    mBasisAtStart = CurrentBasis();
    // The kinds must be final before SetupList, which hides a list according to them.
    mContents.kinds &= KindsOf(Sort());
    if (!WhoCat().HasSharedLists())
        mContents.kinds &= WhoCatKinds::Personal;

    SetupList(Personal(), PersonalLabel, WhoCatKinds::Personal);
    SetupList(Shared(), SharedLabel, WhoCatKinds::Shared);
    // A long description must not widen the dialog.
    Control(Description).setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    OnListCommand(All, [this] { ShowSelection(Items()); });
    OnListCommand(None, [this] { ShowSelection({}); });
    OnListCommand(whocat::ShowSelection, [this] { CmShowSelection(); });
}

WhocatDialog::~WhocatDialog()
{
    if (CurrentBasis() == mBasisAtStart)
        return;
    // The default search and the groups take part in what a search finds, so results on screen may
    // be out of date now.
    for (ListView* view : Workspace::Current().Views().OpenViews())
        ResetViewSearch(*view);
}

WhocatDialog::SearchBasis WhocatDialog::CurrentBasis() const
{
    const auto groups = [this](bool personal) { return WhoCat().Items(MakeWhoCatKind(Sort(), personal, true)); };
    return {WhoCat().GetDefaultSearch(Sort()), groups(true), groups(false)};
}

void WhocatDialog::SetupList(MNWhoCatListBox& list, int labelId, unsigned kinds)
{
    list.Attach(WhoCat(), mContents.options);
    if ((ShownKinds() & kinds) == 0) {
        list.hide();
        ShowControl(labelId, false);
    }
    // Lets eventFilter notice when the list gets the focus by mouse or keyboard.
    list.installEventFilter(this);
    connect(&list, &PickListBox::RowPicked, this, [this, &list](int row) { OnNotify(list, row); });
    connect(&list, &PickListBox::CharacterTyped, this, &WhocatDialog::EvCharToItem);
    connect(&list, &PickListBox::OtherKeyPressed, this, [this] { mSpeller.Reset(); });
    connect(&list, &QListWidget::itemSelectionChanged, this, &WhocatDialog::UpdateSelectionState);
    connect(&list, &QListWidget::currentRowChanged, this, &WhocatDialog::ShowDescription);
}

void WhocatDialog::SetupWindow()
{
    // A single list needs no label to tell it from the other. isHidden reports an explicit hide()
    // even while the window is not on screen, which isVisible would not.
    if (Shared().isHidden())
        ShowControl(PersonalLabel, false);
    Fill();
    FocusList(Personal().isHidden() ? Shared() : Personal());
}

// Lists without rows leave both buttons nothing to do.
void WhocatDialog::SelectionStateChanged(SelectionState state)
{
    const bool mayChoose = !IsReadOnly() && !Items().IsEmpty();
    EnableControl(All, mayChoose && state != SelectionState::All);
    EnableControl(None, mayChoose && state != SelectionState::None);
}

void WhocatDialog::CmShowSelection()
{
    WhoCatSet selection = Selection();
    if (CurrentSelectionDialog(this, WhoCat(), mContents.options, selection).Execute() == Ctl::Ok)
        ShowSelection(selection);
}

void WhocatDialog::OnListCommand(int id, std::function<void()> handler)
{
    OnCommand(id, [this, handler = std::move(handler)] {
        // First, so that a button which the command greys does not pass the focus to its neighbour.
        FocusList(FocusedList());
        handler();
    });
}

RVWhoCatMgr& WhocatDialog::WhoCat() const
{
    return mDatabase.WhoCat();
}

QString WhocatDialog::SortName() const
{
    return LoadString(Sort() == WhoCatSort::Category ? Str::CategoryWord : Str::AssigneeWord);
}

void WhocatDialog::Fill()
{
    // Read first, because filling a list clears its rows and their selection with them.
    const WhoCatSet selection = Selection();
    WhoCatSet items = WhoCat().InUse(Sort()).Only(ShownKinds());
    if (mContents.filter)
        items &= *mContents.filter;
    for (MNWhoCatListBox* list : mLists) {
        // Keeps the handlers from seeing half-filled lists; the two calls after the loop bring
        // buttons and description up to date once.
        const QSignalBlocker blocker(list);
        list->Fill(items.Only(list == &Personal() ? WhoCatKinds::Personal : WhoCatKinds::Shared));
    }
    ShowSelection(selection);
    ShowDescription();
}

void WhocatDialog::MoveCaretTo(WhoCatId item)
{
    MNWhoCatListBox& list = IsPersonal(item.kind) ? Personal() : Shared();
    // An item that has no row leaves caret and focus where they are.
    if (list.Items().Contains(item)) {
        list.MoveCaretTo(item);
        FocusList(list);
    }
}

WhoCatSet WhocatDialog::Items() const
{
    return Personal().Items() | Shared().Items();
}

WhoCatSet WhocatDialog::Selection() const
{
    return Personal().Selection() | Shared().Selection();
}

void WhocatDialog::ShowSelection(const WhoCatSet& selected)
{
    for (MNWhoCatListBox* list : mLists)
        list->ShowSelection(selected);
    // Called directly because the lists signal only a changed selection, while after Fill the
    // number of rows may differ with the same items selected.
    UpdateSelectionState();
}

bool WhocatDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* list = qobject_cast<MNWhoCatListBox*>(watched); list && event->type() == QEvent::FocusIn) {
        mFocusedList = list;
        ShowDescription();
    }
    // The event is only watched; the list still has to receive it.
    return MNDialog::eventFilter(watched, event);
}

void WhocatDialog::OnNotify(MNWhoCatListBox& list, int row)
{
    const WhoCatId item = list.ItemAt(row);
    // A picked name is switched on or off, whereas a picked group opens a dialog on its members,
    // whose result replaces the whole selection.
    if (!IsGroup(item.kind))
        return list.ToggleRow(row);

    WhoCatSet selection = Selection();
    if (GroupMembersSelectionDialog(this, list, item, selection).Execute() == Ctl::Ok)
        ShowSelection(selection);
}

void WhocatDialog::EvCharToItem(QChar character)
{
    // List 0 is Personal and 1 is Shared, here, in the names handed to the speller and in mLists.
    // The three must agree, as the answer is used as an index into mLists.
    const MNListBoxSpeller::Place caret{mFocusedList == &Personal() ? 0 : 1, FocusedList().currentRow()};
    if (const auto place = mSpeller.Spell(character, {Personal().Names(), Shared().Names()}, caret))
        MoveCaretTo(mLists[place->list]->ItemAt(place->row));
}

void WhocatDialog::FocusList(MNWhoCatListBox& list)
{
    // Set here and not left to eventFilter, since an inactive window gets its FocusIn only later.
    mFocusedList = &list;
    list.setFocus();
    ShowDescription();
}

void WhocatDialog::UpdateSelectionState()
{
    const int selected = Selection().Count();
    // One is tested before All, so the only row of a dialog counts as One when selected. With 2
    // personal and 3 shared rows, 5 selected are All, 3 are Some and 0 are None; without rows, 0
    // equals 0 and gives All.
    if (selected == 1)
        SelectionStateChanged(SelectionState::One);
    else if (selected == Personal().count() + Shared().count())
        SelectionStateChanged(SelectionState::All);
    else
        SelectionStateChanged(selected == 0 ? SelectionState::None : SelectionState::Some);
}

void WhocatDialog::ShowDescription()
{
    // Without a caret, or for an item that the lists do not know, the text is emptied, so no
    // earlier description lingers.
    const std::optional<WhoCatId> caret = FocusedList().CaretItem();
    const WhoCatItem* item = caret ? WhoCat().Find(*caret) : nullptr;
    SetControlText(Description, item ? item->description : QString());
}

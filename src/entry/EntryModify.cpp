// MNEntryModify: opening, filling, saving and closing.
#include "entry/EntryModify.h"

#include "entry/fields/AssignmentBlock.h"
#include "entry/fields/CallBlock.h"
#include "entry/fields/DateBlock.h"
#include "entry/fields/KeypadBlock.h"
#include "entry/fields/NameBlock.h"
#include "entry/fields/Salutations.h"
#include "entry/timing/ElapsedTimeBlock.h"
#include "platform/templates/TemplateBuilder.h"
#include "res/Strings.h"
#include "res/ids/Commands.h"
#include "res/ids/EntryEditor.h"
#include "rvdb/Database.h"
#include "rvos/Errors.h"
#include "ui/tabs/DialogTabs.h"
#include "workspace/SelectionMgr.h"
#include "workspace/Workspace.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <array>
#include <utility>

using namespace entry_editor;

namespace {

// A type other than address or phone call falls through to the Multiple Modify template, which is
// how a mixed selection gets it.
DlgId DetermineDialogResourceID(EntryType type)
{
    if (type == EntryType::Address)
        return Dlg::AddressEditor;
    return type == EntryType::PhoneCall ? Dlg::PhoneCallEditor : Dlg::MultipleModify;
}

// Only addresses have separate topics for adding and modifying, told apart by whether the draft
// has a stored id yet. Phone calls share one topic for both.
HelpId HelpContextOf(const EntryDraft& draft)
{
    if (draft.Entry().Type() == EntryType::Address)
        return draft.StoredId() == kNoEntry ? HelpOf(Cmd::AddAddress) : Help::ModifyAddress;
    return draft.Entry().Type() == EntryType::PhoneCall ? Help::PhoneCallEditor : Help::MultipleModify;
}

// The order of the tests matters: a mixed selection is caught by its type, then several entries of
// one kind by the draft, and only then is a single entry told as new or stored.
QString TitleOf(const EntryDraft& draft)
{
    const MNEntry& entry = draft.Entry();
    const bool isAddress = entry.Record().IsAddress();
    if (entry.Type() == EntryType::Multiple)
        return LoadString(Str::ModifyMixedTitle);
    if (draft.IsMultiple())
        return LoadString(isAddress ? Str::ModifyAddressesTitle : Str::ModifyCallsTitle);

    const QString kind = LoadString(isAddress ? Str::AddressEditorTitle : Str::CallEditorTitle);
    if (draft.IsNew())
        return FormatString(Str::AddingEntryTitle, kind);
    const bool namesOwner = entry.Database().IsNetworked();
    return kind + u' ' + (namesOwner ? FormatString(Str::CreatedByTitle, entry.GetOwnerText()) : QString());
}

} // namespace

MNEntryModify* MNEntryModify::AddEntry(EntryType type, MNEntryModify* parentEditor)
{
    // A type that can't be edited is explained to the user, while a database that takes no new
    // entries just yields null.
    if (type != EntryType::Address && type != EntryType::PhoneCall) {
        RVErrorRecord::ShowMessage(Str::EntryTypeNotEditable, Box::Information);
        return nullptr;
    }
    if (!CurrentDatabase().CanAddEntries())
        return nullptr;
    auto* editor = new MNEntryModify(EntryDraft::ForNewEntry(CurrentDatabase(), type), parentEditor);
    editor->BringupDialogBox();
    return editor;
}

MNEntryModify* MNEntryModify::ModifyEntry(EntryId id)
{
    // Without a draft no editor is made, so nothing has been registered or shown when null is
    // returned.
    std::optional<EntryDraft> draft = EntryDraft::SetupEntry(CurrentDatabase(), id);
    if (!draft)
        return nullptr;
    auto* editor = new MNEntryModify(std::move(*draft), nullptr);
    editor->BringupDialogBox();
    return editor;
}

void MNEntryModify::ModifySelection()
{
    // The editor is a temporary that lives until Execute returns. Its destructor then unlocks the
    // entries and applies what is pending. It never passes through BringupDialogBox, so it is not
    // listed among the workspace's open editors.
    if (CurrentDatabase().CanAddEntries())
        MNEntryModify(EntryDraft::ForSelection(CurrentDatabase(), CurrentSelection()), nullptr).Execute();
}

// The base class is initialised first, so the template and the help topic are read from the draft
// before it is moved into mDraft. Reading them from the parameter any later would find it moved
// from.
MNEntryModify::MNEntryModify(EntryDraft draft, MNEntryModify* parentEditor)
    : MNMergeDialog(Workspace::Current().Frame().MainWindow(), DetermineDialogResourceID(draft.Entry().Type()),
                    HelpContextOf(draft)),
      mDraft(std::move(draft)),
      mParentEditor(parentEditor)
{
    // Parent and child know each other only through QPointer, so either window may close first.
    // FinishWithEntry uses this list to hand the parent's id to children that are still open.
    if (parentEditor)
        parentEditor->mChildEditors.emplace_back(this);
    SetupControls();
}

// The page and the parts were made with a reference to this editor, so they go before its entry is
// finished with. The frame is refreshed last, after pending links and deletions have been carried
// out.
MNEntryModify::~MNEntryModify()
{
    mPage.reset();
    mParts.clear();
    FinishWithEntry();
    Workspace::Current().Frame().Refresh();
}

// The editor is registered before it is created, and QDialog::finished takes it off the list
// however the dialog is closed. The position is worked out before Create, while this window is
// still hidden.
void MNEntryModify::BringupDialogBox()
{
    Workspace::Current().Editors().AddEditor(*this);
    connect(this, &QDialog::finished, this, [this] { Workspace::Current().Editors().EditorClosed(*this); });
    StepAsideFromOtherEditors();
    Create();
}

// Centred like the others, it would cover the one that was opened last.
void MNEntryModify::StepAsideFromOtherEditors()
{
    constexpr QPoint kStep{28, 28};
    const QWidget* latest = nullptr;
    // This editor is among the children too, but it is not visible yet and so can't be taken for
    // the latest one. Children stand in the order they were added, so the last match is the newest
    // window.
    for (const QObject* sibling : parent() ? parent()->children() : QObjectList()) {
        if (const auto* editor = dynamic_cast<const MNEntryModify*>(sibling); editor && editor->isVisible())
            latest = editor;
    }
    if (!latest)
        return;
    // This window has no frame of its own to measure yet, so the larger of its size hint and the
    // other's framed size is assumed, for width and height separately. A latest editor at (100,
    // 80) gives a place at (128, 108).
    const QRect place(latest->geometry().topLeft() + kStep, sizeHint().expandedTo(latest->frameSize()));
    // A place that would leave the screen is not taken, and the window stays where it would have
    // opened. With 1040 pixels of height, a latest editor at y = 580 and a height of 439, the
    // lower edge would come to 608 + 439 = 1047, so there is no move.
    if (latest->screen()->availableGeometry().contains(place))
        move(place.topLeft());
}

// Runs once, from the constructor; values are filled in later by initializeFields, which may run
// again for another entry. The order of mParts is the order of filling, reading back and
// validating, so a part added here also takes its place in which error is reported first.
void MNEntryModify::SetupControls()
{
    if (Entry().Type() == EntryType::PhoneCall) {
        auto call = std::make_unique<CallBlock>(*this);
        // The plain pointer has to be taken before the move, which leaves `call` empty. mParts
        // owns the block, so mCallBlock is valid only as long as mParts holds it.
        mCallBlock = call.get();
        mParts.push_back(std::move(call));
    }
    mParts.push_back(std::make_unique<DateBlock>(*this));
    mParts.push_back(std::make_unique<AssignmentBlock>(*this));
    if (Entry().Type() == EntryType::Address)
        mParts.push_back(std::make_unique<NameBlock>(*this));
    // The template decides here, not the entry type: a block is made only if its control is in the
    // dialog.
    if (FindControl(ElapsedTimeInput))
        mParts.push_back(std::make_unique<ElapsedTimeBlock>(*this));
    if (FindControl(KeypadNumber))
        mParts.push_back(std::make_unique<KeypadBlock>(*this));

    if (auto* tabs = FindControl<MNDlgTabsControl>(Tabs)) {
        EntryTabRecords records = GetEntryTabRecords(Entry().Type());
        tabs->Initialize(std::move(records.tabs), records.rows, records.columns);
        connect(tabs, &TabStrip::TabChosen, this, &MNEntryModify::CmHandleTabControl);
    }

    OnCommand(AddAnother, [this] { CmHandleAddAnotherBtn(); });
    OnCommand(Duplicate, [this] { CmHandleDuplicateBtn(); });
    OnCommand(Delete, [this] { CmHandleDeleteCurrentBtn(); });
    OnCommand(CopyToClipboard, [this] { CmHandleCopyToClipboardBtn(); });
    OnCommand(Customize, [this] { CmHandleCustomize(); });
}

void MNEntryModify::SetupWindow()
{
    initializeFields();
}

// Runs when the window is set up and again each time SaveAndContinue puts another entry into the
// same window. Whatever depends on the entry must therefore be set here in full, not just switched
// on.
void MNEntryModify::initializeFields()
{
    // The list shown is separate from the record's. Changes to it reach the entry only when
    // ReadBack writes them there.
    mAttachments = MNAttachmentListUI(Entry().Record().attachments);
    setWindowTitle(TitleOf(mDraft));
    setAcceptDrops(MayModify() && !mDraft.IsMultiple());
    SetupButtons();
    // What a read-only entry greyed is given back before the parts grey what they need to, and greyed again after
    // they have enabled the rest.
    QWidget& upperPart = Control(UpperPart);
    ShowReadOnly(upperPart, false);
    for (const auto& part : mParts)
        part->Fill();
    ShowReadOnly(upperPart, !MayModify());

    // A single address opens on the page its user prefers. Several addresses and other types open
    // on their first tab, which for addresses is the work address. A mixed selection gets no page
    // at all.
    if (Entry().Type() == EntryType::Address && !mDraft.IsMultiple())
        ShowSection(ReadDefaultAddressSection(Entry().Database().User()));
    else if (Entry().Type() != EntryType::Multiple)
        ShowSection(SectionFromTab(Entry().Type(), 0));
    // Has to follow ShowSection, for the notes that may get the focus are on the page it creates.
    FocusFirstField();
}

// The format of an address may hide any field above the tabs.
void MNEntryModify::FocusFirstField()
{
    if (mDraft.IsMultiple()) {
        FocusControl(Date);
    } else if (Entry().Type() != EntryType::Address) {
        FocusControl(Notes);
    } else {
        constexpr std::array kFields{Last, First, Initial, Salutation, Nickname, Title, Company, Date};
        // isVisibleTo asks whether the field would show along with this window. isVisible would
        // answer false for every field as long as the window itself is hidden.
        const auto shown = std::ranges::find_if(kFields, [this](int id) { return Control(id).isVisibleTo(this); });
        FocusControl(shown != kFields.end() ? *shown : Tabs);
    }
}

// An entry that may not be modified is not saved, so nothing is to be typed or chosen in it that would be lost: its
// fields take no typing but can still be read and copied, and its choices and the buttons that write a field are
// greyed. Buttons that show something, dial or open another entry stay as they are, and the notes have their own
// read-only mode.
void MNEntryModify::ShowReadOnly(QWidget& area, bool readOnly)
{
    // Marks the widgets that were disabled here. Only these are enabled again, so a control that a
    // part has disabled for its own reasons stays disabled.
    static constexpr auto kGreyedProperty = "greyedAsReadOnly";
    const auto isWritingButton = [](const QWidget& widget) {
        const int id = ControlId(widget);
        // The rows of a list have consecutive ids: a first id of 500 with 4 rows covers 500 to
        // 503.
        const auto inRows = [id](int first, int rows) { return id >= first && id < first + rows; };
        return id == DateButton || id == TimeButton || id == Recurring || id == Alarm || id == Notice ||
               inRows(FirstPhoneDescription, kPhoneRows) || inRows(FirstDialCodeButton, kPhoneRows) ||
               inRows(FirstEmailDescription, kEmailRows);
    };
    for (QWidget* widget : area.findChildren<QWidget*>()) {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        // The edit inside a combo box is passed over, as the combo box is greyed as a whole.
        if (edit && !qobject_cast<QComboBox*>(edit->parentWidget())) {
            edit->setReadOnly(readOnly);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
            spin->setReadOnly(readOnly);
        } else if (qobject_cast<QComboBox*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                   qobject_cast<QRadioButton*>(widget) || isWritingButton(*widget)) {
            if (readOnly && widget->isEnabled()) {
                widget->setEnabled(false);
                widget->setProperty(kGreyedProperty, true);
            } else if (!readOnly && widget->property(kGreyedProperty).toBool()) {
                widget->setEnabled(true);
                // An invalid value removes the dynamic property, so the next read-only pass starts
                // without old marks.
                widget->setProperty(kGreyedProperty, {});
            }
        }
    }
}

void MNEntryModify::SetupButtons()
{
    const bool isSingle = !mDraft.IsMultiple();
    // Both buttons start a new entry in this window, so they need a database that takes one, even
    // if the present entry may not be modified.
    const bool mayAdd = isSingle && Entry().Database().CanAddEntries();
    EnableControl(AddAnother, mayAdd);
    EnableControl(Duplicate, mayAdd);
    EnableControl(Delete, mDraft.MayDelete());
    // What it sets for the entry would be lost with an entry that is not saved.
    EnableControl(Customize, isSingle && MayModify());
    EnableControl(Tabs, isSingle);
}

void MNEntryModify::StopTiming()
{
    if (mCallBlock)
        mCallBlock->StopTiming();
}

// Only the current page has to be read, as SetupChangeableArea reads each page back before it is
// replaced.
void MNEntryModify::ReadBack()
{
    for (const auto& part : mParts)
        part->ReadBack();
    if (mPage)
        mPage->ReadBack();
    Entry().Record().attachments = mAttachments.M_CreateAttachmentList();
}

// Does the saving as well as answering whether the window may close; SaveAndContinue calls it for
// that too. On false the window stays open with what was typed. A read-only entry skips validation
// and saving and always may close.
bool MNEntryModify::CanClose()
{
    // A field capitalises its text as it loses the focus.
    const QPointer<QWidget> focused = focusWidget();
    setFocus();
    // Also when nothing is to be saved, for Duplicate goes on with what is shown.
    ReadBack();

    if (MayModify()) {
        if (!ValidateFields())
            return false;
        if (!mDraft.Save()) {
            // The focus was taken away above, so a failed save gives it back, provided the widget
            // still exists. When validation fails, ValidateFields chooses the field instead.
            if (focused)
                focused->setFocus();
            return false;
        }
        RememberSalutation(Entry().Database().User(), Entry().Record().address.salutation);
        // Only after saving does a new entry have an id that the parent can link to. The parent
        // keeps it pending until it is finished with its own entry.
        if (mParentEditor)
            mParentEditor->addLinkRecord(Entry().Id());
    }
    CurrentSelection().ClearSelection();
    return true;
}

bool MNEntryModify::ValidateFields()
{
    if (Entry().Record().attachments.GetStoredSize() > MNAttachmentList::kMaxStoredSize) {
        RVErrorRecord::ShowMessage(Str::TooManyAttachments, Box::Information);
        // The page is brought up first, since the list can't take the focus while another page is
        // shown.
        SetupChangeableArea(EntryPageSection::Attachments);
        FocusControl(AttachmentList);
        return false;
    }
    for (const auto& part : mParts) {
        if (const std::optional<int> refused = part->Validate()) {
            // Zoomed notes hide the area above the tabs, where the refused field is, so it has to
            // be shown again before it gets the focus.
            SetZoomed(false);
            FocusControl(*refused);
            return false;
        }
    }
    return true;
}

// Editors that were opened from this one and are still open make the link themselves, once their entries exist.
void MNEntryModify::FinishWithEntry()
{
    // Stays kNoEntry if nothing was ever saved. Children then ignore it in PendingLinks::Link, and
    // Apply makes no links, though it still deletes.
    const EntryId id = mDraft.StoredId();
    Entry().Unlock();
    // Emptying the list lets the window go on with another entry without children of the last one.
    // If this entry is 12 and a child is later saved as 15, the child links 15 to 12.
    for (const QPointer<MNEntryModify>& child : std::exchange(mChildEditors, {})) {
        if (child) {
            child->addLinkRecord(id);
            // Without this the child would report its id to an editor that may hold a different
            // entry by then.
            child->mParentEditor.clear();
        }
    }
    mLinks.Apply(Entry().Database(), id);
}

// MNEntryModify: changing pages, zooming the notes, and files that are dropped on it.
#include "entry/EntryModify.h"
#include "entry/pages/AddressPage.h"
#include "entry/pages/AttachmentsTab.h"
#include "entry/pages/CustomFieldsPage.h"
#include "entry/pages/EmailPage.h"
#include "entry/pages/LinksPage.h"
#include "entry/pages/NotesPage.h"
#include "entry/pages/PhoneNumbersPage.h"
#include "res/Strings.h"
#include "res/ids/EntryEditor.h"
#include "ui/tabs/DialogTabs.h"

#include <QDropEvent>
#include <QLayout>
#include <QLineEdit>

#include <utility>

using namespace entry_editor;

namespace {

std::unique_ptr<EditorPart> MakePage(MNEntryModify& editor, EntryPageSection section)
{
    AddressFields& address = editor.Entry().Record().address;
    switch (section) {
    case EntryPageSection::Notes:
        return std::make_unique<NotesPage>(editor);
    case EntryPageSection::CustomFields:
        return std::make_unique<CustomFieldsPage>(editor);
    case EntryPageSection::WorkAddress:
        return std::make_unique<AddressPage>(editor, address.work, FirstWorkField);
    case EntryPageSection::HomeAddress:
        return std::make_unique<AddressPage>(editor, address.home, FirstHomeField);
    case EntryPageSection::PhoneNumbers:
        return std::make_unique<PhoneNumbersPage>(editor);
    case EntryPageSection::EmailAddresses:
        return std::make_unique<EmailPage>(editor);
    case EntryPageSection::Attachments:
        return std::make_unique<AttachmentsTab>(editor);
    case EntryPageSection::LinkedEntries:
    case EntryPageSection::PhoneCalls:
    case EntryPageSection::Meetings:
    case EntryPageSection::Tasks:
        return std::make_unique<LinksPage>(editor, section);
    case EntryPageSection::Conflicts:
        break;
    }
    return nullptr;
}

} // namespace

void MNEntryModify::CmHandleTabControl(int tab, TabChoice choice)
{
    const EntryPageSection section = SectionFromTab(Entry().Type(), tab);
    if (section != mSection)
        SetupChangeableArea(section);
    FocusControl(choice == TabChoice::Picked ? FirstControlOfSection(section) : Tabs);
}

void MNEntryModify::SetupChangeableArea(EntryPageSection section)
{
    // The field being typed in capitalises its text as it loses the focus.
    setFocus();
    SetZoomed(false);
    ReadBack();
    ShowSection(section);
}

void MNEntryModify::ShowSection(EntryPageSection section)
{
    RemovePage();
    auto& tabs = Control<TabStrip>(Tabs);
    tabs.SetCurTab(TabFromSection(Entry().Type(), section));
    if (!MergeControlsIntoDlg(PageArea, TemplateOfSection(Entry().Type(), section)))
        return;
    // A screen reader calls the page by its tab, as it calls the tab.
    Control(PageArea).setAccessibleName(WithoutMnemonic(tabs.Tab(tabs.GetCurTab()).caption));
    mSection = section;
    mPage = MakePage(*this, section);
    if (mPage)
        mPage->Fill();
    if (!MayModify())
        ShowReadOnly(Control(PageArea), true);

    // An edit would take the name of a dropped file as text.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        edit->setAcceptDrops(false);
}

void MNEntryModify::RemovePage()
{
    mPage.reset();
    mSection.reset();
    DestroyControlsInChangeableArea(PageArea);
}

void MNEntryModify::RefreshDialogControls()
{
    if (mPage)
        mPage->Refresh();
}

void MNEntryModify::CmHandleZoomButton()
{
    FocusControl(Notes);
    SetZoomed(!mIsZoomed);
}

void MNEntryModify::SetZoomed(bool zoomed)
{
    if (std::exchange(mIsZoomed, zoomed) == zoomed)
        return;
    // The window keeps its size, and the page takes the room of what is hidden.
    layout()->setSizeConstraint(zoomed ? QLayout::SetNoConstraint : QLayout::SetFixedSize);
    for (const int id : {UpperPart, Tabs, Customize})
        ShowControl(id, !zoomed);
}

void MNEntryModify::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DroppedFiles(*event->mimeData()).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }
}

// Never as a move, after which the source might remove the file that is now attached.
void MNEntryModify::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    const QStringList files = DroppedFiles(*event->mimeData());
    if (auto* page = dynamic_cast<AttachmentsTab*>(mPage.get()))
        page->Attach(files);
    else
        mAttachments.Attach(files);
}

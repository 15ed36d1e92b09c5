// A page that lists linked entries. It hosts the list, and opens the editors that the list asks for.
#pragma once

#include "entry/EditorPart.h"
#include "entry/links/LinkList.h"

#include <memory>

class LinksPage : public EditorPart, private LinkListHost
{
public:
    LinksPage(MNEntryModify& editor, EntryPageSection section);

    void Fill() override { mList->PopulateListBox(); }
    void Refresh() override { mList->PopulateListBox(); }

private:
    MNDialog& LinkDialogWindow() override { return mEditor; }
    const MNEntry& LinkSource() override;
    PendingLinks& LinkChanges() override { return mEditor.Links(); }
    void ModifyLinkedEntry(EntryId id) override;
    void AddLinkedEntry(EntryType type) override;
    void AddLinkedCall(const QString& party, const QString& number) override;

    std::unique_ptr<MNLinkCodeBase> mList;
};

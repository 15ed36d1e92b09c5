// The Notes page of the entry editor.
#pragma once

#include "entry/EditorPart.h"

class MNTextEditor;

class NotesPage : public EditorPart
{
public:
    explicit NotesPage(MNEntryModify& editor);

    void Fill() override;
    void ReadBack() override;

private:
    QString ShownText() const;
    void ShowFocus(bool focused);
    void Leave();

    MNTextEditor& mText;
};

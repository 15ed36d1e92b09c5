// The Notes page of the entry editor.
#pragma once

#include "entry/EditorPart.h"

// Handles one text control of the entry editor, held by reference so that the forward declaration
// here is enough, and filters events besides filling and reading back.
class MNTextEditor;

class NotesPage : public EditorPart
{
public:
    explicit NotesPage(MNEntryModify& editor);

    void Fill() override;
    void ReadBack() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString ShownText() const;
    bool ShowsUntouchedPlaceholder() const;
    void SelectUntouchedPlaceholder();
    void ShowFocus(bool focused);
    void Leave();

    MNTextEditor& mText;
};

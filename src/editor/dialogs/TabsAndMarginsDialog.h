// Tabs and Margins: the tab width and the wrap width of a note. It ends with OK only when one of them changed.
#pragma once

#include "editor/NoteMargins.h"
#include "rvos/Errors.h"
#include "ui/Dialog.h"

#include <optional>

class EditorTabsAndMarginsDialog : public MNDialog
{
    Q_OBJECT

public:
    /// `windowWidth`, in hundredths of an inch, is offered as the fixed width of a note that wraps at the window.
    EditorTabsAndMarginsDialog(QWidget* parent, NoteMargins margins, int windowWidth);

    NoteMargins Margins() const { return mMargins; }

    void CmOk() override;

protected:
    void SetupWindow() override;

private:
    void ShowWrapChoice();
    std::optional<int> ReadTabWidth();
    std::optional<int> ReadWrapWidth();
    std::nullopt_t Refuse(int field, StrId message, MessageStyle style);

    NoteMargins mMargins;
    int mCurrentWrapWidth;
};

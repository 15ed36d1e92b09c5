// Find Text: searches a note, again and again, until it is cancelled.
#pragma once

#include "editor/text/TextSearch.h"
#include "ui/Dialog.h"

#include <QString>

#include <functional>

class EditorFindTextDialog : public MNDialog
{
    Q_OBJECT

public:
    /// Searches as the settings say, and answers whether it found anything.
    using Search = std::function<bool(MatchAtCaret)>;

    /// The dialog keeps out of the way of `editor`.
    EditorFindTextDialog(QWidget& editor, SearchSettings& settings, Search search);

protected:
    void SetupWindow() override;

private:
    void CmFindNext();
    void FillSearchList();
    void ShowDirection();
    SearchDirection ChosenDirection() const;

    QWidget& mEditor;
    SearchSettings& mSettings;
    Search mSearch;
    QString mPreviousText;
};

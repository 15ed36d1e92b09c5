// Replace Text: asks what to replace in a note, and with what. On OK the answers are in the settings.
#pragma once

#include "editor/text/TextSearch.h"
#include "ui/Dialog.h"

class EditorReplaceTextDialog : public MNDialog
{
    Q_OBJECT

public:
    EditorReplaceTextDialog(QWidget* parent, SearchSettings& settings);

    void CmOk() override;

protected:
    void SetupWindow() override;

private:
    SearchSettings& mSettings;
};

// The built-in help: which page is the current one, and the window that shows it.
#pragma once

#include "res/Ids.h"

#include <QtGlobal>

/// The context that F1 and every Help button open.
HelpId CurrentHelpContext();
void SetCurrentHelpContext(HelpId context);

/// Makes a context the current one, and puts the previous one back at its end.
class HelpContextScope
{
public:
    explicit HelpContextScope(HelpId context) : mPrevious(CurrentHelpContext()) { SetCurrentHelpContext(context); }
    ~HelpContextScope() { SetCurrentHelpContext(mPrevious); }
    Q_DISABLE_COPY_MOVE(HelpContextScope)

private:
    HelpId mPrevious;
};

/// A context that no page claims opens the contents.
void ShowHelp(HelpId context);
void ShowHelpContents();
void ShowHelpSearch();
void CloseHelp();

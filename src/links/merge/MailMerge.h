// Starts the user's word processor on the data file that a mail merge has just written.
#pragma once

#include "rvos/Status.h"

#include <QString>
#include <QStringList>

/// It reads the settings anew for each question; one that is missing is empty.
class MNXMailMerge
{
public:
    static QString GetWPName();
    static QString GetWPPath();
    static QString GetWPOption();
    static QString GetWPMacro();

    /// Does not wait for the word processor. A failure is told to the user.
    static Status RunWP();
};

void RunWPMailMerge();

/// The macro switch as arguments. The first "p" after the switch letter stands for `macroFolder`, which stays within
/// its argument whatever it holds: "/M pMERGE.DOT" becomes "/M" and "<folder>MERGE.DOT".
QStringList ExpandMergeMacro(const QString& macro, const QString& macroFolder);

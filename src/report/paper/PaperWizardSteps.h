// The steps of the paper-handling test. Each ends with the id of the button that answers its question, or is cancelled.
#pragma once

#include "rvreport/ReportRecords.h"
#include "ui/Dialog.h"

class PaperTestStep : public MNDialog
{
protected:
    PaperTestStep(HelpId helpContext, QWidget* parent, DlgId templateId);

    /// Makes the buttons with these ids, and all between them, the answers.
    void EndWith(int first, int last);
    /// Offers those of the first pass's outcomes that the template has a button for.
    void OfferFirstPassSheets(PageFormat paper);
};

/// Sheet feed or continuous feed.
class MNOrient1Dlg : public PaperTestStep
{
public:
    explicit MNOrient1Dlg(QWidget* parent);

private:
    void CmHandleSetup();
    void CmHandlePrintTest();
};

/// The kind of paper, which it sets.
class MNOrient1aDlg : public PaperTestStep
{
public:
    MNOrient1aDlg(QWidget* parent, PageFormat& paper);
};

/// Whether the printer prints both sides by itself.
class MNOrient1bDlg : public PaperTestStep
{
public:
    explicit MNOrient1bDlg(QWidget* parent);
};

/// How plain paper came out of the first pass.
class MNOrient2aDlg : public PaperTestStep
{
public:
    explicit MNOrient2aDlg(QWidget* parent);
};

/// How punched or perforated paper came out of the first pass.
class MNOrient2bDlg : public PaperTestStep
{
public:
    MNOrient2bDlg(QWidget* parent, PageFormat paper);
};

/// Waits for the sheets to be reloaded.
class MNOrient3Dlg : public PaperTestStep
{
public:
    explicit MNOrient3Dlg(QWidget* parent);
};

/// How the sheets came out of the second pass.
class MNOrient4Dlg : public PaperTestStep
{
public:
    explicit MNOrient4Dlg(QWidget* parent);
};

/// What the second pass printed on the other side.
class MNOrient5Dlg : public PaperTestStep
{
public:
    explicit MNOrient5Dlg(QWidget* parent);
};

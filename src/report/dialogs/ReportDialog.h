// Printing Options: sets up one print run, or a mail merge, by editing its parameters in place. The fixed part chooses
// the style, the entries, the size and the font; the rest is the page of the chosen style.
//
// ReportDialog.cpp has the styles and the buttons, ReportDialogEntries.cpp the choice of the entries, and
// ReportDialogFields.cpp the way from the parameters to the controls and back.
#pragma once

#include "report/params/ReportParams.h"
#include "ui/MergeDialog.h"
#include "workspace/ListView.h"

#include <vector>

class RVAccessMgr;

class MNReportDlg : public MNMergeDialog
{
public:
    /// The result after Preview; after Print it is Ctl::Ok.
    static constexpr int kPreview = 0;

    /// `search` is the one that `params` was made with. A type that is not offered gives way to the first style.
    MNReportDlg(ReportType type, ReportParams& params, RVAccessMgr& search, PrintSettings& settings, QWidget* parent);

protected:
    void SetupWindow() override;
    bool CanClose() override;

private:
    void CmHandleStyleLB(int row);
    void setupChangeableAreas(const ReportDefinition& style);
    void readStyleSettings(ReportType type);
    void writeStyleSettings();
    void FillSizeList();
    void FillEnvelopeSizes();
    void FillNoteTextList();
    void SetupOptionGroup();

    void BindButtons();
    void CmHandlePageSizeLB();
    void setDefaultFontSize();
    void CmHandleFontButton();
    void displayFontInfo();
    void CmHandleColumnsBtn();
    void CmHandleMarginsBtn();
    void CmHandleCustomBtn();
    void CmHandleSaveSettings();
    void CmHandleWPTypeCB(int index);
    void CmPreview();
    void CmPrinterSetup();
    void CmPageHandlingHelp();

    void BindEntryControls();
    void BindDateField(int editId, int buttonId, un_date_time& date);
    void bringUpCalendar(un_date_time& date, int editId);
    void handleDateFromToEdit(int editId);
    void ChangeSearch(AccessType type);
    void CmHandleSearchType();
    void CmHandleSearchClear();
    void toggleSearchEntriesOptions(bool enable);
    void updateSearchOptions();
    void ShowEntries();
    void CollectEntries();
    void CollectDates();

    void setFields();
    void ShowBookFields();
    void ShowPanelFields();
    void ShowListFields();
    void ShowWordProcessor();
    void CollectBookFields();
    void CollectPanelFields();
    void CollectListFields();
    void CollectFixedOptions();
    void CollectWordProcessor();

    ReportParams& mParams;
    RVAccessMgr& mSearch;
    PrintSettings& mSettings;
    std::vector<const ReportDefinition*> mStyles;
    un_date_time mWorkingDate;
    bool mHasCollected = false; ///< from then on, choosing a page size leaves the font's size alone
};

// The exports of the report library. The program binds them by name at run time (report/ReportLibrary.h).
//
// A job runs STARTVIEWPASS, then a FORMAT call or the page calls, REARRANGEPAGES, DOPRINTJOB and STOPVIEWPASS.
// One job is open at a time; the calls that name no job mean that one. The library shows its own failures.
#pragma once

#include "res/Ids.h"
#include "rvreport/ReportRecords.h"

#include <QtGlobal>

#include <initializer_list>

class QPainter;

extern "C" {

Q_DECL_EXPORT extern ReportSharedData RVSHAREDDATA;

/// Asks for the output file when `printToFile` is set; false when the user cancels.
Q_DECL_EXPORT bool GETPRINTTOFILE(QWidget* parent, bool printToFile, TitleBlock& title);
/// Null when no job could be opened.
Q_DECL_EXPORT ReportJob* STARTVIEWPASS(const PrintJobBlock& block, const ReportPageData& data);
Q_DECL_EXPORT void REARRANGEPAGES(ReportJob* job);
Q_DECL_EXPORT JobResult DOPRINTJOB(QWidget* parent, ReportJob* job);
Q_DECL_EXPORT void STOPVIEWPASS(ReportJob* job);

/// The progress text; `format` has a place for the number.
Q_DECL_EXPORT void PRSETSTATUSMESSAGE(StrId format, int number);
/// Keeps the progress window alive; false once the user has cancelled.
Q_DECL_EXPORT bool PRFORMATABORTPROC();
/// Whether the user left the last job or its preview without printing.
Q_DECL_EXPORT bool PRDIDUSERCANCEL();

/// Books, labels, cards and envelopes: the library lays out the items that the callback hands it.
Q_DECL_EXPORT JobResult FORMATADDRESSBOOK(const FormatBlock& block);
Q_DECL_EXPORT JobResult FORMATENVELOPE(const FormatBlock& block);
Q_DECL_EXPORT JobResult FORMATLABELROTARY(const FormatBlock& block);
Q_DECL_EXPORT bool FORMATITEM(FormatArgs* args, const ReportItem& item);
/// Leaves a panel empty. Panels are numbered from 1, row by row and on over the following sheets.
Q_DECL_EXPORT void SETPAGEDATA(ReportJob* job, int panel);
/// The number of the panel, or of a book's page, that took the last item.
Q_DECL_EXPORT int GETPANELID(const FormatArgs* args);

/// List reports: the program lays out the pages itself.
Q_DECL_EXPORT void MAKEFORMX(ReportJob* job);
Q_DECL_EXPORT const PageSetup* GETPAGESETUP(ReportJob* job);
Q_DECL_EXPORT const LayoutContext* GETDCFROMVIEW(ReportJob* job);
Q_DECL_EXPORT const JobFont* GETFONT(ReportJob* job, FontIndex index);
Q_DECL_EXPORT void PRSETFONT(const JobFont* font);
Q_DECL_EXPORT int WIDTHOFTEXT(QStringView text);
Q_DECL_EXPORT ReportPage* STARTAPAGE(ReportJob* job);
/// Between pages `page` is null, and only a change of font has an effect.
Q_DECL_EXPORT void ADDBYTES(ReportJob* job, ReportPage* page, const PageRecord& record);
Q_DECL_EXPORT void COMPLETEAPAGE(ReportJob* job, ReportPage* page);

/// The paper-handling test. `landscapeAngle` is the printer's capability of that name.
Q_DECL_EXPORT void GENERATETESTPASS(const PrintJobBlock& block, int pass);
Q_DECL_EXPORT PaperPicture GETPAPERORIENTATION(const PaperHandling& handling, PrintPass pass, PageFormat paper,
                                               int landscapeAngle);
Q_DECL_EXPORT void GETPAPERHANDLINGINSTRUCTIONS(PaperPicture picture, PageFormat paper, QString& text);
Q_DECL_EXPORT void REPORTPRINTPAPERHANDLINGINSTRUCTIONS(const PrintJobBlock& block, const PaperHandling& handling,
                                                        PageFormat paper, int landscapeAngle, const QString& title);

/// Pictures on the caller's painter, whose coordinates must span the sheet. DRAWTESTPAGE draws over DRAWPAPER.
Q_DECL_EXPORT void PRSTARTPREVIEW(QPainter* painter);
Q_DECL_EXPORT void DRAWPAPER(QSize sheet, PageFormat paper, PaperPicture picture);
Q_DECL_EXPORT void DRAWTESTPAGE(int pass, int sheet);
Q_DECL_EXPORT void PRENDPREVIEW();

/// Joins texts; the result is given back with RVFREE.
Q_DECL_EXPORT QString* COPYSTRINGS(std::initializer_list<QStringView> parts);
Q_DECL_EXPORT void RVFREE(QString* text);
}

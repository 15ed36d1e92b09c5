// The list reports: entries as rows of columns under page headings, each with its text below its row. The report lays
// its pages out itself, in thousandths of an inch, and sends them to the library as page records.
#pragma once

#include "report/Report.h"
#include "report/generators/ListColumns.h"

class MNListReport final : public MNReport
{
public:
    explicit MNListReport(const ReportRun& run) : MNReport(run) {}
    JobResult GenerateReport() override;

private:
    bool FormatPanelData(FormatArgs*, FormatArgs*, FormatArgs*) override { return true; }

    bool PrepareLayout();
    JobResult FormatEntries(ReadParts parts);
    /// False when there is nothing that the further entries could be printed with.
    bool FormatEntry(const MNEntry& entry, ReadParts parts);
    bool PrintMergedLetter(const MNEntry& entry);
    void PrintAddressBlock(const MNEntry& entry);

    void entryHeader(const MNEntry& entry);
    void formatAndPrintData(const ReportColumn& column, QString text);
    void outputText(const QString& text, int tabWidth);
    void PrintTextLine(const QString& text, int indent, int tabWidth);
    void showTotal();

    void SetupLayout();
    void pageHeading();
    void PrintColumnHeadings();
    void pageFooting();
    /// Starts a new page unless `height` fits above the footer.
    void NeedRoom(int height);
    void justifyText(const QString& text, int top, Justification justification);

    void RVStartPage();
    void RVEndPage();
    void RVExtTextOut(QPoint at, const QString& text, const QRect& clip = {});
    void RVSetTextAlign(Justification alignment);
    void Add(const PageRecord& record);
    void RVSelectFont(FontIndex font);
    void DrawThinBlackLine();

    int TextBottom() const { return mText.top() + mText.height(); }
    QRect LineBox(int top) const { return {mText.left(), top, mText.width(), mLineHeight}; }

    const LayoutContext* mLayout = nullptr;
    int mLineHeight = 0;
    int mHeadingLineHeight = 0;
    ListColumns mColumns;
    bool mWantsTexts = false;

    ReportPage* mPage = nullptr;
    int mPageNumber = 0;
    QRect mText;      ///< the page within its margins
    int mTextTop = 0; ///< just below the page's heading
    int mCurrentY = 0;
    qint64 mAmountTotal = 0;
};

// Labels, rotary cards and envelopes: one item in each panel of the sheet.
#pragma once

#include "rvreport/layout/PanelGrid.h"
#include "rvreport/sheets/Document.h"

#include <set>

class PanelFormatter final : public ReportFormatter
{
public:
    PanelFormatter(Document& document, const ReportPageData& data, const PageSetup& setup, std::set<int> emptyPanels);

    /// False when no panel of the form lies on the sheet.
    bool HasRoom() const { return !mGrid.panels.empty(); }

    void Add(const ReportItem& item) override;
    int PanelNumber() const override { return mNumber; }

private:
    QRect NextPanel();
    QRect TextBox(const QRect& panel) const;
    void SetLabel(const ReportItem& item, const QRect& panel);
    void SetCard(const ReportItem& item, const QRect& panel);
    void SetEnvelope(const ReportItem& item, const QRect& panel);

    /// Sets the lines as large as they fit, up to `percent` of the report font; gives the height that they take.
    int SetFitted(const QStringList& lines, const QRect& box, int percent = 100);
    int SetLines(const QStringList& lines, const QRect& box, const JobFont& font);
    int SmallestPercent() const;

    Document& mDocument;
    const ReportPageData& mData;
    const PanelGrid mGrid;
    const QMargins mMargins;
    const std::set<int> mEmptyPanels;

    ReportPage* mPage = nullptr;
    int mSheet = 0;
    size_t mNext = 0;
    int mNumber = 0;
};

// The pages of the address book and the phone book: entries in columns, in sections, under a running head.
#pragma once

#include "rvreport/layout/BookEntry.h"
#include "rvreport/sheets/Document.h"

class BookFormatter final : public ReportFormatter
{
public:
    BookFormatter(Document& document, const ReportPageData& data);

    /// False when the margins and the font leave no room for an entry.
    bool HasRoom() const;

    void Add(const ReportItem& item) override;
    void Finish() override;
    int PanelNumber() const override { return mDocument.PageCount(); }

private:
    void StartPage();
    void FinishPage();
    void NextColumn();
    void StartSection(const QString& section, int firstEntryHeight);
    void Place(BookRows rows, const QString& guideWord);
    void AddRunningLine(const QString& text, Justification justification, int top);
    void AddGuideWords(const QString& header);

    int ColumnLeft() const { return mText.left() + mColumn * (mColumnWidth + mColumnGap); }
    int RoomLeft() const { return mColumnBottom - mY; }
    bool AtColumnTop() const { return mY == mColumnTop; }

    Document& mDocument;
    const ReportPageData& mData;
    const LayoutOptions& mOptions;
    const JobFont& mBodyFont;
    const JobFont& mRunningFont;
    const JobFont& mSectionFont;
    const bool mIsPhoneBook;

    QSize mPageSize;
    QMargins mMargins; ///< of a page that is bound at its left
    int mColumnCount;
    int mColumnWidth;
    int mColumnGap;
    int mColumnTop;
    int mColumnBottom;
    int mPadding; ///< between an entry and its box
    int mSpacing; ///< between entries

    ReportPage* mPage = nullptr;
    QRect mText;
    int mColumn = 0;
    int mY = 0;
    QString mSection;
    QString mFirstWord;
    QString mLastWord;
};

/*
 * Flows the entries of a book down columns and over pages. The constructor fixes the column
 * geometry once, and HasRoom tells whether it is usable. Add has the entry set as rows, chooses
 * where it starts and lets Place write it at mY, splitting it if necessary. A null mPage means
 * that no page is open. The running head is written when a page is left, because the last guide
 * word is known only then, so Finish must follow the last Add.
 */
#include "rvreport/layout/BookFormatter.h"

#include <algorithm>

namespace {

constexpr int kRunningPercent = 85;
constexpr int kSectionPercent = 170;
constexpr int kSectionRule = 14;

// In ems of the report font.
constexpr int kAddressColumn = 20;
// The width that a column should have at least. It decides how many columns there are, and they
// then share the full width.
constexpr int kPhoneColumn = 23;
constexpr int kNarrowestColumn = 6;

constexpr int kMostColumns = 3;
constexpr int kWidePage = 8000;
constexpr int kWidePageMargin = 500;

} // namespace

// The document, the data and its options are kept by reference, so they must outlive the
// formatter.
BookFormatter::BookFormatter(Document& document, const ReportPageData& data)
    : mDocument(document),
      mData(data),
      mOptions(*data.options),
      mBodyFont(document.Fonts().Get()),
      mRunningFont(document.Fonts().Get(Emphasis::None, kRunningPercent)),
      mSectionFont(document.Fonts().Get(Emphasis::Bold, kSectionPercent)),
      mIsPhoneBook(data.type == ReportType::PhoneBook)
{
    const Imposition imposition = Imposition::Of(PageFormat(mOptions.pageSize));
    document.SetImposition(imposition);
    mPageSize = imposition.page;

    const int outerMargin = mPageSize.width() >= kWidePage ? kWidePageMargin : 0;
    // The | operator of QMargins takes the larger value for each side, so the user's margins hold
    // unless binding or a wide page demands more.
    mMargins = mOptions.margins | QMargins(imposition.bindingMargin, 0, outerMargin, 0);

    const int em = mBodyFont.em;
    const int width = mPageSize.width() - mMargins.left() - mMargins.right();
    mColumnGap = em * 2;
    const int wanted = em * (mIsPhoneBook ? kPhoneColumn : kAddressColumn);
    // The gap is added to both sides of the division because n columns have n - 1 gaps. With a
    // width of 7500 and an em of 139, an address book gets 7778 / 3058 = 2 columns, each 7778 / 2
    // - 278 = 3611 wide.
    mColumnCount = std::clamp((width + mColumnGap) / (wanted + mColumnGap), 1, kMostColumns);
    mColumnWidth = (width + mColumnGap) / mColumnCount - mColumnGap;

    mColumnTop = mMargins.top() + mRunningFont.lineHeight + em;
    mColumnBottom = mPageSize.height() - mMargins.bottom() - mRunningFont.lineHeight - em / 2;
    mPadding = mOptions.drawBox ? em * 2 / 5 : 0;
    mSpacing = mIsPhoneBook ? em * 2 / 5 : mOptions.drawBox ? em / 2 : em * 4 / 5;
}

// Also false when the margins exceed the page, since the width or height is then negative.
bool BookFormatter::HasRoom() const
{
    return mColumnWidth >= kNarrowestColumn * mBodyFont.em && mColumnBottom - mColumnTop >= 4 * mSectionFont.lineHeight;
}

void BookFormatter::Add(const ReportItem& item)
{
    const int width = mColumnWidth - 2 * mPadding;
    BookRows rows = (mIsPhoneBook ? SetPhoneEntry : SetAddressEntry)(item, mOptions, mDocument.Fonts(), width);

    // An entry is kept together, unless it would not fit a column of its own either.
    int needed = 2 * mPadding;
    for (const BookRow& row : rows)
        needed += row.height;
    // Asking for three lines lets an oversized entry start in the current column, and Place
    // carries the rest over.
    if (needed > mColumnBottom - mColumnTop)
        needed = 2 * mPadding + 3 * mBodyFont.lineHeight;

    // The first entry comes here with no page open, and StartSection opens one. At the top of a
    // column an entry stays put, as moving on would leave the column blank.
    if (const QString section = SectionOf(item, mOptions.sortBy); !mPage || section != mSection)
        StartSection(section, needed);
    else if (needed > RoomLeft() && !AtColumnTop())
        NextColumn();
    Place(std::move(rows), GuideWord(item, mOptions.sortBy));
}

// Does nothing without an open page, so StartPage can call it for the first page too.
void BookFormatter::Finish()
{
    if (mPage)
        FinishPage();
}

// Takes the height of the first entry so that a heading does not stay behind alone at the foot of
// a column.
void BookFormatter::StartSection(const QString& section, int firstEntryHeight)
{
    const int spaceAbove = mBodyFont.em / 2;
    const int height = mSectionFont.lineHeight + mBodyFont.em / 2;
    if (!mPage || mOptions.pageBreak)
        StartPage();
    else if (spaceAbove + height + firstEntryHeight > RoomLeft())
        NextColumn();
    else
        mY += spaceAbove;

    const QString heading = mSectionFont.Elide(section, mColumnWidth);
    const int ruleLeft = ColumnLeft() + mSectionFont.Width(heading) + mBodyFont.em / 2;
    const int baseline = mY + mSectionFont.ascent - kSectionRule / 2;
    mPage->AddText({ColumnLeft(), mY}, heading, mSectionFont);
    // The rule fills the rest of the column and is left out when the heading reaches its end.
    if (const int ruleRight = ColumnLeft() + mColumnWidth; ruleLeft < ruleRight)
        mPage->AddRule({ruleLeft, baseline, ruleRight, baseline}, kSectionRule);
    mY += height;
    mSection = section;
}

// Each round puts one piece of the entry into one column. The first row of a piece is placed
// without a test, so the loop advances even if a row is taller than a column. With 300 left,
// padding of 55 and rows of 167, one more row fits (222), but not a second with 133 left.
void BookFormatter::Place(BookRows rows, const QString& guideWord)
{
    for (auto row = rows.begin(); row != rows.end();) {
        if (row != rows.begin())
            NextColumn();
        const int top = mY;
        mY += mPadding;
        do {
            mPage->Append(std::move(row->content), {ColumnLeft() + mPadding, mY});
            mY += row->height;
        } while (++row != rows.end() && row->height + mPadding <= RoomLeft());
        mY += mPadding;
        if (mOptions.drawBox)
            mPage->AddFrame({ColumnLeft(), top, mColumnWidth, mY - top});

        // Noted for each piece, because StartPage clears both words and an entry that runs over
        // belongs to the next page as well.
        if (!guideWord.isEmpty()) {
            mLastWord = guideWord;
            if (mFirstWord.isEmpty())
                mFirstWord = guideWord;
        }
    }
    mY += mSpacing;
}

// Needs an open page. The line between columns is left out when entries have boxes.
void BookFormatter::NextColumn()
{
    if (mColumn + 1 == mColumnCount) {
        StartPage();
        return;
    }
    ++mColumn;
    mY = mColumnTop;
    if (!mOptions.drawBox) {
        const int x = ColumnLeft() - mColumnGap / 2;
        mPage->AddRule({x, mColumnTop, x, mColumnBottom}, ReportPage::kHairline / 2, Ink::Gray);
    }
}

void BookFormatter::StartPage()
{
    // The old page must be finished before the new one is added, since FinishPage takes its number
    // from the page count.
    Finish();
    mPage = &mDocument.AddPage();
    mText = QRect(QPoint(), mPageSize).marginsRemoved(mMargins);
    // Even pages are bound at the right, so the margins change places. With 750 at the left and
    // 500 at the right, the text of page 2 starts at 500.
    if (mOptions.doubleSided && mDocument.PageCount() % 2 == 0)
        mText.moveLeft(mMargins.right());
    mColumn = 0;
    mY = mColumnTop;
    mFirstWord.clear();
    mLastWord.clear();
}

void BookFormatter::FinishPage()
{
    const int number = mDocument.PageCount();
    // Keywords are expanded first because the guide words get the room that the final header
    // leaves.
    const QString header = mData.expandKeywords(mOptions.header, number);
    AddGuideWords(header);
    AddRunningLine(header, mOptions.headerJust, mText.top());
    const int ruleY = mText.top() + mRunningFont.lineHeight + mBodyFont.em / 6;
    mPage->AddRule({mText.left(), ruleY, mText.right(), ruleY});
    AddRunningLine(mData.expandKeywords(mOptions.footer, number), mOptions.footerJust,
                   mText.bottom() - mRunningFont.lineHeight);
    mPage = nullptr;
}

void BookFormatter::AddRunningLine(const QString& text, Justification justification, int top)
{
    const int x = justification == Justification::Left    ? mText.left()
                  : justification == Justification::Right ? mText.right()
                                                          : mText.center().x();
    mPage->AddText({x, top}, mRunningFont.Elide(text, mText.width()), mRunningFont, justification, Ink::Gray);
}

// The first and the last word of the page, in the room that the header leaves.
void BookFormatter::AddGuideWords(const QString& header)
{
    const JobFont& font = mDocument.Fonts().Get(Emphasis::Bold, kRunningPercent);
    // Beside a centered header only half of the remaining room lies on one side. A text 7500 wide
    // with a header of 2500 leaves 2500, less one em.
    int room = mText.width() - mRunningFont.Width(header);
    if (mOptions.headerJust == Justification::Centered && !header.isEmpty())
        room /= 2;
    room -= font.em;
    if (room < 4 * font.em)
        return;

    const QString words = font.Elide(mFirstWord == mLastWord ? mFirstWord : mFirstWord + " – " + mLastWord, room);
    if (mOptions.headerJust == Justification::Left && !header.isEmpty())
        mPage->AddText(mText.topRight(), words, font, Justification::Right);
    else
        mPage->AddText(mText.topLeft(), words, font);
}

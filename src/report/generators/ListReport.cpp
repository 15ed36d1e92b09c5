/*
 * Lays out the list reports page by page and sends them to the library as records. GenerateReport
 * opens the job, PrepareLayout measures the fonts and chooses the columns, and FormatEntries
 * prints what ListWalk yields: a row of cells for each entry, then its address block or text. The
 * printing methods share mCurrentY, the top of the next line, and mPage, which is null between
 * pages. NeedRoom may close a page and open another, which resets the position, margins, columns
 * and font, so it has to run before these are used.
 */
#include "report/generators/ListReport.h"

#include "editor/text/Characters.h"
#include "editor/text/PrintLayout.h"
#include "report/ReportLibrary.h"
#include "report/generators/ListWalk.h"
#include "report/generators/MergeLetter.h"
#include "res/ids/Printing.h"
#include "rvdb/format/NameFormat.h"
#include "rvdb/format/NumberFormat.h"
#include "rvdb/format/PhoneLines.h"
#include "rvos/Errors.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kFewestLines = 7; // title, header, headings, a row and the footer, with the space between them
constexpr int kFewestCharacters = 10;

// The entry's notes, after what introduces them in an entry of that type.
QString ComposeText(const EntryRecord& record, ReadParts parts)
{
    const bool whole = parts == ReadParts::All;
    QString notes = whole ? record.notes.text : record.notes.FirstLine();
    const QString& subject = record.other.subject;
    if (const QString party = record.IsPhoneCall() ? CallParty(record.call) : QString(); !party.isEmpty())
        return party + ": " + notes;
    // A summary of a message, or of an expense with a subject, is the subject alone; its notes are
    // left out.
    if (record.type == EntryType::Message || (record.type == EntryType::Expense && !subject.isEmpty()))
        return whole ? subject + "\n\n" + notes : subject;
    return notes;
}

// Indent markers do not print, so a line of nothing but markers and blanks counts as empty.
bool IsBlank(const QString& line)
{
    return QString(line).remove(kIndentMarker).trimmed().isEmpty();
}

} // namespace

JobResult MNListReport::GenerateReport()
{
    if (!StartViewPass(true))
        return JobResult::Failed;
    // A mail merge prints the letter's text instead of the entry's, so a summary is enough for it.
    // This is settled before PrepareLayout, which may still change amountOfText.
    const bool wholeNotes = mParams.Type() != ReportType::MailMerge && mParams.amountOfText > AmountOfText::Critical;
    if (PrepareLayout())
        return FinishJob(FormatEntries(wholeNotes ? ReadParts::All : ReadParts::Summary));
    RVErrorRecord::ShowMessage(Str::NoRoomOnPage);
    return FinishJob(JobResult::BackToOptions);
}

bool MNListReport::PrepareLayout()
{
    ReportExports().MAKEFORMX(mJob);
    mLayout = ReportExports().GETDCFROMVIEW(mJob);
    // Each height is that of the font selected just before it, so the order matters. The character
    // width is taken while the heading font is still selected.
    RVSelectFont(FontIndex::Body);
    mLineHeight = mLayout->LineHeight();
    RVSelectFont(FontIndex::Heading);
    mHeadingLineHeight = mLayout->LineHeight();
    const int charWidth = mLayout->AverageCharWidth();

    SetupLayout();
    if (mText.height() < kFewestLines * mLineHeight || mText.width() < kFewestCharacters * charWidth)
        return false;
    mColumns = ListColumns(mParams.columns, charWidth, mText.width());
    mWantsTexts = mParams.Type() != ReportType::AddressList || std::ranges::count(mParams.columns, FieldKind::Text) > 0;
    // With no columns there are no rows or column headings, and TextOnly makes entryHeader and
    // pageHeading leave them out.
    if (mColumns.All().empty())
        mParams.amountOfText = AmountOfText::TextOnly;
    return true;
}

JobResult MNListReport::FormatEntries(ReadParts parts)
{
    const bool onePerPage =
        mParams.amountOfText >= AmountOfText::FullOnePerPage || mParams.Type() == ReportType::MailMerge;
    ListWalk walk(mParams, parts);
    MNEntry entry(mDatabase);
    while (walk.Next(entry)) {
        if (!CountEntry())
            return JobResult::Failed;
        if (mPage && onePerPage)
            pageFooting();
        // A page is opened only for an entry, so a report without entries has neither pages nor a
        // total.
        if (!mPage)
            pageHeading();
        // Leaves the loop rather than the method, so that the page already open still gets its
        // footer.
        if (!FormatEntry(entry, parts))
            break;
    }
    if (!Check(walk.GetStatus()))
        return JobResult::Failed;
    if (mPage) {
        showTotal();
        pageFooting();
    }
    return JobResult::Done;
}

bool MNListReport::FormatEntry(const MNEntry& entry, ReadParts parts)
{
    const ReportType type = mParams.Type();
    if (type == ReportType::MailMerge)
        return PrintMergedLetter(entry);

    const EntryRecord& record = entry.Record();
    entryHeader(entry);
    mAmountTotal += record.other.amount;
    if (record.IsAddress() && (type == ReportType::Timeline || type == ReportType::GlobalList))
        PrintAddressBlock(entry);
    if (mWantsTexts)
        outputText(ComposeText(record, parts), record.notes.tabWidth);
    return true;
}

bool MNListReport::PrintMergedLetter(const MNEntry& entry)
{
    MNEntry letter(mDatabase);
    // The letter is read before the row is printed, so nothing of the entry is printed when there
    // is no letter.
    if (mParams.mergeLetter == kNoEntry || Failed(letter.Read(mParams.mergeLetter)))
        return false;
    entryHeader(entry);
    const EntryNotes& notes = letter.Record().notes;
    outputText(mergeEntry(entry.Record().address, mParams.whichAddress, notes.text), notes.tabWidth);
    return true;
}

void MNListReport::PrintAddressBlock(const MNEntry& entry)
{
    const AddressFields& address = entry.Record().address;
    // The brief form has the name alone in place of the addresses; the phone lines follow in both
    // forms.
    const bool brief = mParams.amountOfText == AmountOfText::Critical || mParams.amountOfText == AmountOfText::TextOnly;
    const QStringList lines = brief ? QStringList{RvdbFormatPersonName(address, NameOrder::FirstNameFirst)}
                                    : formatAddrBook(address, {.names = true, .work = true, .home = true});
    for (const QString& line : lines + RvdbFormatPhoneLines(entry)) {
        NeedRoom(mLineHeight);
        RVExtTextOut({mText.left(), mCurrentY}, line);
        mCurrentY += mLineHeight;
    }
    mCurrentY += mLineHeight;
}

void MNListReport::entryHeader(const MNEntry& entry)
{
    if (mParams.amountOfText == AmountOfText::TextOnly)
        return;
    // Held by reference, because a page break inside the row moves the columns and the remaining
    // lines need the new positions.
    const std::vector<ReportColumn>& columns = mColumns.All();
    std::vector<QStringList> cells;
    qsizetype lineCount = 0;
    for (const ReportColumn& column : columns) {
        cells.push_back(mColumns.CellLines(column.field, entry, mParams.Type()));
        lineCount = std::max(lineCount, cells.back().size());
    }

    // The gap and the first line ask for room together, so the first line is not parted from its
    // gap by a page break. At the top of a page the gap is dropped.
    NeedRoom(mLineHeight + mHeadingLineHeight);
    if (mCurrentY != mTextTop)
        mCurrentY += mLineHeight;
    // The tallest cell sets the number of lines: cells of 1, 3 and 2 lines take three, and value()
    // gives an empty string where a cell has run out.
    for (qsizetype line = 0; line < lineCount; ++line) {
        const int height = line == 0 ? mHeadingLineHeight : mLineHeight;
        NeedRoom(height);
        // Selected after NeedRoom, since a new page leaves the body font selected.
        RVSelectFont(line == 0 ? FontIndex::Heading : FontIndex::Body);
        for (size_t column = 0; column < columns.size(); ++column)
            formatAndPrintData(columns[column], cells[column].value(line));
        mCurrentY += height;
    }
    RVSelectFont(FontIndex::Body);
}

void MNListReport::formatAndPrintData(const ReportColumn& column, QString text)
{
    // Measures in the selected font, so the caller selects it first. Text that is too wide loses
    // characters from its end until it fits, possibly all of them.
    while (!text.isEmpty() && ReportExports().WIDTHOFTEXT(text) > column.width)
        text.truncate(PreviousCharacter(text, int(text.size())));
    if (!text.isEmpty())
        RVExtTextOut({column.left, mCurrentY}, text);
}

void MNListReport::outputText(const QString& text, int tabWidth)
{
    if (text.isEmpty())
        return;
    const PrintDevice device{[this](QStringView piece) { return mLayout->ExactWidth(piece); }, kMilsPerInch};
    PrintLayout layout = LayoutForPrint(device, text, tabWidth, mText.width());
    // The line ends that close a note would only widen the gap before the next entry.
    while (!layout.lines.empty() && IsBlank(layout.lines.back().text))
        layout.lines.pop_back();
    // Text that was only blank lines has none left here and gets no gap either.
    if (!layout.lines.empty())
        mCurrentY += mLineHeight;
    for (const PrintLine& line : layout.lines) {
        // Comes before the test for a blank line, because it may start the page on which that line
        // would be the first.
        NeedRoom(mLineHeight);
        if (IsBlank(line.text) && mCurrentY == mTextTop)
            continue; // a page does not open with an empty line
        PrintTextLine(line.text, line.x, layout.tabWidth);
        mCurrentY += mLineHeight;
    }
}

void MNListReport::PrintTextLine(const QString& text, int indent, int tabWidth)
{
    int x = indent;
    for (const QString& piece : QString(text).remove(kIndentMarker).split(kTab)) {
        RVExtTextOut({mText.left() + x, mCurrentY}, piece, LineBox(mCurrentY));
        x += ReportExports().WIDTHOFTEXT(piece);
        // Moves to the next tab stop, counted from the left edge of the text. With stops every
        // 500, a piece ending at 620 is followed by one at 1000, and one ending exactly at 500
        // also goes on at 1000. The tab width must not be zero.
        x += tabWidth - x % tabWidth;
    }
}

void MNListReport::showTotal()
{
    for (const ReportColumn& column : mColumns.All()) {
        if (column.field != FieldKind::Amount)
            continue;
        // The total needs a gap and a heading line above the footer's line. Otherwise it goes on a
        // new page, right below the headings and without the gap.
        if (mCurrentY + mLineHeight + mHeadingLineHeight < TextBottom() - mLineHeight) {
            mCurrentY += mLineHeight;
        } else {
            pageFooting();
            pageHeading();
        }
        RVSelectFont(FontIndex::Heading);
        formatAndPrintData(column, RvdbFormatAmount(mAmountTotal));
        RVSelectFont(FontIndex::Body);
        mCurrentY += mHeadingLineHeight;
    }
}

// Only the page's own margins change sides on the back of a sheet; the user's do not.
void MNListReport::SetupLayout()
{
    const PageSetup& setup = *ReportExports().GETPAGESETUP(mJob);
    QMargins least = setup.margins;
    if (mParams.doubleSided && mPageNumber % 2 == 0)
        least = {least.right(), least.top(), least.left(), least.bottom()};
    // The larger margin wins on each side: 250 from the page and 1000 from the user give 1000.
    mText = QRect(QPoint(), setup.pitch) - (least | mParams.margins);
}

void MNListReport::pageHeading()
{
    // Counted before RVStartPage, whose SetupLayout tells front from back by the number. The
    // position is set after it, because the text area may have moved.
    ++mPageNumber;
    RVStartPage();
    RVSelectFont(FontIndex::Body);
    mCurrentY = mText.top();

    if (mPageNumber == 1 && !mParams.title.isEmpty()) {
        justifyText(mParams.title, mCurrentY, mParams.titleJust);
        mCurrentY += mLineHeight;
    }
    if (!mParams.header.isEmpty()) {
        justifyText(mParams.header, mCurrentY, mParams.headerJust);
        mCurrentY += mLineHeight;
    }
    if (mParams.amountOfText != AmountOfText::TextOnly)
        PrintColumnHeadings();
    // While mCurrentY still equals this, the page has no entries on it; entryHeader and outputText
    // use that to suppress gaps and blank lines.
    mTextTop = mCurrentY;
}

void MNListReport::PrintColumnHeadings()
{
    // An eighth of the heading's height, but at least 2: a height of 160 gives 20 on either side
    // of each rule.
    const int spacing = std::max(mHeadingLineHeight / 8, 2);
    DrawThinBlackLine();
    mCurrentY += spacing;
    RVSelectFont(FontIndex::Heading);
    for (const ReportColumn& column : mColumns.All())
        RVExtTextOut({column.left, mCurrentY}, column.heading);
    RVSelectFont(FontIndex::Body);
    mCurrentY += mHeadingLineHeight + spacing;
    DrawThinBlackLine();
    mCurrentY += spacing;
}

void MNListReport::pageFooting()
{
    if (!mParams.footer.isEmpty()) {
        // A page break can come while the heading font is selected, so the footer selects its own.
        RVSelectFont(FontIndex::Body);
        justifyText(mParams.footer, TextBottom() - mLineHeight, mParams.footerJust);
    }
    RVEndPage();
}

void MNListReport::NeedRoom(int height)
{
    // The last line of the text area is kept for the footer, even when there is none. With the
    // bottom at 10000 and lines of 160, a line starting at 9679 still fits and one at 9680 opens a
    // new page.
    if (mCurrentY + height >= TextBottom() - mLineHeight) {
        pageFooting();
        pageHeading();
    }
}

void MNListReport::justifyText(const QString& text, int top, Justification justification)
{
    // The offset is the point the text is aligned to: the left edge, the right edge or the middle
    // of the text area.
    const int offset = justification == Justification::Left    ? 0
                       : justification == Justification::Right ? mText.width()
                                                               : mText.width() / 2;
    RVSetTextAlign(justification);
    RVExtTextOut({mText.left() + offset, top}, expandKeywords(text, mPageNumber), LineBox(top));
    // The other text is placed by its left edge, so the alignment is put back at once.
    RVSetTextAlign(Justification::Left);
}

void MNListReport::RVStartPage()
{
    mPage = ReportExports().STARTAPAGE(mJob);
    SetupLayout();
    // Has to follow SetupLayout, as the left margin can differ between the front and the back of a
    // sheet.
    mColumns.setColumnPositions(mText.left(), mText.width());
}

void MNListReport::RVEndPage()
{
    // Clears mPage as the page is handed over, which is how FormatEntries knows that no page is
    // open.
    ReportExports().COMPLETEAPAGE(mJob, std::exchange(mPage, nullptr));
}

void MNListReport::RVExtTextOut(QPoint at, const QString& text, const QRect& clip)
{
    Add(TextRecord{at, text, clip});
}

void MNListReport::RVSetTextAlign(Justification alignment)
{
    Add(AlignRecord{alignment});
}

void MNListReport::Add(const PageRecord& record)
{
    ReportExports().ADDBYTES(mJob, mPage, record);
}

void MNListReport::RVSelectFont(FontIndex font)
{
    // Selects the font for measuring as well as recording it on the page, so that widths and
    // printed text agree.
    ReportExports().PRSETFONT(ReportExports().GETFONT(mJob, font));
    Add(font);
}

void MNListReport::DrawThinBlackLine()
{
    Add(LineRecord{{mText.left(), mCurrentY}, {mText.left() + mText.width(), mCurrentY}});
}

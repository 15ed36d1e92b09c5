/*
 * Draws a row's fields in their order and works out the texts and flags they show. PaintFields
 * hands two things from field to field: the end of a stacked text, so that the next field can
 * close up to it, and the number of characters painted on the first line, so that the text below
 * goes on from there. What comes from the entry's record is fetched through canvas.Text and
 * canvas.Number.
 */
#include "views/rows/OutputEntryBase.h"

#include "platform/Colors.h"
#include "res/Strings.h"
#include "res/ids/Common.h"
#include "res/ids/Pictures.h"
#include "res/ids/Views.h"
#include "rvdb/Database.h"
#include "rvdb/format/NameFormat.h"
#include "rvdb/format/NumberFormat.h"
#include "rvos/Clock.h"
#include "ui/drawing/Gdi.h"
#include "views/rows/OutputEntry.h"

#include <QFontMetrics>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr QChar kIndentMark{0x7F};

constexpr std::array<std::pair<int, BmpId>, 5> kFlagPictures{{
    {RowFlag::Dated, Bmp::Calendar},
    {RowFlag::Recurring, Bmp::Recurring},
    {RowFlag::RecurringSchedule, Bmp::RecurringSchedule},
    {RowFlag::Alarm, Bmp::Alarm},
    {RowFlag::AdvanceNotice, Bmp::AdvanceNotice},
}};

QString TypeName(const MNEntry& entry)
{
    return RvdbEntryTypeName(entry.Type());
}

// A message shows its creation time even in the plain Date column, where other types show the
// record's own date.
un_date_time DateOf(const EntryRecord& record, ColumnId column)
{
    if (column == ColumnId::SecondDate)
        return record.other.until;
    if (column == ColumnId::ModifiedOn)
        return record.modified;
    return column == ColumnId::DateCreated || record.type == EntryType::Message ? record.created : record.date;
}

QString CreateTimeText(const MNEntry& entry)
{
    return entry.Database().FormatTime(entry.Record().created.Minutes());
}

QString OnListText(const MNEntry& entry)
{
    const un_date_time created = entry.Record().created;
    const std::int64_t minutes =
        created.HasDate() ? RvosGetMinuteNumber(RvosGetNow()) - RvosGetMinuteNumber(created) : 0;
    // Part days are dropped, so 36 hours count as 1 day. A creation time in the future counts as
    // 0.
    return RvdbFormatInterval(std::max<std::int64_t>(minutes / kMinutesPerDay, 0), IntervalUnit::Day);
}

QString AmountText(const MNEntry& entry)
{
    if (entry.Type() != EntryType::Expense)
        return {};
    const OtherFields& expense = entry.Record().other;
    return (expense.submitted ? "*" : "") + RvdbFormatAmount(expense.amount);
}

QString CallPrefix(const CallFields& call)
{
    // With both parts the prefix reads "party, phone: ". An empty part is dropped along with its
    // comma, and with neither there is no prefix.
    QStringList parts{call.party, RvdbFormatPhoneNumber(call.phone)};
    parts.removeAll(QString());
    return parts.isEmpty() ? QString() : parts.join(", ") + ": ";
}

// The whole words that fit. Where no line follows, the first word is taken even if it does not fit.
QString WordsThatFit(const QString& text, const QFontMetrics& metrics, int width, bool isOnlyLine)
{
    // The length of the whole words found to fit so far. In "call the bank" with room for "call
    // the" it ends as 8, and the space after it stays with the rest.
    qsizetype fitting = 0;
    for (qsizetype end = 1; end <= text.size(); ++end) {
        if (end < text.size() && text[end] != u' ')
            continue;
        // A text exactly as wide as the field counts as too wide. If not even the first word fits
        // and a line follows, nothing is taken and the whole text moves below.
        if (metrics.horizontalAdvance(text.left(end)) >= width)
            return text.left(fitting == 0 && isOnlyLine ? end : fitting);
        fitting = end;
    }
    return text;
}

} // namespace

int RowFlagsOf(const EntryRecord& record)
{
    // A finished task is no longer due and loses the calendar picture, but if it recurs, it still
    // shows that.
    const bool mayBeDue = record.type == EntryType::Address || record.type == EntryType::Note ||
                          (record.type == EntryType::Task && !record.finished);
    int flags = 0;
    if (record.IsRecurring())
        flags = record.type == EntryType::Schedule ? RowFlag::RecurringSchedule : RowFlag::Recurring;
    else if (mayBeDue && record.date.HasDate())
        flags = RowFlag::Dated;
    if (record.HasAlarm())
        flags |= RowFlag::Alarm;
    if (record.advanceNotice.IsSet())
        flags |= RowFlag::AdvanceNotice;
    return flags;
}

void MNOutputEntryBase::Paint(RowCanvas& canvas) const
{
    PaintFields(canvas, canvas.Row().fields);
}

void MNOutputEntryBase::PaintFields(RowCanvas& canvas, const std::vector<MNFieldLoc>& fields) const
{
    EndPosition previousEnd;
    int specialTextPainted = 0;
    for (MNFieldLoc field : fields) {
        // The exchange uses up the end, so that it moves this field and none after it. With an end
        // at 130 and characters 6 wide, the field starts at 136.
        if (const EndPosition end = std::exchange(previousEnd, std::nullopt))
            field.rect.setLeft(std::max(*end + canvas.CharWidth(), canvas.Row().rect.left()));
        if (field.background.isValid())
            canvas.Fill(field.rect, field.background);

        if (field.id == ColumnId::SpecialText1)
            specialTextPainted = PaintSpecialText1(canvas, field);
        else if (field.id == ColumnId::SpecialText2)
            PaintSpecialText2(canvas, field, specialTextPainted);
        else
            previousEnd = PaintField(canvas, field);
    }
    // Last, so that the hatching lies over the fields.
    fillUsedBlock(canvas);
}

// Cases that return a value can draw the next field closer; those that break leave it at its
// place, even when stacked. An id without a case draws nothing here.
MNOutputEntryBase::EndPosition MNOutputEntryBase::PaintField(RowCanvas& canvas, const MNFieldLoc& field) const
{
    switch (field.id) {
    case ColumnId::WhiteSpace:
        return PaintWhiteSpace(canvas, field);
    case ColumnId::TimeSeparator:
        return PaintTimeSeperator(canvas, field);
    case ColumnId::Date:
    case ColumnId::SecondDate:
    case ColumnId::ModifiedOn:
    case ColumnId::DateCreated:
        return PaintDate(canvas, field);
    case ColumnId::Who:
        return PaintWho(canvas, field);
    case ColumnId::Time:
        return PaintBeginTime(canvas, field);
    case ColumnId::Amount:
        return DrawField(canvas, field, canvas.Text(AmountText));
    case ColumnId::CreateTime:
        DrawField(canvas, field, canvas.Text(CreateTimeText));
        break;
    case ColumnId::OnList:
        DrawField(canvas, field, canvas.Text(OnListText));
        break;
    case ColumnId::Category:
        DrawField(canvas, field, canvas.Text(&MNEntry::GetCategoryText));
        break;
    case ColumnId::MailTo:
        DrawField(canvas, field, canvas.Text(&MNEntry::GetMailToText));
        break;
    case ColumnId::Owner:
        DrawField(canvas, field, canvas.Text(&MNEntry::GetOwnerText));
        break;
    case ColumnId::Text:
        PaintText(canvas, field);
        break;
    case ColumnId::Type:
        PaintType(canvas, field);
        break;
    case ColumnId::Priority:
        PaintPriority(canvas, field);
        break;
    case ColumnId::ElapsedTime:
    case ColumnId::Duration:
        PaintElapsedTime(canvas, field);
        break;
    case ColumnId::Incoming:
        PaintIncoming(canvas, field);
        break;
    case ColumnId::Status:
        PaintStatus(canvas, field);
        break;
    default:
        break;
    }
    return std::nullopt;
}

MNOutputEntryBase::EndPosition MNOutputEntryBase::DrawField(RowCanvas& canvas, const MNFieldLoc& field,
                                                            const QString& text)
{
    const int width = canvas.DrawLine(field, text, canvas.Style().body);
    if (!field.stacked)
        return std::nullopt;
    // An empty text ends one character before the field, which cancels the step that PaintFields
    // adds: at 100 with characters 6 wide, 94 is returned and the next field starts at 100.
    return field.rect.left() + (text.isEmpty() ? -canvas.CharWidth() : width);
}

MNOutputEntryBase::EndPosition MNOutputEntryBase::PaintWhiteSpace(const RowCanvas& canvas, const MNFieldLoc& field)
{
    if (!field.stacked)
        return std::nullopt;
    // PaintFields has put this gap one character behind the stacked text. Taking that back passes
    // the same end on to the next column: 136 becomes 130 again.
    return std::max(field.rect.left() - canvas.CharWidth(), canvas.Row().rect.left());
}

MNOutputEntryBase::EndPosition MNOutputEntryBase::PaintTimeSeperator(RowCanvas& canvas, const MNFieldLoc& field)
{
    MNFieldLoc gap = field;
    gap.rect.moveLeft(PaintWhiteSpace(canvas, field).value_or(field.rect.left()));
    const QString dash = canvas.Text([](const MNEntry& entry) {
        const EntryRecord& record = entry.Record();
        // The dash needs an end to lead to: a call of more than one minute, or an end date.
        // Otherwise a space takes its place.
        return record.call.minutes > 1 || record.other.until.HasDate() ? "-" : " ";
    });
    const EndPosition end = DrawField(canvas, gap, dash);
    if (!end)
        return std::nullopt;
    // Takes off the step that PaintFields will add, so that the next field touches the dash. If
    // the time ends at 130 and the dash is 4 wide, 134 - 6 = 128 is returned, and the next field
    // starts at 134.
    return std::max(*end - canvas.CharWidth(), canvas.Row().rect.left());
}

MNOutputEntryBase::EndPosition MNOutputEntryBase::PaintDate(RowCanvas& canvas, const MNFieldLoc& field)
{
    const QString date = canvas.Text([&field](const MNEntry& entry) {
        const DateStyle style = field.stacked ? DateStyle::WithoutYear : DateStyle::Plain;
        return entry.Database().FormatDate(DateOf(entry.Record(), field.id), style);
    });
    return DrawField(canvas, field, date);
}

MNOutputEntryBase::EndPosition MNOutputEntryBase::PaintWho(RowCanvas& canvas, const MNFieldLoc& field)
{
    const QString assignees = canvas.Text([&field](const MNEntry& entry) {
        QString who = entry.GetAssigneeText();
        if (!field.stacked)
            return who;
        return who.isEmpty() || who == LoadString(Str::RowNone) ? QString() : QString(u'(' + who + u')');
    });
    return DrawField(canvas, field, assignees);
}

MNOutputEntryBase::EndPosition MNOutputEntryBase::PaintBeginTime(RowCanvas& canvas, const MNFieldLoc& field) const
{
    // A stacked field is left empty, so that the next one takes its place.
    return DrawField(canvas, field, field.stacked ? QString() : LoadString(Str::RowNone));
}

void MNOutputEntryBase::PaintPriority(RowCanvas& canvas, const MNFieldLoc& field)
{
    if (field.background.isValid())
        canvas.Fill(field.rect, RVGdi::CreatePastelBrush(field.background));
}

void MNOutputEntryBase::PaintType(RowCanvas& canvas, const MNFieldLoc& field)
{
    const int width = canvas.DrawLine(field, canvas.Text(TypeName), canvas.Style().body);
    if (canvas.Style().flagsAfterType)
        paintBitmapFlags(canvas, field.rect.adjusted(width + kFlagGap, 0, 0, 0), RecordFlags(canvas));
}

// Italic marks a row whose entry may not be viewed, where tweakTextForPainting puts a notice in
// place of the text.
const QFont& MNOutputEntryBase::TextFont(const RowCanvas& canvas)
{
    return canvas.Row().entry.mayView ? canvas.Style().plain : canvas.Style().italic;
}

QString MNOutputEntryBase::FirstLineOf(const QString& text)
{
    // The cut to kMaxSummary comes last, so that removed marks do not use up its length.
    return text.section(u'\n', 0, 0).remove(kIndentMark).replace(u'\t', u' ').left(EntryNotes::kMaxSummary);
}

QString MNOutputEntryBase::tweakTextForPainting(const MNEntry& entry)
{
    const EntryRecord& record = entry.Record();
    // Comes before any use of the record's texts, so that neither a call's party nor a subject
    // shows without the right to view.
    if (!entry.CanView())
        return LoadString(Str::RowNoViewingRights);
    if (record.IsPhoneCall())
        return FirstLineOf(CallPrefix(record.call) + record.notes.text);
    // A message shows its subject even when that is empty; an expense without one falls back on
    // its notes.
    const bool hasSubject =
        record.type == EntryType::Message || (record.type == EntryType::Expense && !record.other.subject.isEmpty());
    return FirstLineOf(hasSubject ? record.other.subject : record.notes.text);
}

void MNOutputEntryBase::PaintText(RowCanvas& canvas, const MNFieldLoc& field)
{
    canvas.DrawWrapped(field, canvas.Text(tweakTextForPainting), TextFont(canvas));
}

int MNOutputEntryBase::PaintSpecialText1(RowCanvas& canvas, const MNFieldLoc& field) const
{
    MNFieldLoc line = field;
    // The bell starts 2 pixels left of the field. With characters 6 wide it takes 12 + 1 = 13, and
    // the text moves right by 13 + 2 = 15.
    const int bell =
        paintBitmapFlags(canvas, field.rect.translated(-kFlagGap, 0), RecordFlags(canvas) & RowFlag::Alarm);
    if (bell > 0)
        line.rect.adjust(bell + kFlagGap, 0, 0, 0);

    const QFont& font = TextFont(canvas);
    // A row lower than two lines has no second line to carry on in, so the first word is painted
    // here or nowhere.
    const bool isOnlyLine = canvas.Row().rect.height() < 2 * canvas.LineHeight();
    const QString words = canvas.Text([&](const MNEntry& entry) {
        return WordsThatFit(SpecialText(entry), QFontMetrics(font), line.rect.width(), isOnlyLine);
    });
    canvas.DrawLine(line, words, font);
    return static_cast<int>(words.size());
}

void MNOutputEntryBase::PaintSpecialText2(RowCanvas& canvas, const MNFieldLoc& field, int offset) const
{
    // The offset counts characters of the text that PaintSpecialText1 cut, so SpecialText must
    // give the same text both times. After "call the" an offset of 8 leaves " bank", and trimming
    // drops the space.
    const QString rest = canvas.Text([&](const MNEntry& entry) { return SpecialText(entry).mid(offset).trimmed(); });
    canvas.DrawWrapped(field, rest, TextFont(canvas));
}

int MNOutputEntryBase::RecordFlags(RowCanvas& canvas)
{
    return canvas.Number([](const MNEntry& entry) { return RowFlagsOf(entry.Record()); });
}

// A pixel apart. The width ends with that pixel, unless the advance notice, always the last, ends it.
int MNOutputEntryBase::paintBitmapFlags(RowCanvas& canvas, const QRect& line, int flags)
{
    // A cell is two average characters wide. With characters 6 wide, an alarm and an advance
    // notice take 12 + 1 + 12 = 25, and no flags take 0.
    QRect cell(line.left(), line.top(), 2 * canvas.CharWidth(), canvas.LineHeight());
    for (const auto& [flag, picture] : kFlagPictures) {
        if (flags & flag) {
            canvas.DrawPicture(cell, picture, line);
            cell.translate(cell.width() + (flag == RowFlag::AdvanceNotice ? 0 : 1), 0);
        }
    }
    return cell.left() - line.left();
}

void MNOutputEntryBase::fillUsedBlock(RowCanvas& canvas)
{
    if (canvas.Number(&MNOutputEntry::IsInUse))
        canvas.Fill(canvas.Row().rect, QBrush(Color::LightGray, Qt::VerPattern));
}

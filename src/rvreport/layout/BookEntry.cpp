/*
 * Turns one ReportItem into a list of rows, each measured from its own top left, so that the
 * caller can stack them and split an entry between any two. SetAddressEntry sends the fields
 * through an EntrySetter in printed order, and the order of those calls is the order on the page.
 * SetPhoneEntry fills its rows itself, because names and numbers may share them. GuideWord picks
 * the text that an entry is filed under, and SectionOf reduces that to a section heading, or takes
 * the month when sorting by date.
 */
#include "rvreport/layout/BookEntry.h"

#include "res/Strings.h"
#include "res/ids/Printing.h"
#include "rvos/Text.h"
#include "rvos/Wording.h"

#include <QLocale>

#include <algorithm>

namespace {

// Percentages of the report font's size, as FontSet::Get takes them. A 10 point font has an em of
// 139, and 105 percent of it gives 146.
constexpr int kNamePercent = 105;
constexpr int kCaptionPercent = 80;
constexpr int kNotePercent = 92;
constexpr QChar kIndentMarker{0x7F};

// In ems of the report font.
constexpr int kPhoneNumberEms = 9;
constexpr int kPhoneCaptionEms = 4;
constexpr int kNarrowestNameEms = 10;

// A single character gets a dot and a longer initial is printed as it stands. "Ann", "B" and "Lee"
// give "Ann B. Lee", or "Lee, Ann B." with the last name first.
QString PersonName(const ReportItem& item, bool lastNameFirst)
{
    const QString initial = item.initial.size() == 1 ? item.initial + u'.' : item.initial;
    const QString given = RvosJoinFilled({item.firstName, initial}, u" ");
    return lastNameFirst ? RvosJoinFilled({item.lastName, given}, u", ") : RvosJoinFilled({given, item.lastName}, u" ");
}

QStringList AddressLines(const ItemAddress& address)
{
    QStringList lines = address.street;
    lines << RvosCityLine(address.city, address.state, address.zip, u"  ") << address.country;
    // In Qt a null string equals an empty one, so this drops blank street lines as well as a
    // missing city line or country.
    lines.removeAll(QString());
    return lines;
}

// Empty text has no words and therefore fits any width, so a missing second name does not push the
// names above the numbers.
bool WordsFit(const JobFont& font, const QString& text, int width)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    return std::ranges::all_of(words, [&](const QString& word) { return font.Width(word) <= width; });
}

// Line feeds inside the note stay, because JobFont::Wrap starts a new line at them. A note of
// nothing but blanks ends up empty, and AddGroup then skips it.
QString PlainNote(const QString& note)
{
    return QString(note).remove(kIndentMarker).remove(u'\r').replace(u'\t', "    ").trimmed();
}

// Sets lines of text below each other, each with an optional caption in the gutter at its left.
class EntrySetter
{
public:
    EntrySetter(FontSet& fonts, int width) : mFonts(fonts), mWidth(width) {}

    // Moves the rows out, so it has to be the last call on a setter.
    BookRows TakeRows() { return std::move(mRows); }

    // The aside stands at the right end of the last line, or below it when there is no room.
    void AddName(const QString& name, const QString& aside)
    {
        const JobFont& font = mFonts.Get(Emphasis::Bold, kNamePercent);
        // Wrap returns one empty line for empty text, so a last line exists below even when the
        // name is empty.
        const QStringList lines = font.Wrap(name, mWidth);
        for (const QString& line : lines)
            NewRow(font).AddText({}, line, font);
        if (aside.isEmpty())
            return;

        const JobFont& small = mFonts.Get(Emphasis::Italic, kCaptionPercent);
        // The two texts need a gap of one em between them. Text is placed by its top, so the
        // smaller font is lowered by the difference of the ascents to share the name's baseline.
        if (font.Width(lines.last()) + font.em + small.Width(aside) <= mWidth) {
            mRows.back().content.AddText({mWidth, font.ascent - small.ascent}, aside, small, Justification::Right,
                                         Ink::Gray);
            return;
        }
        for (const QString& line : small.Wrap(aside, mWidth))
            NewRow(small).AddText({}, line, small, Justification::Left, Ink::Gray);
    }

    void AddLine(const QString& text, const JobFont& font)
    {
        // Without this test an empty text would still take up a blank row.
        if (!text.isEmpty()) {
            for (const QString& line : font.Wrap(text, mWidth))
                NewRow(font).AddText({}, line, font);
        }
    }

    // The texts start to the right of a gutter of four ems, or a third of the width if that is
    // less. With an em of 139 and a width of 2780 the gutter is 556 and captions end at 487. The
    // caption is written together with the first row, so a group whose texts are all empty leaves
    // nothing behind. The limit maxLines counts for each text by itself.
    void AddGroup(const QString& caption, const QStringList& texts, const JobFont& font,
                  qsizetype maxLines = JobFont::kAllLines)
    {
        const JobFont& small = mFonts.Get(Emphasis::None, kCaptionPercent);
        const int gutter = std::min(mFonts.Get().em * 4, mWidth / 3);
        const int captionRight = gutter - mFonts.Get().em / 2;
        const size_t first = mRows.size();
        for (const QString& text : texts) {
            if (text.isEmpty())
                continue;
            for (const QString& line : font.Wrap(text, mWidth - gutter, maxLines)) {
                ReportPage& row = NewRow(font);
                // True just for the first row of this group, whichever text it comes from.
                if (mRows.size() == first + 1) {
                    row.AddText({captionRight, font.ascent - small.ascent}, small.Elide(caption, captionRight), small,
                                Justification::Right, Ink::Gray);
                }
                row.AddText({gutter, 0}, line, font);
            }
        }
    }

private:
    // The reference holds until the next row is added, since the vector may then move its
    // elements.
    ReportPage& NewRow(const JobFont& font) { return mRows.emplace_back(BookRow{{}, font.lineHeight}).content; }

    FontSet& mFonts;
    int mWidth;
    BookRows mRows;
};

// The name that heads an entry, and the other one that follows it.
std::pair<QString, QString> Headline(const QString& person, const QString& organization, SortBy sortBy)
{
    // The organization leads if there is no person, or if the book is sorted by organization and
    // one is given. Either half of the result may be empty.
    if (person.isEmpty() || (sortBy == SortBy::Organization && !organization.isEmpty()))
        return {organization, person};
    return {person, organization};
}

} // namespace

BookRows SetAddressEntry(const ReportItem& item, const LayoutOptions& options, FontSet& fonts, int width)
{
    const JobFont& body = fonts.Get();
    const QString person = PersonName(item, options.lastNameFirst);
    const auto [name, otherName] = Headline(person, item.organization, options.sortBy);
    const bool personLeads = name == person;

    EntrySetter setter(fonts, width);
    // An entry that is no address is headed by its call text. The groups below are still tried,
    // and those without content add no rows.
    setter.AddName(item.isAddress ? name : item.callText, item.categories);
    // Under a person stands the title and then the organization. Under an organization stands the
    // person and then the title.
    setter.AddLine(personLeads ? RvosJoinFilled({item.title, otherName}, u", ")
                               : RvosJoinFilled({otherName, item.title}, u" – "),
                   fonts.Get(Emphasis::Italic));
    setter.AddGroup(LoadString(Str::BookWork), AddressLines(item.work), body);
    setter.AddGroup(LoadString(Str::BookHome), AddressLines(item.home), body);
    for (const ItemField& phone : item.phones)
        setter.AddGroup(phone.label, {phone.value}, body);
    setter.AddGroup(LoadString(Str::BookEmail), item.emails, body);
    // The C locale gives English month names whatever the user's settings are.
    if (options.sortBy == SortBy::DateDue && item.date.isValid())
        setter.AddGroup(LoadString(Str::BookDue), {QLocale::c().toString(item.date, u"MMMM d, yyyy")}, body);

    // These fields share one caption, so each carries its own label in the text.
    QStringList custom;
    for (const ItemField& field : item.customFields) {
        if (!field.value.isEmpty())
            custom << field.label + ": " + field.value;
    }
    setter.AddGroup(LoadString(Str::BookDetails), custom, body);

    // Zero leaves the note out and a positive value limits its lines, so 3 keeps the first three.
    // The negative values All and Critical both print the whole note here.
    if (options.degradation != Degradation::None) {
        setter.AddGroup(LoadString(Str::BookNote), {PlainNote(item.note)}, fonts.Get(Emphasis::None, kNotePercent),
                        options.degradation > 0 ? options.degradation : JobFont::kAllLines);
    }
    return setter.TakeRows();
}

// Sets names at the left, captions right-aligned in the middle and numbers at the right. With a
// width of 3600 and an em of 139 the numbers usually start at 2349, the captions end at 2280 and
// 1724 is left for names. A number 1700 wide moves the column to 1900 and leaves 1275, less than
// ten ems, so the names go above.
BookRows SetPhoneEntry(const ReportItem& item, const LayoutOptions& options, FontSet& fonts, int width)
{
    const JobFont& body = fonts.Get();
    const JobFont& bold = fonts.Get(Emphasis::Bold);
    const JobFont& italic = fonts.Get(Emphasis::Italic);
    const JobFont& small = fonts.Get(Emphasis::None, kCaptionPercent);
    const int usualNumbersLeft = std::max(width - body.em * kPhoneNumberEms, width * 11 / 20);
    const int captionWidth = std::min(body.em * kPhoneCaptionEms, usualNumbersLeft / 3);
    int widestNumber = 0;
    for (const ItemField& phone : item.phones)
        widestNumber = std::max(widestNumber, body.Width(phone.value));
    // A number that its column cannot hold moves the column left, as far as the captions leave room.
    const int numbersLeft = std::max(std::min(usualNumbersLeft, width - widestNumber), captionWidth + body.em);
    const int captionRight = numbersLeft - body.em / 2;

    auto [name, otherName] = Headline(PersonName(item, options.lastNameFirst), item.organization, options.sortBy);
    if (options.whichAddress != WhichAddress::Both)
        otherName.clear();
    if (!item.isAddress)
        name = item.callText;

    // On a narrow page the names stand above the numbers, as does a name that would be broken inside a word.
    const int besideWidth = captionRight - captionWidth;
    // Without phones the name has the full width. The second name is tested against half an em
    // less because it is indented by that much.
    const bool nameBeside =
        item.phones.empty() || (besideWidth >= body.em * kNarrowestNameEms && WordsFit(bold, name, besideWidth) &&
                                WordsFit(italic, otherName, besideWidth - body.em / 2));
    const int nameWidth = nameBeside && !item.phones.empty() ? besideWidth : width;

    BookRows rows;
    // Adds a row just when asked for the one after the last, so callers must advance one row at a
    // time. A returned reference holds until the next row is added.
    const auto rowAt = [&](size_t row) -> ReportPage& {
        if (row == rows.size())
            rows.push_back({{}, body.lineHeight});
        return rows[row].content;
    };

    size_t row = 0;
    const QStringList nameLines = bold.Wrap(name, nameWidth);
    for (const QString& line : nameLines)
        rowAt(row++).AddText({}, line, bold);
    if (!otherName.isEmpty()) {
        for (const QString& line : italic.Wrap(otherName, nameWidth - body.em / 2))
            rowAt(row++).AddText({body.em / 2, 0}, line, italic);
    }

    // Beside the numbers, the names' rows are used again from the top. Otherwise the numbers
    // continue below the last name row.
    row = nameBeside ? 0 : rows.size();
    for (const ItemField& phone : item.phones) {
        const QString caption = small.Elide(phone.label, captionWidth);
        rowAt(row).AddText({captionRight, body.ascent - small.ascent}, caption, small, Justification::Right, Ink::Gray);

        const int leaderStart = bold.Width(nameLines.first()) + body.em / 3;
        const int leaderEnd = captionRight - small.Width(caption) - body.em / 3;
        // The leader joins the first name line to the first caption and is dropped when the gap
        // between them closes.
        if (row == 0 && nameBeside && leaderStart < leaderEnd)
            rowAt(row).AddLeader({leaderEnd, body.ascent, leaderStart, body.ascent});
        // Even an empty number wraps to one line, so the next phone starts on a row of its own.
        for (const QString& line : body.Wrap(phone.value, width - numbersLeft))
            rowAt(row++).AddText({numbersLeft, 0}, line, body);
    }
    return rows;
}

// Falls back from field to field, so an entry that lacks the sorted field can still get a word.
// The result is empty when the fields tried are.
QString GuideWord(const ReportItem& item, SortBy sortBy)
{
    const auto firstOf = [](std::initializer_list<QString> texts) {
        const auto found = std::ranges::find_if(texts, [](const QString& text) { return !text.isEmpty(); });
        return found == texts.end() ? QString() : *found;
    };
    switch (sortBy) {
    case SortBy::Organization:
        return firstOf({item.sortOrganization, item.lastName, item.firstName, item.work.zip});
    case SortBy::ZipCode:
        return firstOf({item.work.zip, item.home.zip});
    case SortBy::DateDue:
        return QLocale::c().toString(item.date, u"MMM d, yyyy");
    case SortBy::Name:
        break;
    }
    return firstOf({item.lastName, item.firstName, item.sortOrganization, item.work.zip});
}

// BookFormatter opens a section whenever this result changes from one entry to the next, so
// entries have to arrive in sorted order.
QString SectionOf(const ReportItem& item, SortBy sortBy)
{
    if (sortBy == SortBy::DateDue)
        return item.date.isValid() ? QLocale::c().toString(item.date, u"MMMM yyyy") : LoadString(Str::BookNoDate);

    const QString word = RvosFoldText(GuideWord(item, sortBy));
    // An empty word gives a null character, which is no letter and ends up under "#". A word
    // starting with 9 gets section "9" when sorting by zip code and "#" otherwise.
    const QChar first = word.isEmpty() ? QChar() : word.front();
    const bool ownSection = first.isLetter() || (sortBy == SortBy::ZipCode && first.isDigit());
    return ownSection ? QString(first) : "#";
}

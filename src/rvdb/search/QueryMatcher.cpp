/*
 * Tries address records against a search form whose texts are patterns, where '*' stands for any
 * run of characters and '?' for one. The constructor folds the patterns once, and Matches then
 * wants every filled text to fit, while an empty pattern fits anything. The two ForEach helpers
 * pair patterns with fields for both Matches and FieldsOf, so the test and the list of fields to
 * read stay in step. LastNamePrefix lets a scan by name key skip names that cannot match.
 */
#include "rvdb/search/QueryMatcher.h"

#include "rvdb/index/SortKeys.h"
#include "rvos/Text.h"

#include <algorithm>

namespace {

constexpr QChar kAnyText = u'*';
constexpr QChar kAnyCharacter = u'?';

bool IsWildcard(QChar character)
{
    return character == kAnyText || character == kAnyCharacter;
}

// The default fold of GlobMatches, for text that is folded already.
QChar AsItIs(QChar character)
{
    return character;
}

// Goes back only to the latest '*', so no pattern can make it slow. The text is compared as `fold` makes it.
bool GlobMatches(QStringView pattern, QStringView text, QChar (*fold)(QChar) = AsItIs)
{
    // `star` is the latest '*' passed in the pattern, -1 before the first, and `resume` is where
    // the text after its run is tried from.
    qsizetype p = 0;
    qsizetype star = -1;
    qsizetype resume = 0;
    for (qsizetype t = 0; t < text.size();) {
        if (p < pattern.size() && pattern[p] == kAnyText) {
            star = p++;
            resume = t;
        } else if (p < pattern.size() && pattern[p] == kAnyCharacter) {
            ++p;
            // A surrogate pair is one character to the user, so '?' takes both halves.
            t += text[t].isHighSurrogate() ? 2 : 1;
        } else if (p < pattern.size() && pattern[p] == fold(text[t])) {
            ++p;
            ++t;
        } else if (star >= 0) {
            // The latest '*' takes one more character and the rest is tried anew. "*ab" on "aab"
            // fails at the second 'a', resumes there and then matches.
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    // The text is used up, so only '*' may be left: "ab*" matches "ab", but "ab?" does not.
    return std::ranges::all_of(pattern.sliced(p), [](QChar character) { return character == kAnyText; });
}

bool FieldMatches(const QString& pattern, const QString& field)
{
    if (pattern.isEmpty())
        return true;
    // A scan tries every entry, and most fields fold a character at a time without a folded copy.
    if (const QStringView text = QStringView(field).trimmed(); RvosIsAscii(text))
        return GlobMatches(pattern, text, RvosFoldAscii);
    return GlobMatches(pattern, FoldedField(field));
}

// Wildcards stay, so "(212) 555-*" becomes "212555*".
QString WithoutPunctuation(QString number)
{
    return number.removeIf([](QChar character) { return !character.isLetterOrNumber() && !IsWildcard(character); });
}

// A bound of a range stands for all codes that begin with it: "100*" to "102*" takes in 10299.
QStringView Stem(const QString& bound)
{
    return {bound.begin(), std::ranges::find_if(bound, IsWildcard)};
}

} // namespace

QueryMatcher::QueryMatcher(const CustomQuery& query) : mPatterns(query)
{
    VisitQueryTexts(mPatterns, [](const QString&, QString& text) { text = FoldedField(text); });
    // A pattern of punctuation alone is kept as it is. Emptied, it would match every phone instead
    // of none.
    if (const QString digits = WithoutPunctuation(mPatterns.phone); !digits.isEmpty())
        mPatterns.phone = digits;
    // A note matches when the text stands anywhere in it; the other patterns must cover their
    // whole field.
    if (!mPatterns.note.isEmpty())
        mPatterns.note = kAnyText + mPatterns.note + kAnyText;
}

void QueryMatcher::ForEachPlainField(const EntryRecord& record, const auto& use) const
{
    use(mPatterns.last, record.address.last);
    use(mPatterns.first, record.address.first);
    use(mPatterns.initial, record.address.initial);
    use(mPatterns.salutation, record.address.salutation);
    use(mPatterns.title, record.address.title);
    use(mPatterns.company, record.address.company);
    use(mPatterns.nickname, record.address.nickname);
    for (int field = 0; field < kCustomFields; ++field)
        use(mPatterns.custom[field], record.custom[field]);
    use(mPatterns.note, record.notes.text);
}

// The zip is left out here because it may be a range, which MatchesZip tests.
void QueryMatcher::ForEachPostalField(const PostalAddress& address, const auto& use) const
{
    for (std::size_t line = 0; line < address.lines.size(); ++line)
        use(mPatterns.lines[line], address.lines[line]);
    use(mPatterns.city, address.city);
    use(mPatterns.state, address.state);
    use(mPatterns.country, address.country);
}

bool QueryMatcher::Matches(const EntryRecord& record) const
{
    bool matches = record.IsAddress();
    ForEachPlainField(record, [&](const QString& pattern, const QString& field) {
        matches = matches && FieldMatches(pattern, field);
    });

    const AddressFields& address = record.address;
    // One address must meet all the postal patterns by itself: a city at work and a state at home
    // do not add up to a match. In the same way, number and extension must fit in one phone row.
    return matches && (!mPatterns.followUp.HasDate() || RvosCompareDates(mPatterns.followUp, record.date) == 0) &&
           (MatchesPlace(address.work) || MatchesPlace(address.home)) &&
           std::ranges::any_of(address.emails,
                               [&](const EmailRow& row) { return FieldMatches(mPatterns.email, row.address); }) &&
           std::ranges::any_of(address.phones, [&](const PhoneRow& row) { return MatchesPhone(row); });
}

// A last name that matches folds to a text that begins with the pattern's stem, and the name key begins with that.
QString QueryMatcher::LastNamePrefix() const
{
    // A pattern such as "*son" has an empty stem, which tells the caller that the name key cannot
    // help.
    return Stem(mPatterns.last).toString();
}

std::vector<const void*> QueryMatcher::FieldsOf(const EntryRecord& record) const
{
    // The pointers lead into `record` itself, so they hold only as long as it does. The type is
    // always listed, since Matches first asks whether the record is an address.
    std::vector<const void*> fields{&record.type};
    if (mPatterns.followUp.HasDate())
        fields.push_back(&record.date);
    const auto use = [&](const QString& pattern, const auto& field) {
        if (!pattern.isEmpty())
            fields.push_back(&field);
    };
    ForEachPlainField(record, use);
    for (const PostalAddress* address : {&record.address.work, &record.address.home}) {
        ForEachPostalField(*address, use);
        // The two bounds are joined only to see whether either is filled.
        use(mPatterns.zipFrom + mPatterns.zipTo, address->zip);
    }
    for (const EmailRow& row : record.address.emails)
        use(mPatterns.email, row.address);
    for (const PhoneRow& row : record.address.phones) {
        use(mPatterns.phone, row.number);
        // MatchesPhone also asks whether the number has the area code form, so the number alone is
        // not enough.
        use(mPatterns.phone, row.isWholeText);
        use(mPatterns.extension, row.extension);
    }
    return fields;
}

bool QueryMatcher::MatchesPlace(const PostalAddress& address) const
{
    bool matches = MatchesZip(address.zip);
    ForEachPostalField(address, [&](const QString& pattern, const QString& field) {
        matches = matches && FieldMatches(pattern, field);
    });
    return matches;
}

bool QueryMatcher::MatchesZip(const QString& zip) const
{
    // With a single bound the zip is an ordinary pattern, and with none the empty pattern admits
    // any zip.
    if (mPatterns.zipFrom.isEmpty() || mPatterns.zipTo.isEmpty()) {
        // "10001" also finds "10001-1234".
        const QString& pattern = mPatterns.zipFrom.isEmpty() ? mPatterns.zipTo : mPatterns.zipFrom;
        return FieldMatches(pattern, zip) || FieldMatches(pattern, zip.section(u'-', 0, 0));
    }
    const QString code = FoldedField(zip);
    const QStringView last = Stem(mPatterns.zipTo);
    // Codes compare as text, and the upper bound looks only at as many characters as its stem has.
    // For "100*" to "102*", 10300 is cut to "103" and refused. An address without a zip is never
    // in a range.
    return !code.isEmpty() && QStringView(code) >= Stem(mPatterns.zipFrom) &&
           QStringView(code).left(last.size()) <= last;
}

bool QueryMatcher::MatchesPhone(const PhoneRow& phone) const
{
    if (!FieldMatches(mPatterns.extension, phone.extension))
        return false;
    if (mPatterns.phone.isEmpty())
        return true;
    const QString number = WithoutPunctuation(FoldedField(phone.number));
    const qsizetype areaCode = PhoneRow::kNoAreaCode.size();
    // A number in area code form is tried with and without its area code, so a pattern for the
    // local part alone finds it too.
    return GlobMatches(mPatterns.phone, number) ||
           (phone.HasAreaCodeForm() && GlobMatches(mPatterns.phone, QStringView(number).mid(areaCode)));
}

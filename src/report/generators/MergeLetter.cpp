/*
 * Replaces the merge codes in a letter with the names and address of one entry. mergeEntry looks
 * up the values once, then goes through the text from one opening bracket to the next, replacing,
 * removing or leaving what it finds there.
 */
#include "report/generators/MergeLetter.h"

#include "editor/text/MergeCodes.h"
#include "report/generators/AddressLines.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

struct Substitution
{
    MergeCode code;
    QString value;
};

std::vector<Substitution> SubstitutionsFor(const AddressFields& address, WhichAddress wanted)
{
    using enum MergeCode;
    // Chosen once, so that all the address codes are filled from the same address.
    const PostalAddress& postal = PostalAddressOf(address, ChooseMergeAddress(address, wanted));
    // Trimmed, so that a salutation of blanks counts as missing and its code is removed.
    return {{MrMs, address.salutation.trimmed()},
            {FirstName, address.first},
            {Nickname, address.nickname},
            {LastName, address.last},
            {Title, address.title},
            {Organization, address.company},
            {Address1, postal.lines[0]},
            {Address2, postal.lines[1]},
            {Address3, postal.lines[2]},
            {City, postal.city},
            {State, postal.state},
            {ZipCode, postal.zip},
            {Country, postal.country},
            {EMailAddress, address.emails.front().address.trimmed()}};
}

bool HasCodeAt(QStringView text, qsizetype at, MergeCode code)
{
    return text.mid(at).startsWith(MergeCodesText({code}), Qt::CaseInsensitive);
}

QString WithoutTrailingInitial(QString firstName)
{
    // Takes off a single last letter after a blank: "Anna B." becomes "Anna", while "Mary Jo" and
    // a lone "J." stay.
    static const QRegularExpression initial(R"( \p{L}\.? *$)");
    return firstName.remove(initial);
}

// Removes a code that has no value, with the blank after it or with its whole line. Answers where to go on.
qsizetype RemoveCode(QString& text, qsizetype at, qsizetype length)
{
    // At 0 the search would start from -1, which Qt takes as the last character, hence the
    // separate case.
    const qsizetype lineStart = at == 0 ? 0 : text.lastIndexOf(u'\n', at - 1) + 1;
    const qsizetype lineFeed = text.indexOf(u'\n', at);
    const qsizetype lineEnd = lineFeed < 0 ? text.size() : lineFeed + 1;
    if (QStringView(text).mid(lineStart, lineEnd - lineStart).trimmed().size() == length) {
        text.remove(lineStart, lineEnd - lineStart);
        return lineStart;
    }
    // One blank goes too, so "Dear [First Name] Smith" becomes "Dear Smith". If two codes share a
    // line and both are empty, the second then stands alone and takes the line with it.
    text.remove(at, length + (QStringView(text).mid(at + length).startsWith(u' ') ? 1 : 0));
    return at;
}

} // namespace

QString mergeEntry(const AddressFields& address, WhichAddress wanted, const QString& letter)
{
    const qsizetype firstLineEnd = letter.indexOf(u'\n');
    if (firstLineEnd < 0 || letter.size() <= 1)
        return letter;

    const std::vector<Substitution> substitutions = SubstitutionsFor(address, wanted);
    QString text = letter.mid(firstLineEnd + 1);
    for (qsizetype at = text.indexOf(u'['); at >= 0; at = text.indexOf(u'[', at)) {
        const auto found = std::ranges::find_if(
            substitutions, [&](const Substitution& candidate) { return HasCodeAt(text, at, candidate.code); });
        if (found == substitutions.end()) {
            // A bracket that opens no known code is ordinary text and stays.
            ++at;
            continue;
        }

        const qsizetype length = MergeCodesText({found->code}).size();
        const bool beforeSalutation =
            QStringView(text).mid(at + length).startsWith(u' ') && HasCodeAt(text, at + length + 1, MergeCode::MrMs);
        const QString value = found->code == MergeCode::FirstName && !beforeSalutation
                                  ? WithoutTrailingInitial(found->value)
                                  : found->value;
        if (value.isEmpty()) {
            at = RemoveCode(text, at, length);
        } else if (text.size() - length + value.size() < EntryNotes::kMaxText) {
            // Goes on behind the inserted value, so brackets within a name are not taken for
            // codes. A value that would bring the text to kMaxText or beyond is not inserted, and
            // its code stays in the letter.
            text.replace(at, length, value);
            at += value.size();
        } else {
            at += length;
        }
    }
    return text;
}

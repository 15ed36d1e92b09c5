/*
 * Turns settings text into sections, keys and items, and back again. Parse works line by line and
 * lets TakeToken undo the quoting that Quoted applies in ToText, so the two must agree on
 * delimiters and escapes. Lookups go through Find, which ignores case, and additions through the
 * two FindOrAdd methods, which keep names unique within their list. Remarks travel with the
 * section or key that follows them, and are deleted with it.
 */
#include "rvdb/system/SettingsDocument.h"

#include <algorithm>
#include <utility>

namespace {

auto Named(const QString& name)
{
    // The predicate holds a reference to `name`, which must therefore outlive it.
    return [&name](const auto& node) { return node.name.compare(name, Qt::CaseInsensitive) == 0; };
}

auto* Find(auto& nodes, const QString& name)
{
    // The pointer leads into the container itself, so it is good only until that container grows
    // or loses elements.
    const auto found = std::ranges::find_if(nodes, Named(name));
    return found == nodes.end() ? nullptr : &*found;
}

// Text stands as it is unless it would be misread; then it goes in quotes, where a backslash escapes.
QString Quoted(const QString& text, QStringView delimiters, QStringView badStarts = u"\"")
{
    const auto isSpecial = [&](QChar c) { return c == u'\n' || c == u'\r' || delimiters.contains(c); };
    // Quotes are needed for an empty text, which would otherwise look like no item at all, and for
    // blanks at either end, which parsing trims away.
    if (!text.isEmpty() && text == text.trimmed() && !badStarts.contains(text.front()) &&
        std::ranges::none_of(text, isSpecial))
        return text;
    QString escaped = text;
    // Backslashes are doubled first; done later, this would also double those added for quotes and
    // line ends. The text a"b becomes "a\"b".
    escaped.replace(u'\\', "\\\\").replace(u'"', "\\\"").replace(u'\n', "\\n").replace(u'\r', "\\r");
    return u'"' + escaped + u'"';
}

struct Token
{
    QString text;
    bool isDelimited = false; // else the line ended
};

// Takes one plain or quoted text and the delimiter after it from the front of `line`.
Token TakeToken(QStringView& line, QChar delimiter)
{
    line = line.trimmed();
    QString text;
    if (line.startsWith(u'"')) {
        qsizetype at = 1;
        // A delimiter inside the quotes is plain text here: from "a,b",c the first token is a,b
        // and the second c.
        for (; at < line.size() && line[at] != u'"'; ++at) {
            QChar c = line[at];
            if (c == u'\\' && at + 1 < line.size()) {
                c = line[++at];
                c = c == u'n' ? QChar(u'\n') : c == u'r' ? QChar(u'\r') : c;
            }
            text += c;
        }
        // Without a closing quote `at` already equals the size, and the minimum keeps the cut
        // within the line.
        line = line.mid(std::min(at + 1, line.size()));
    }
    const qsizetype end = line.indexOf(delimiter);
    text += (end < 0 ? line : line.left(end)).trimmed();
    line = end < 0 ? QStringView() : line.mid(end + 1);
    return {text, end >= 0};
}

QStringList ParseItems(QStringView line)
{
    QStringList items;
    // A delimiter promises another item, even an empty one: `a,` gives "a" and "", while a blank
    // line gives no items.
    for (bool more = !line.trimmed().isEmpty(); more;) {
        const Token item = TakeToken(line, u',');
        items += item.text;
        more = item.isDelimited;
    }
    return items;
}

} // namespace

SettingsDocument SettingsDocument::Parse(const QString& text)
{
    SettingsDocument document;
    // Points into mSections. It stays good while keys are added, since only a heading can make
    // mSections grow, and a heading sets it anew.
    Section* section = nullptr;
    QStringList remarks;
    for (const QString& rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty())
            continue;
        const bool isHeading = line.startsWith(u'[');
        QStringView rest = QStringView(line).mid(isHeading ? 1 : 0);
        const Token name = TakeToken(rest, isHeading ? u']' : u'=');
        // Comments, lines without their delimiter, and keys ahead of the first heading are all
        // held back as remarks for the next section or key.
        if (line.startsWith(u';') || !name.isDelimited || (!isHeading && !section)) {
            remarks += line;
        } else if (isHeading) {
            section = &document.FindOrAdd(name.text);
            section->remarks += std::exchange(remarks, {});
        } else {
            // A repeated key takes the items of its last line but gathers the remarks of all of
            // them. A repeated heading likewise continues the section already there.
            Key& key = FindOrAdd(*section, name.text);
            key.items = ParseItems(rest);
            key.remarks += std::exchange(remarks, {});
        }
    }
    document.mClosingRemarks = remarks;
    return document;
}

QString SettingsDocument::ToText() const
{
    QStringList lines;
    for (const Section& section : mSections) {
        if (!lines.isEmpty())
            lines += QString();
        lines += section.remarks;
        lines += u'[' + Quoted(section.name, u"]") + u']';
        for (const Key& key : section.keys) {
            QStringList items;
            for (const QString& item : key.items)
                items += Quoted(item, u",");
            lines += key.remarks;
            // A name that begins with ';' or '[' is quoted, or it would come back as a comment or
            // a heading.
            lines += Quoted(key.name, u"=", u"\";[") + u'=' + items.join(u',');
        }
    }
    lines += mClosingRemarks;
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

QStringList SettingsDocument::Sections() const
{
    QStringList names;
    for (const Section& section : mSections)
        names += section.name;
    return names;
}

bool SettingsDocument::HasSection(const QString& section) const
{
    return Find(mSections, section) != nullptr;
}

void SettingsDocument::CreateSection(const QString& section)
{
    FindOrAdd(section);
}

void SettingsDocument::DeleteSection(const QString& section)
{
    std::erase_if(mSections, Named(section));
}

QStringList SettingsDocument::Keys(const QString& section) const
{
    QStringList names;
    if (const Section* found = Find(mSections, section)) {
        for (const Key& key : found->keys)
            names += key.name;
    }
    return names;
}

std::optional<QStringList> SettingsDocument::Value(const QString& section, const QString& key) const
{
    const Section* inSection = Find(mSections, section);
    const Key* found = inSection ? Find(inSection->keys, key) : nullptr;
    // A key without items gives an empty list, which differs from nullopt for a missing key or
    // section.
    return found ? std::optional(found->items) : std::nullopt;
}

void SettingsDocument::SetValue(const QString& section, const QString& key, const QStringList& items)
{
    FindOrAdd(FindOrAdd(section), key).items = items;
}

void SettingsDocument::DeleteKey(const QString& section, const QString& key)
{
    if (Section* found = Find(mSections, section))
        std::erase_if(found->keys, Named(key));
}

SettingsDocument::Section& SettingsDocument::FindOrAdd(const QString& section)
{
    Section* found = Find(mSections, section);
    // An existing section keeps its first spelling. The reference holds only until mSections next
    // changes in size.
    return found ? *found : mSections.emplace_back(Section{section, {}, {}});
}

SettingsDocument::Key& SettingsDocument::FindOrAdd(Section& section, const QString& key)
{
    Key* found = Find(section.keys, key);
    return found ? *found : section.keys.emplace_back(Key{key, {}, {}});
}

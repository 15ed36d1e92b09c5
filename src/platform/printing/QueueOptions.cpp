/*
 * Reads what a queue's PPD and the printing commands print. Both slot readers yield the same
 * keyword and label pairs, and FeedersAmong compares these in folded form to find the two feeders
 * that a job can ask for. The rest reduces a paper list to one entry for each size, recognises a
 * stopped queue and shortens error output. The functions work on their arguments alone and share
 * nothing but constants.
 */
#include "platform/printing/QueueOptions.h"

#include <QPageSize>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {

/// Letters and digits alone, in lower case, so that "By-pass Tray", "ByPassTray" and "by-pass-tray" read alike.
QString Folded(QStringView name)
{
    QString folded;
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            folded += c.toLower();
    }
    return folded;
}

// A slot that takes one sheet or envelope at a time from the user's hand goes by many names.
constexpr std::array<QStringView, 4> kManualNames{u"manual", u"bypass", u"multipurpose", u"mptray"};

// Needs folded text, since the names in the list are written that way. A match anywhere counts.
bool NamesManualFeed(const QString& folded)
{
    return std::ranges::any_of(kManualNames, [&](QStringView name) { return folded.contains(name); });
}

bool NamesEnvelopeFeeder(const QString& folded)
{
    // The short form counts only at the start, where "EnvFeed" has it; further in, the whole word
    // is needed.
    return folded.startsWith(u"env") || folded.contains(u"envelope");
}

} // namespace

std::vector<PaperSlot> SlotsOfPpd(QStringView ppd)
{
    // The label is optional. `*InputSlot Tray1/Upper Tray: "..."` gives "Tray1" and "Upper Tray",
    // while a `*DefaultInputSlot` line does not match.
    static const QRegularExpression kSlotLine(R"(^\*InputSlot[ \t]+([^/:\s]+)(?:/([^:\n]*))?:)",
                                              QRegularExpression::MultilineOption);
    std::vector<PaperSlot> sources;
    for (const QRegularExpressionMatch& match : kSlotLine.globalMatch(ppd))
        sources.push_back({match.captured(1), match.captured(2).trimmed()});
    return sources;
}

std::vector<PaperSlot> SlotsOfOptions(QStringView options)
{
    std::vector<PaperSlot> sources;
    for (const QStringView line : options.split(u'\n')) {
        if (!line.startsWith(u"InputSlot/"))
            continue;
        // "InputSlot/Media Source: *Auto Manual" gives "Auto" and "Manual"; the star only marks
        // the present choice and is no part of the keyword.
        for (const QStringView keyword : line.sliced(line.indexOf(u':') + 1).split(u' ', Qt::SkipEmptyParts))
            sources.push_back({(keyword.startsWith(u'*') ? keyword.sliced(1) : keyword).toString(), {}});
    }
    return sources;
}

std::map<PaperBin, QString> FeedersAmong(const std::vector<PaperSlot>& sources)
{
    std::map<PaperBin, QString> feeders;
    for (const PaperSlot& slot : sources) {
        const QString keyword = Folded(slot.keyword);
        const QString label = Folded(slot.label);
        if (NamesManualFeed(keyword) || NamesManualFeed(label))
            feeders.try_emplace(PaperBin::ManualFeed, slot.keyword);
        else if (NamesEnvelopeFeeder(keyword) || NamesEnvelopeFeeder(label))
            feeders.try_emplace(PaperBin::EnvelopeFeeder, slot.keyword);
    }
    return feeders;
}

std::vector<PaperInfo> DistinctPapers(const std::vector<QueuePaper>& papers)
{
    std::vector<PaperInfo> distinct;
    for (const QueuePaper& paper : papers) {
        const auto known = std::ranges::find(distinct, paper.id, &PaperInfo::id);
        if (known == distinct.end())
            distinct.push_back({paper.id, paper.label});
        else if (paper.keyword == QPageSize::key(QPageSize::id(static_cast<int>(paper.id))))
            known->name = paper.label;
    }
    return distinct;
}

bool IsStoppedQueue(QStringView attributes)
{
    // The bounds keep the attribute whole, so that "printer-state=50" does not match.
    static const QRegularExpression kStopped(R"((^|\s)printer-state=5(\s|$))");
    return kStopped.match(attributes).hasMatch();
}

QString ComplaintOf(QStringView program, QStringView errorOutput)
{
    // A box taller than the screen could not be read or closed: a few lines tell what went wrong.
    constexpr int kMostLines = 4;
    // Even four lines can be long, so the joined text has a limit too. The ellipsis comes on top
    // of it.
    constexpr int kMostCharacters = 400;
    // The program's name, as it was started, often with its folder.
    const QRegularExpression prefix("^(\\S*/)?" + QRegularExpression::escape(program.toString()) + ":\\s*");
    QStringList lines;
    bool isCut = false;
    for (const QStringView line : errorOutput.split(u'\n', Qt::SkipEmptyParts)) {
        const QString said = line.trimmed().toString().remove(prefix);
        if (said.isEmpty())
            continue;
        // Looked at before adding, so exactly four lines pass without an ellipsis and only a fifth
        // that says something counts as a cut.
        if (lines.size() == kMostLines) {
            isCut = true;
            break;
        }
        lines << said;
    }
    QString complaint = lines.join('\n');
    if (complaint.size() > kMostCharacters) {
        complaint.truncate(kMostCharacters);
        isCut = true;
    }
    return isCut ? complaint + u'…' : complaint;
}

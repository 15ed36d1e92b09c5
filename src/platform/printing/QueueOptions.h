// What a printing queue's own lists tell: which of its paper sources are the manual feed and the envelope feeder,
// which name each of its sizes goes by, and whether it is stopped; and what the printing system's commands complain of.
#pragma once

#include "platform/printing/Printers.h"

#include <QString>

#include <map>
#include <vector>

/// A paper source of a queue: the keyword that a job names, and the label that the queue shows for it.
struct PaperSlot
{
    QString keyword;
    QString label;
};

/// The sources of the PPD's InputSlot lines, `*InputSlot Keyword/Label: "..."`.
std::vector<PaperSlot> SlotsOfPpd(QStringView ppd);

/// The sources of the InputSlot line of `lpoptions -l`, which gives the keywords alone.
std::vector<PaperSlot> SlotsOfOptions(QStringView options);

/// The manual feed and the envelope feeder among the sources, each the first that its names, in the keyword or the
/// label, suit. A manual envelope slot is a manual feed.
std::map<PaperBin, QString> FeedersAmong(const std::vector<PaperSlot>& sources);

/// A size that a queue lists, with the keyword and the label it gives it.
struct QueuePaper
{
    PaperId id;
    QString keyword;
    QString label;
};

/// One paper for each size, in the order of the list. A size listed under several names, as Letter and as ANSI A, keeps
/// the entry whose keyword is the size's common one.
std::vector<PaperInfo> DistinctPapers(const std::vector<QueuePaper>& papers);

/// Whether the attributes that `lpoptions -p QUEUE` prints say that the queue is stopped.
bool IsStoppedQueue(QStringView attributes);

/// What a command of the printing system wrote to its error output, fit for a message box: its first lines, without the
/// program's name that it puts before each.
QString ComplaintOf(QStringView program, QStringView errorOutput);

// Writes entries as the lines of an ASCII file.
#pragma once

#include "rvdb/ascii/FieldOrders.h"
#include "rvos/Status.h"
#include "rvos/TaskFeedback.h"

#include <QByteArray>

class MNDatabase;
class MNEntrySet;
class QIODevice;
struct EntryRecord;

/// The line of one entry, in UTF-8 and with its line end; empty for an empty order.
QByteArray RvdbExportEntry(const MNDatabase& database, const EntryRecord& record, const FieldOrder& order);

/// Writes those of the entries that the user may view, in the order in which they were added. After anything but Ok
/// the file is incomplete. Only a failure of the database is reported.
Status RvdbExportAscii(QIODevice& file, MNDatabase& database, const MNEntrySet& entries, const FieldOrders& orders,
                       RVTaskFeedbackProtocol& feedback = SilentFeedback());

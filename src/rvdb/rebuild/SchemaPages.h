// The pages in which a database file says what its tables are and where they begin. They are written once, when the
// database is made, and are the same in every database, so damaged ones can be replaced. Private to rvdb.
#pragma once

#include "rvos/Status.h"

class QFileDevice;

/// Writes new ones into `file`, which should be a copy. Nothing is reported.
Status RestoreSchemaPages(QFileDevice& file);

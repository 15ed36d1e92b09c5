// The pages in which a database file says what its tables are and where they begin. They are written once, when the
// database is made, and are the same in every database, so damaged ones can be replaced. Private to rvdb.
#pragma once

#include "rvos/Status.h"

class QFileDevice;
class Store;

/// One wrong letter in a column's name leaves a schema that can be read, and no entry that can.
bool HasSoundSchema(Store& store);

/// Writes new ones into `file`, which should be a copy. Nothing is reported.
Status RestoreSchemaPages(QFileDevice& file);

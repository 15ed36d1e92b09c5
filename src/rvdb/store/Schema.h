// The tables of a database file, and its header. docs/file-formats.md explains them. Private to rvdb; every call must
// be inside a transaction of the store.
#pragma once

#include "rvdb/DatabaseOptions.h"
#include "rvos/Status.h"

#include <functional>

class Store;

void CreateSchema(Store& store);
/// Runs `read` in a transaction on a database in memory with the tables that CreateSchema makes, to compare files with.
Status ReadModel(const std::function<void(Store& model)>& read);

/// Damaged for a file that is not one of our databases, NewerVersion for one that we must not touch.
Status CheckVersion(Store& store);
/// The same, and Damaged without its options or when the tables or indexes that this version makes, or their columns,
/// are missing or changed.
Status CheckSchema(Store& store);

DatabaseOptions ReadOptions(Store& store);
void WriteOptions(Store& store, const DatabaseOptions& options);

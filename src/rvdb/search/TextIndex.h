// The step by which the word index grows. Private to rvdb.
#pragma once

class Store;

/// Inside a write: indexes one batch of the entries that are pending, and answers how many those were.
int IndexPendingEntries(Store& store);

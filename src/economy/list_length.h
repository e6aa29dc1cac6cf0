// How many entries of a counted list a loader reads from a data or saved file.
#pragma once
#include <string>

#include "foundation/tsc/tsc_api.h"

// Most entries a list may hold.
constexpr int kMaxListEntries = 10000;

// The count key `key` of `group`, cut to `limit` when above it, and ending before the
// first entry group (`entry` followed by its number, from 1) that is not there; each cut
// prints one line naming the file `path`, the group and the key.
int listLength(const TSCFilePtr& file, const std::string& path, const std::string& group,
               const std::string& key, const std::string& entry, int limit = kMaxListEntries);

// The same for a list whose entries are keys of `group` itself: `letter` followed by the
// entry's number, from 1.
int keyListLength(const TSCFilePtr& file, const std::string& path, const std::string& group,
                  const std::string& key, const std::string& letter,
                  int limit = kMaxListEntries);

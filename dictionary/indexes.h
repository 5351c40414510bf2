// The indexes that checking a text needs (internal): every unknown word of a text may look
// up the entries of its spelling, their senses and the lemmas of its forms, so these look-ups
// must not read a whole table each. Without such an index a database of real size would
// spend a good part of a second on every unknown word.
#ifndef ELVARIN_DICTIONARY_INDEXES_H_
#define ELVARIN_DICTIONARY_INDEXES_H_

#include <expected>
#include <string>

#include "dictionary/sqlite.h"

namespace elvarin::dictionary::detail {

// Nothing when SQLite can answer each of these look-ups through an index (whatever its name
// or shape); else the detail "table « T » sans index sur « C »" of the first one it would
// answer by reading the whole table. A table that is missing is no fault here. Reads only
// query plans, never rows; an SQLite failure gives its text.
std::expected<void, std::string> check_indexes(sqlite3* db);

}  // namespace elvarin::dictionary::detail

#endif  // ELVARIN_DICTIONARY_INDEXES_H_

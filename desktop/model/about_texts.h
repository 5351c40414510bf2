// The two texts the About window shows that depend on the engine: the data provenance and
// the lexical-database line. Pure functions on UTF-8 text; callable from any thread.
#ifndef ELVARIN_DESKTOP_MODEL_ABOUT_TEXTS_H_
#define ELVARIN_DESKTOP_MODEL_ABOUT_TEXTS_H_

#include "dictionary/types.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace elvarin::desktop::views {

// One line per record, joined with line feeds (none after the last): "• component :
// source", then " version", " (date)" and " — licence L" for the fields that are set, and a
// line of three spaces and the link when there is one. No record: the message that no
// lexical database is loaded yet. The checksum is never shown.
std::string provenance_details(std::span<const dictionary::Provenance> records);

// Where the lexical database stands, as the engine tells it.
struct LexiconState {
  bool engine_loaded = false;
  bool database_open = false;  // the database answers; `status` is then its path
  std::string_view status;     // the path, or why there is no database (any bytes)
};

// "Base lexicale : chargement en cours…", "Base lexicale : PATH" or "Base lexicale
// introuvable : REASON"; bytes of the status that are not UTF-8 read as U+FFFD.
std::string lexicon_status(const LexiconState& state);

}  // namespace elvarin::desktop::views

#endif  // ELVARIN_DESKTOP_MODEL_ABOUT_TEXTS_H_

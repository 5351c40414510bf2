// The answers of the word commands (definitions, synonyms and antonyms, conjugation, word
// analysis) and of "provenance", as the text written to the standard output.
#ifndef ELVARIN_CLI_WORD_COMMANDS_H_
#define ELVARIN_CLI_WORD_COMMANDS_H_

#include <string>
#include <string_view>

#include "core/engine.h"

namespace elvarin::cli {

// The dictionary entries of the word, or the line saying there are none, then its regional notes.
std::string definitions_text(const core::Engine& engine, std::string_view word);

// One line per group of synonyms ("syn") or antonyms ("ant"), or the line saying there are none.
std::string relations_text(const core::Engine& engine, std::string_view word, std::string_view kind);

// The conjugation table of the verb, or the line saying it is unknown.
std::string conjugation_text(const core::Engine& engine, std::string_view verb);

// One line per analysis of the form, or the line saying the word is unknown.
std::string analysis_text(const core::Engine& engine, std::string_view word);

// One line per data source, then the state of the lexical database.
std::string provenance_text(const core::Engine& engine);

}  // namespace elvarin::cli

#endif  // ELVARIN_CLI_WORD_COMMANDS_H_

// Disambiguation actions: each replaces the token's own morphology list as a whole (never
// in place, so lists already handed out stay valid) and returns true. From then on every
// morphology test of the token reads the stored list instead of the Lexicon's.
//
// Token arguments are raw indexes, normalised as in token_tests.h. The current
// morphologies of a token are Parser::token_morph: its own list, else the Lexicon's.
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_DISAMBIGUATION_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_DISAMBIGUATION_H_

#include <cstdint>
#include <string_view>

#include "grammar/parser.h"
#include "grammar/functions/neg_pattern.h"
#include "grammar/functions/token_tests.h"
#include "grammar/pattern.h"

namespace elvarin::grammar::functions {

// Keeps the readings that match `pattern` (the empty pattern stands for none) and, with
// NegPattern::pat, do not match its exclusion; All counts as None. Changes nothing when
// the token has at most one reading, when neither a pattern nor an exclusion is given,
// or when the selection is empty or keeps every reading.
bool g_select(const Parser& parser, std::int64_t token, const Pat& pattern,
              const NegPattern& exclusion = NegPattern::none());
// The readings become the pieces of `morphs` split at every "|" (empty pieces kept).
bool g_define(const Parser& parser, std::int64_t token, std::string_view morphs);
// The readings become the Lexicon's for the value or its slice, even when empty.
bool g_definefrom(const Parser& parser, std::int64_t token, Slice slice_start = std::nullopt,
                  Slice slice_end = std::nullopt);
// The current readings followed by the pieces of `morphs` (no merging of duplicates).
bool g_addmorph(const Parser& parser, std::int64_t token, std::string_view morphs);
// Every occurrence of `search` in every reading replaced by `replacement` (plain text).
bool g_rewrite(const Parser& parser, std::int64_t token, std::string_view search, std::string_view replacement);
// Every match of `pattern` in every reading replaced by the template (re_sub).
bool g_rewrite_re(const Parser& parser, std::int64_t token, const Pat& pattern, std::string_view replacement);

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_DISAMBIGUATION_H_

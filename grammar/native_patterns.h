// Hand-written matchers for rule patterns whose backtracking cost grows with the square of
// the text they search: the rule keeps its pattern, which stays the reference the tests
// compare the matcher with, and the matcher gives the same matches in linear time.
#ifndef ELVARIN_GRAMMAR_NATIVE_PATTERNS_H_
#define ELVARIN_GRAMMAR_NATIVE_PATTERNS_H_

#include <string_view>
#include <vector>

namespace elvarin::grammar {

struct Caps;

namespace native {

// All successive non-overlapping matches of the pattern in `text`, as Pat::find_iter gives
// them; `text` is valid UTF-8.
using FindAll = std::vector<Caps> (*)(std::string_view text);

// A word of at least three letters repeated later on its line: group 1 the word, group 2
// its next occurrence (same letters, same case, a whole word where hyphens join words).
extern const std::string_view kLaterRepeat;
std::vector<Caps> later_repeats(std::string_view text);

// A closing English double quote that no closing French quote follows before the next
// opening one (the pattern of typo_cohérence_guillemets_doubles_fermants): group 0 the quote.
extern const std::string_view kUnpairedCloseQuote;
std::vector<Caps> unpaired_close_quotes(std::string_view text);

// An opening single quote, no word character before it, that no closing one (no word
// character after it) follows anywhere later (the pattern of
// typo_guillemet_simple_ouvrant_non_fermé): group 0 the quote. The rule's condition searched
// after each quote, up to 64 KB, for its closing one; it now runs on unclosed quotes only.
extern const std::string_view kUnclosedSingleQuote;
std::vector<Caps> unclosed_single_quotes(std::string_view text);

// A closing single quote after a word character or . , ! ?, not the apostrophe of an elided
// word (l’ qu’ lorsqu’ …), no word character after it, with no opening quote anywhere before
// it (the pattern of typo_guillemet_simple_fermant_non_ouvert): group 0 the quote. The
// rule's condition searched back from each quote, up to 64 KB, for an opening one; this
// reads the paragraph once. `bytes_read`, when given, gets the bytes its searches read added.
extern const std::string_view kUnopenedSingleQuote;
std::vector<Caps> unopened_single_quotes(std::string_view text, std::size_t* bytes_read);
std::vector<Caps> unopened_single_quotes(std::string_view text);

// The matcher of this exact pattern text, or nullptr.
FindAll matcher_for(std::string_view pattern);

// Whether the pattern matches anywhere in `text`, as Pat::search tells; `text` is valid UTF-8.
using Search = bool (*)(std::string_view text);

// An opening French quote that no closing one follows: the context test of the rules on
// English quotes, `before("«[^»]*$")`, run on the text before each quote. The search
// engine would read the whole window each time; this reads back to the last French quote.
extern const std::string_view kOpenFrenchQuoteAtEnd;
bool open_french_quote_at_end(std::string_view text);

// A closing bracket at the end, maybe before one space, or an opening one among the last 41
// characters with no closing bracket or line feed after it: the context test of the rule on
// « ... », run on the text before each one, which the search engine would read whole.
extern const std::string_view kBracketAtEnd;
bool bracket_at_end(std::string_view text);

// « touche », « bouton », « signe » (or their plurals), then « sur », at the end before one
// space: the context tests of the rule on hyphens used as dashes, run on the text before each
// one. The search engine would try every start of the text; these search its last characters.
extern const std::string_view kKeyNounAtEnd;
bool key_noun_at_end(std::string_view text);
extern const std::string_view kSurAtEnd;
bool sur_at_end(std::string_view text);

// An opening parenthesis and one to six letters, digits or word marks at the end: the context
// test of the rule on a closing parenthesis glued to the next word (« ami(e)s »), run on the
// text before each one, which the search engine would read whole.
extern const std::string_view kShortParenthesisAtEnd;
bool short_parenthesis_at_end(std::string_view text);

// The search of this exact pattern text, or nullptr.
Search search_for(std::string_view pattern);

}  // namespace native
}  // namespace elvarin::grammar

#endif  // ELVARIN_GRAMMAR_NATIVE_PATTERNS_H_

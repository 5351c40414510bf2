// Word keys and look-up spellings of the lexical database.
//
// Every entry is stored under word_key(word); a look-up filters on the key and on the exact
// spelling, so the keys written by the database builder must be the ones computed here.
// Pure functions on UTF-8 text (ill-formed bytes read as U+FFFD), callable from any thread.
#ifndef ELVARIN_DICTIONARY_NORMALIZE_H_
#define ELVARIN_DICTIONARY_NORMALIZE_H_

#include <string>
#include <string_view>
#include <vector>

namespace elvarin::dictionary::normalize {

// The key that ignores accents, case, the ligatures œ and æ and the form of the apostrophe:
// the accent and case folding of common/fold.h.
std::string word_key(std::string_view word);

// The text in Normalization Form C.
std::string nfc(std::string_view text);

// The word itself, then (when it holds ’) its all-straight spelling, then (when it holds ')
// its all-typographic spelling.
std::vector<std::string> apostrophe_variants(std::string_view word);

// The spellings under which a typed word is looked up, in order: the trimmed NFC text and its
// apostrophe variants, then its lower-case form and their variants; no empty or repeated one.
std::vector<std::string> lookup_candidates(std::string_view query);

// A part-of-speech title as shown: trailing digits and white space removed, first character
// in lower case ("Nom commun 2" gives "nom commun").
std::string readable_pos(std::string_view title);

}  // namespace elvarin::dictionary::normalize

#endif  // ELVARIN_DICTIONARY_NORMALIZE_H_

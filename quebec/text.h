// Keys and word splitting of the regional lexicon.
//
// Keys are lower case (full Unicode mapping) with the straight apostrophe written "’"; accents,
// hyphens and inner spaces stay. Pure functions on UTF-8 text, callable from any thread; an
// ill-formed byte counts as one character that is neither a letter nor white space.
#ifndef ELVARIN_QUEBEC_TEXT_H_
#define ELVARIN_QUEBEC_TEXT_H_

#include <string>
#include <string_view>
#include <vector>

namespace elvarin::quebec {

// The look-up key: trimmed of white space, lower-cased, "'" written "’".
std::string norm_key(std::string_view text);

// The keys of the words of `text` (cut at white space), each cut again after every "’":
// "J'ai pris l’autobus" gives "j’", "ai", "pris", "l’", "autobus".
std::vector<std::string> split_words(std::string_view text);

// The same for a text that is already a key: split_key(norm_key(t)) is split_words(t), the
// lower-case mapping not looking across white space.
std::vector<std::string> split_key(std::string_view key);

// The pieces between commas, trimmed, empty ones dropped.
std::vector<std::string> csv_list(std::string_view text);

// Whether `text` holds a character of the Alphabetic property.
bool has_alphabetic(std::string_view text);

}  // namespace elvarin::quebec

#endif  // ELVARIN_QUEBEC_TEXT_H_

// Gender, number and lemma read out of morphology strings (">" lemma "/" tags "/" code).
#ifndef ELVARIN_GRAMMAR_CREGEX_H_
#define ELVARIN_GRAMMAR_CREGEX_H_

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "grammar/pattern.h"

namespace elvarin::grammar::cregex {

extern constinit const StaticPat GENDER_NUMBER;  // ":[mfe]:[spi]"
extern constinit const StaticPat AD;             // ":[AB]"
extern constinit const StaticPat LEMMA;          // "^>(\w[\w-]*)"
extern constinit const StaticPat PN_NOT_A;       // ":(?:N(?!:A)|Q)"

// (gender, number): ":m" ":f" ":e" and ":s" ":p" ":i", static texts; both empty when no
// morphology carries them. Morphologies that disagree give ":e" and ":i".
std::pair<std::string_view, std::string_view> get_gender_number(std::span<const std::string> morphs);

// The lemma after the leading ">" (a word character, then word characters or "-"), or "".
std::string get_lemma_of_morph(std::string_view morph);

// Whether two words agree in gender and number.
bool agreement(std::span<const std::string> morphs1, std::span<const std::string> morphs2);

}  // namespace elvarin::grammar::cregex

#endif  // ELVARIN_GRAMMAR_CREGEX_H_

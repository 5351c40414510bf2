/*
 * Reads gender, number and lemma out of morphology strings with static patterns. Agreement first
 * reduces each word's readings to one gender and number pair, then compares the two pairs, with
 * ":e" and ":i" matching any value.
 */
#include "grammar/cregex.h"

namespace elvarin::grammar::cregex {

constinit const StaticPat GENDER_NUMBER(":[mfe]:[spi]");
constinit const StaticPat AD(":[AB]");
constinit const StaticPat LEMMA("^>(\\w[\\w-]*)");
constinit const StaticPat PN_NOT_A(":(?:N(?!:A)|Q)");

std::pair<std::string_view, std::string_view> get_gender_number(std::span<const std::string> morphs) {
  std::string_view gender, number;
  bool first = true;
  for (const std::string& m : morphs) {
    const auto found = GENDER_NUMBER.find_at(m, 0);
    if (!found) continue;
    const std::string_view tags = found->group(0);  // ":m:s"
    const std::string_view g = tags.substr(0, 2) == ":m" ? ":m" : tags.substr(0, 2) == ":f" ? ":f" : ":e";
    const std::string_view n = tags.substr(2) == ":s" ? ":s" : tags.substr(2) == ":p" ? ":p" : ":i";
    if (first) {
      gender = g;
      number = n;
      first = false;
      continue;
    }
    // Readings ":m:s" and ":f:s" merge to ":e" and ":s": only the part that differs is widened.
    if (gender != g) gender = ":e";
    if (number != n) number = ":i";
  }
  return {gender, number};
}

std::string get_lemma_of_morph(std::string_view morph) {
  const auto found = LEMMA.find_at(morph, 0);
  return found ? std::string(found->group(1)) : std::string();
}

bool agreement(std::span<const std::string> morphs1, std::span<const std::string> morphs2) {
  const auto [gender1, number1] = get_gender_number(morphs1);
  const auto [gender2, number2] = get_gender_number(morphs2);
  // A word without tags has an empty number, which fails against ":s" or ":p" but passes against
  // ":i" or another empty one.
  if (number1 != ":i" && number2 != ":i" && number1 != number2) return false;
  return gender1 == ":e" || gender2 == ":e" || gender1 == gender2;
}

}  // namespace elvarin::grammar::cregex

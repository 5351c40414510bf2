/*
 * Reports a lone « c » or « C » written for « c’est » or « ça ». add_sms_c picks the candidate
 * tokens, and stands_for_cest rules out those whose surroundings suggest a letter, a formula or
 * part of a longer term. The morphology of the next word then decides which correction is offered
 * first.
 */
#include "core/sms_c.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/format.h>

#include "common/case_map.h"
#include "common/utf8.h"
#include "common/chars.h"
#include "common/sentences.h"
#include "core/make_diag.h"
#include "common/white_space.h"
#include "common/pystr.h"

namespace elvarin::core {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

// Words before « c » that show the letter itself is meant.
constexpr std::array<std::string_view, 22> kLetterContextWords = {
    "le",   "la",   "un",   "du",   "ce",    "les",    "une",    "des",    "six",    "dix",     "deux",
    "cinq", "sept", "huit", "neuf", "trois", "chaque", "lettre", "double", "quatre", "lettres", "plusieurs"};

// The last non-white character before « c » that makes a calculation or a formula.
constexpr std::u32string_view kCalculationChars = U"0123456789%(*+-/<=>^\u00D7\u00F7";

// Accepts ordinary and no-break spaces only; an empty gap, a tab or a line break makes the test
// fail.
bool gap_is_plain_spaces(std::string_view gap) {
  if (gap.empty()) return false;
  for (std::size_t pos = 0; pos < gap.size();) {
    const auto d = utf8::decode_valid(gap, pos);
    if (d.cp != U' ' && d.cp != U'\u00A0') return false;
    pos += d.len;
  }
  return true;
}

// The last run of letters of `text`, lower-cased (empty when it ends with another character).
std::string trailing_letters(std::string_view text) {
  std::size_t start = text.size();
  while (start > 0) {
    const std::size_t prev = utf8::previous_start(text, start);
    if (!is_alphabetic(utf8::decode_valid(text, prev).cp)) break;
    start = prev;
  }
  return case_map::lower(text.substr(start));
}

bool is_third_person_verb(const MorphList& list) {
  const auto m = morphs_of(list);
  return std::any_of(m.begin(), m.end(), [](const std::string& s) {
    return s.find(":V") != std::string::npos && s.find(":3s") != std::string::npos;
  });
}

// Whether the neighbours of « c » (token t, followed by n) make it the abbreviation.
bool stands_for_cest(std::string_view paragraph, const Token& t, const Token& n) {
  if (n.kind != TokenKind::Word) return false;
  // The order test comes first because the offsets are unsigned: without it, a token starting
  // before `t.end` would make the subtraction wrap round.
  if (n.start < t.end || !gap_is_plain_spaces(paragraph.substr(t.end, n.start - t.end))) return false;
  const auto first = first_char(n.value);
  if (!first || !is_lower(*first)) return false;
  const std::string_view head = paragraph.substr(0, t.start);
  // Looks at the character touching « c », which excludes « 3c » or « a-c ». The next test skips
  // white space first, and so also excludes « 3 c » and « b + c ».
  if (const auto c = last_char(head); c && (is_alphanumeric(*c) || *c == U'-' || *c == U'.')) return false;
  const std::string_view before = trim_white_space_end(head);
  if (const auto c = last_char(before); c && is_one_of(*c, kCalculationChars)) return false;
  const std::string prev = trailing_letters(before);
  if (std::find(kLetterContextWords.begin(), kLetterContextWords.end(), prev) != kLetterContextWords.end())
    return false;
  // A small « c » is accepted anywhere, but a capital only at the start of a sentence, since
  // elsewhere it is more likely a letter or a symbol, as in « vitamine C ».
  return t.value == "c" || sentences::starts_sentence(before);
}

}  // namespace

void add_sms_c(std::string_view paragraph, std::span<const Token> tokens, const MorphLookup& morphs,
               std::vector<Diagnostic>& out) {
  const utf8::CharIndex chars(paragraph);
  // Stops before the last token: a « c » with no word after it is never reported.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const Token& t = tokens[i];
    if (t.kind != TokenKind::Word || (t.value != "c" && t.value != "C")) continue;
    const Token& n = tokens[i + 1];
    if (!stands_for_cest(paragraph, t, n)) continue;
    const bool upper = t.value == "C";
    const std::string ca = upper ? "Ça" : "ça";
    const std::string cest = upper ? "C\u2019est" : "c\u2019est";
    Finding f(t.start, t.end, Category::Spelling, Severity::Error, "sms_c", {});
    std::string flagged = t.value;
    if (n.value == "est") {
      // The range grows to cover « est », because replacing « c » alone would give « c’est est ».
      f.end = n.end;
      flagged += " est";
      f.suggestions = {cest};
    } else if (is_third_person_verb(morphs(n.value))) {
      // The likelier form comes first: « c va » offers « ça » then « c’est », while « c bon » gets
      // the reverse order.
      f.suggestions = {ca, cest};
    } else {
      f.suggestions = {cest, ca};
    }
    f.message = fmt::format("« {} » : abréviation de messagerie.", flagged);
    f.explanation = fmt::format(
        "Dans un texte, « c » s'écrit « {0} » devant un verbe (« {0} va ») et « {1} » devant un nom, un "
        "adjectif ou un pronom (« {1} bon »).",
        ca, cest);
    out.push_back(make_diag(chars, std::move(f)));
  }
}

}  // namespace elvarin::core

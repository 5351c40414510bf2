/*
 * Turns the senses of one matched word or expression into the annotation shown to the reader, or
 * into nothing. The senses are ranked by register, and the winner alone supplies the class,
 * message, suggestions, gloss and link. Two gates can drop the match: one for words that also have
 * common senses, one for classes the current profile does not report. The `international` flag
 * affects the ranking and both gates, so the same word can be reported in one profile and passed
 * over in the other.
 */
#include "quebec/annotation.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "common/white_space.h"
#include "quebec/text.h"

namespace elvarin::quebec {
namespace {

// The data is written by this project; the line names it.
constexpr std::string_view kSourceLine = "Source : lexique régional d’Elvarin.";

// The higher rank wins. The international profile lifts QuebecStandard from 1 to 3, above Regional
// at 2; otherwise it beats Dated alone.
int rank(QcRegister r, bool international) {
  switch (r) {
    case QcRegister::Anglicism: return 6;
    case QcRegister::Slang: return 5;
    case QcRegister::Familiar: return 4;
    case QcRegister::QuebecStandard: return international ? 3 : 1;
    case QcRegister::Regional: return 2;
    case QcRegister::Dated: return 0;
  }
  return 0;
}

// `senses` must not be empty, since `front()` is read at once; `make_annotation` checks this
// first.
const QcSense& best_sense(std::span<const QcSense> senses, bool international) {
  const QcSense* best = &senses.front();
  int best_rank = rank(best->register_class(), international);
  for (const QcSense& s : senses.subspan(1)) {
    const int r = rank(s.register_class(), international);
    // Strictly greater, so the earliest sense wins a tie: ranks 4, 5, 5 select the second sense.
    if (r > best_rank) {
      best = &s;
      best_rank = r;
    }
  }
  return *best;
}

// A word that also has common senses is reported only when its Québec use is plain: an
// anglicism marked for Québec, or, in the international profile, a word whose first sense is
// a Québec one.
bool reportable_despite_common_senses(std::span<const QcSense> senses, const QcSense& best, QcRegister cls,
                                      bool international) {
  const bool marked_anglicism = cls == QcRegister::Anglicism && best.quebec_marked();
  if (!international) return marked_anglicism;
  // The sense number is tested, not the position in the span, so the order of `senses` does not
  // matter here.
  return marked_anglicism ||
         std::ranges::any_of(senses, [](const QcSense& s) { return s.sense_number == 1 && s.quebec_marked(); });
}

std::string general_message(std::string_view kind, std::string_view label, std::string_view word) {
  if (label.empty()) return fmt::format("Particularité de registre ({}) : « {} ».", kind, word);
  return fmt::format("Particularité régionale ({}, {}) : « {} ».", kind, label, word);
}

// The message of a class, or nothing when the class is not reported.
std::optional<std::string> message_for(QcRegister cls, const QcSense& best, std::string_view label,
                                       std::string_view word, bool international) {
  // Outside the international profile, the two silent classes rank 1 and 0, below the others, so
  // they win only when no sense has a class to report.
  switch (cls) {
    case QcRegister::QuebecStandard:
      if (!international) return std::nullopt;
      return fmt::format("Québécisme : « {} » est propre au français d’Amérique du Nord ({}).", word, label);
    case QcRegister::Regional: return general_message("régionalisme", label, word);
    case QcRegister::Dated:
      if (!international || !best.quebec_marked()) return std::nullopt;
      return general_message("emploi vieilli", label, word);
    case QcRegister::Familiar: return general_message("emploi familier", label, word);
    case QcRegister::Slang: return general_message("emploi populaire ou vulgaire", label, word);
    case QcRegister::Anglicism:
      if (label.empty()) return fmt::format("Anglicisme : « {} ».", word);
      return fmt::format("Anglicisme ({}) : « {} ».", label, word);
  }
  return std::nullopt;
}

// The sense's alternatives, less those that merely repeat one of the flagged words.
std::vector<std::string> filtered_suggestions(const QcSense& best, std::string_view word) {
  const std::vector<std::string> flagged = split_words(word);
  std::vector<std::string> out;
  for (std::string& s : best.suggestions()) {
    // The whole key of a suggestion is compared with each flagged word, so a longer phrase that
    // contains one of them is kept.
    if (std::ranges::find(flagged, norm_key(s)) == flagged.end()) out.push_back(std::move(s));
  }
  return out;
}

std::string explanation(const QcSense& best, const std::vector<std::string>& suggestions) {
  std::string out = fmt::format("Sens : {}", trim_white_space(best.gloss));
  if (!suggestions.empty()) {
    out.append(fmt::format("\nFormulation plus internationale possible : {}.", fmt::join(suggestions, ", ")));
  }
  out.append("\n").append(kSourceLine);
  return out;
}

}  // namespace

std::optional<Annotation> make_annotation(std::size_t start, std::size_t end, std::string_view word,
                                          std::span<const QcSense> senses, bool international,
                                          bool word_has_non_regional_sense) {
  if (senses.empty()) return std::nullopt;
  const QcSense& best = best_sense(senses, international);
  const QcRegister cls = best.register_class();
  // Context patterns and expressions pass false for this flag, so only single words go through
  // this gate.
  if (word_has_non_regional_sense && !reportable_despite_common_senses(senses, best, cls, international)) {
    return std::nullopt;
  }
  const std::string label = best.region_label();
  auto message = message_for(cls, best, label, word, international);
  if (!message) return std::nullopt;

  Annotation a;
  a.message = std::move(*message);
  a.suggestions = filtered_suggestions(best, word);
  // Built from the filtered list, so the suggestions must be set before this line.
  a.explanation = explanation(best, a.suggestions);
  a.url = best.wiktionnaire_url;
  a.start = start;
  a.end = end;
  // The context starts as the match itself; `annotate_patterns` then widens it to the whole
  // pattern match.
  a.context_start = start;
  a.context_end = end;
  a.severity = cls == QcRegister::Anglicism ? kSeverityWarning : kSeveritySuggestion;
  a.register_class = cls;
  return a;
}

}  // namespace elvarin::quebec

#include "core/regional_phase.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common/chars.h"
#include "core/make_diag.h"
#include "quebec/foreign_use.h"
#include "common/pystr.h"

namespace elvarin::core {
namespace {

// A word with morphologies is a valid token, since a dictionary that finds the word, or its
// lower-case form under a capital initial, accepts it, except for a word in mixed case with a
// capital initial (« MaIson »): its morphologies may be those of the lower-case form, which
// the validity check does not try.
bool validity_may_differ(std::string_view word) {
  return pystr::first_isupper(word) && utf8::count_chars(word) > 1 && !pystr::istitle(word) && !pystr::isupper(word);
}

// Whether a grammar finding lies in the context of `a` but off its word.
bool context_has_grammar_error(const quebec::Annotation& a, std::span<const Diagnostic> found) {
  return std::ranges::any_of(found, [&](const Diagnostic& d) {
    const bool in_context = d.start < a.context_end && a.context_start < d.end;
    const bool on_word = d.start < a.end && a.start < d.end;
    return d.category == Category::Grammar && in_context && !on_word;
  });
}

}  // namespace

std::vector<quebec::WordToken> regional_words(std::span<const spell::tokenizer::Token> tokens,
                                              const spell::SpellChecker& all_spellings) {
  std::vector<quebec::WordToken> words;
  words.reserve(static_cast<std::size_t>(
      std::count_if(tokens.begin(), tokens.end(), [](const auto& t) { return is_word_kind(t.kind); })));
  for (const auto& t : tokens) {
    if (!is_word_kind(t.kind)) continue;
    quebec::WordToken w{t.value, {}, t.start, t.end};
    // The lemmas come from the morphology cache the spelling phase has filled; the validity
    // walk, which is not cached, only runs where it can reject a word that has some.
    const spell::CacheEntry entry = all_spellings.entry(t.value);
    if (entry.lemmas) w.lemmas = *entry.lemmas;
    if (!w.lemmas.empty() && validity_may_differ(t.value) && !all_spellings.is_valid_token(t.value)) w.lemmas.clear();
    // A reading is ">lemma/:tags": a verb's tags start with ":V" after the lemma.
    w.known_not_verb = !w.lemmas.empty() && entry.morphs && !entry.morphs->empty() &&
                       std::ranges::none_of(*entry.morphs, [](const std::string& m) {
                         const auto tags = m.find("/:");
                         return tags != std::string::npos && m.compare(tags + 1, 2, ":V") == 0;
                       });
    words.push_back(std::move(w));
  }
  return words;
}

Register register_of(quebec::QcRegister r) {
  static constexpr std::array kAll = {Register::QuebecStandard, Register::Regional,  Register::Familiar,
                                      Register::Slang,          Register::Anglicism, Register::Dated};
  const std::string_view wanted = quebec::register_name(r);
  for (Register candidate : kAll)
    if (name(candidate) == wanted) return candidate;
  std::abort();  // the two enumerations name the same six registers
}

Diagnostic regional_diagnostic(const utf8::CharIndex& paragraph, const quebec::Annotation& a) {
  const Severity severity = a.severity == quebec::kSeverityWarning ? Severity::Warning : Severity::Suggestion;
  Finding f(a.start, a.end, Category::Regional, severity, "qc_lexique", a.message);
  f.explanation = a.explanation;
  if (!a.url.empty()) f.url = a.url;
  f.suggestions = a.suggestions;
  f.register_ = register_of(a.register_class);
  return make_diag(paragraph, std::move(f));
}

void add_regional_findings(std::string_view paragraph, std::span<const quebec::WordToken> words,
                           const quebec::QuebecLexicon& lexicon, Profile profile,
                           std::span<const prose_code::CodeSpan> code, std::vector<Diagnostic>& out) {
  std::vector<quebec::ByteSpan> spans;
  for (const prose_code::CodeSpan& c : code)
    if (prose_code::hides_spelling(c.kind)) spans.push_back({c.start, c.end});
  const utf8::CharIndex chars(paragraph);
  const std::size_t before = out.size();
  for (const auto& a : lexicon.annotate(paragraph, words, profile == Profile::International, spans)) {
    if (context_has_grammar_error(a, std::span(out).first(before))) continue;
    // One word used in English, in code or as a name is no regional usage.
    const auto word = std::find_if(words.begin(), words.end(),
                                   [&](const quebec::WordToken& w) { return w.start == a.start && w.end == a.end; });
    if (word != words.end() &&
        (quebec::foreign_use(paragraph, words, static_cast<std::size_t>(word - words.begin()), spans)))
      continue;
    out.push_back(regional_diagnostic(chars, a));
  }
}

}  // namespace elvarin::core

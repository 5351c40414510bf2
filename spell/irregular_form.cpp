#include "spell/irregular_form.h"

#include <algorithm>
#include <array>
#include <span>

#include "common/case_map.h"
#include "common/utf8.h"
#include "morph/conj.h"
#include "morph/mfsp.h"
#include "common/pystr.h"
#include "spell/spellchecker.h"

namespace elvarin::spell::irregular_form {
namespace {

constexpr std::size_t kMaxChars = 64;

// A regular verb ending and the tense and person it marks.
struct VerbEnding {
  std::string_view ending, tense, person;
  // How the stem before the ending leads to the lemma: texts appended to the stem that
  // give a form or the infinitive of the lemma (empty: the stem itself).
  std::span<const std::string_view> siblings;
};

// A participle in -u, -i (« prendu », « mouri »): the infinitive, or a present form
// (« met » for « mettre »).
constexpr std::array<std::string_view, 4> kParticipleSiblings = {"re", "ir", "oir", ""};
// A present in -ons, -ez, -ent (« faisez »): the other persons of that pattern too.
constexpr std::array<std::string_view, 6> kPresentSiblings = {"re", "ir", "oir", "ons", "ez", "ent"};
// A future or conditional with an added "e" (« vienderai »): the true future's stem.
constexpr std::array<std::string_view, 5> kFutureESiblings = {"re", "ir", "oir", "ra", "rai"};
// A future or conditional on the whole infinitive (« venirai »).
constexpr std::array<std::string_view, 4> kFutureSiblings = {"r", "re", "ir", "oir"};

// Every ending that fits is tried, in this order, which is the order of the answers.
constexpr auto kVerbEndings = std::to_array<VerbEnding>({
    {"ues", ":Q", ":f:p", kParticipleSiblings}, {"us", ":Q", ":m:p", kParticipleSiblings},
    {"ue", ":Q", ":f:s", kParticipleSiblings},  {"u", ":Q", ":m:s", kParticipleSiblings},
    {"ies", ":Q", ":f:p", kParticipleSiblings}, {"is", ":Q", ":m:p", kParticipleSiblings},
    {"ie", ":Q", ":f:s", kParticipleSiblings},  {"i", ":Q", ":m:s", kParticipleSiblings},
    {"ons", ":Ip", ":1p", kPresentSiblings},    {"ez", ":Ip", ":2p", kPresentSiblings},
    {"ent", ":Ip", ":3p", kPresentSiblings},    {"eraient", ":K", ":3p", kFutureESiblings},
    {"erais", ":K", ":1s", kFutureESiblings},   {"erait", ":K", ":3s", kFutureESiblings},
    {"erions", ":K", ":1p", kFutureESiblings},  {"eriez", ":K", ":2p", kFutureESiblings},
    {"erai", ":If", ":1s", kFutureESiblings},   {"eras", ":If", ":2s", kFutureESiblings},
    {"era", ":If", ":3s", kFutureESiblings},    {"erons", ":If", ":1p", kFutureESiblings},
    {"erez", ":If", ":2p", kFutureESiblings},   {"eront", ":If", ":3p", kFutureESiblings},
    {"raient", ":K", ":3p", kFutureSiblings},   {"rais", ":K", ":1s", kFutureSiblings},
    {"rait", ":K", ":3s", kFutureSiblings},     {"rions", ":K", ":1p", kFutureSiblings},
    {"riez", ":K", ":2p", kFutureSiblings},     {"rai", ":If", ":1s", kFutureSiblings},
    {"ras", ":If", ":2s", kFutureSiblings},     {"ra", ":If", ":3s", kFutureSiblings},
    {"rons", ":If", ":1p", kFutureSiblings},    {"rez", ":If", ":2p", kFutureSiblings},
    {"ront", ":If", ":3p", kFutureSiblings},
});

class Collector {
 public:
  Collector(const SpellChecker& checker, std::string_view word) : checker_(checker), word_(word) {}

  // Keeps a form the graph accepts, other than the word, once.
  void offer(std::string form) {
    if (form.empty() || form == word_ || !checker_.main().is_valid(form)) return;
    if (std::find(out_.begin(), out_.end(), form) == out_.end()) out_.push_back(std::move(form));
  }
  void offer_all(std::vector<std::string> forms) {
    for (std::string& f : forms) offer(std::move(f));
  }
  std::vector<std::string> take() { return std::move(out_); }

 private:
  const SpellChecker& checker_;
  std::string_view word_;
  std::vector<std::string> out_;
};

// Nouns and adjectives: a plural in -s or -x, a feminine in -e or -es, on a word whose
// plural or feminine the tables list.
void nominal_forms(std::string_view word, Collector& out) {
  if (word.ends_with("es")) out.offer_all(morph::mfsp::get_fem_form(word.substr(0, word.size() - 2), true));
  if (word.ends_with('e')) out.offer_all(morph::mfsp::get_fem_form(word.substr(0, word.size() - 1), false));
  if (word.ends_with('s') || word.ends_with('x')) {
    out.offer_all(morph::mfsp::get_misc_plural(word.substr(0, word.size() - 1)));
  }
}

// Irregular verbs (third group) whose form or infinitive is the stem plus a sibling.
std::vector<std::string> irregular_lemmas(const SpellChecker& checker, std::string_view stem,
                                          std::span<const std::string_view> siblings) {
  std::vector<std::string> lemmas;
  for (std::string_view sibling : siblings) {
    const std::string form = std::string(stem) + std::string(sibling);
    if (!checker.main().is_valid(form)) continue;
    for (std::string& lemma : checker.get_lemma(form)) {
      const auto vtyp = morph::conj::get_vtyp(lemma);
      if (!vtyp || !vtyp->starts_with('3')) continue;
      if (std::find(lemmas.begin(), lemmas.end(), lemma) == lemmas.end()) lemmas.push_back(std::move(lemma));
    }
  }
  return lemmas;
}

void verb_forms(const SpellChecker& checker, std::string_view word, Collector& out) {
  for (const VerbEnding& e : kVerbEndings) {
    if (!word.ends_with(e.ending) || word.size() <= e.ending.size()) continue;
    const std::string_view stem = word.substr(0, word.size() - e.ending.size());
    for (const std::string& lemma : irregular_lemmas(checker, stem, e.siblings)) {
      out.offer(morph::conj::get_conj(lemma, e.tense, e.person).value_or(""));
    }
  }
}

}  // namespace

std::vector<std::string> suggest(const SpellChecker& checker, std::string_view word) {
  // No word of the lexicon comes near this length; a longer input would only cost.
  if (utf8::count_chars(word) > kMaxChars) return {};
  const bool all_caps = pystr::isupper(word);
  const bool capitalised = !all_caps && pystr::first_isupper(word);
  const std::string lowered = all_caps || capitalised ? case_map::lower(word) : std::string(word);
  if (capitalised && case_map::upper_first(lowered) != word) return {};  // mixed case: none
  Collector out(checker, lowered);
  nominal_forms(lowered, out);
  verb_forms(checker, lowered, out);
  std::vector<std::string> forms = out.take();
  for (std::string& f : forms) {
    if (all_caps) f = case_map::upper(f);
    if (capitalised) f = case_map::upper_first(f);
  }
  return forms;
}

}  // namespace elvarin::spell::irregular_form

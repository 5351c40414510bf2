/*
 * Turns a word into alternative verb forms: the parser's lexicon gives its lemmas and, where the
 * tense must come from the word itself, its morphologies; the tables then give a suffix code for a
 * lemma's tags, tense and person, and applying that code to the infinitive yields the form. Most
 * suggestion functions ask has_form before form_of, so a combination the verb lacks adds nothing.
 * Forms gather in lexicon order, sometimes with auxiliaries moved to the front, and are joined at
 * the end. Compounds are split first and rejoined last, so that lookup sees the bare verb.
 */
#include "grammar/functions/verbs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/case_map.h"
#include "grammar/functions/ord_set.h"
#include "grammar/pattern.h"
#include "grammar/pyfn.h"
#include "morph/conj.h"
#include "common/pystr.h"

namespace elvarin::grammar::functions {
namespace {

// Has no ":Q", unlike the pattern of tense_regex_for_stem, so in sugg_verb_from a past participle
// reading contributes no tense.
constinit const StaticPat TENSES(":(?:Y|I[pqsf]|S[pq]|K|P)");
// ":P" and ":Y" count as persons too, because those readings may carry no numbered person; without
// them the tense-person pairing in sugg_verb_from would find no pair for an infinitive.
constinit const StaticPat PERSONS(":(?:[123][sp]|P|Y)");
// Anchored at both ends, so "-t-il", which already has its "t", does not match and
// join_verb_and_suffix cannot add a second one.
constinit const StaticPat SFX_IL("(?i)^-(?:ie?l|elle|on)$");
constinit const StaticPat SFX_EN_Y("(?i)^-(?:en|y)$");

// The form exists: the infinitive, or a non-empty suffix code.
bool has_form(const Tables& tables, const TagRow& tags, std::string_view tense, std::string_view person) {
  if (tense == ":Y") return true;
  const auto code = tables.pattern_code(tags, tense, person);
  // An absent code and an empty code both mean that the verb lacks the form.
  return code && !code->empty();
}

// For ":Y" the person is ignored and the verb comes back unchanged. A missing code is passed on as
// an empty one, so callers that need a real form must ask has_form first.
std::string form_of(const Tables& tables, std::string_view verb, const TagRow& tags, std::string_view tense,
                    std::string_view person) {
  if (tense == ":Y") return std::string(verb);
  return morph::conj::modify_string_with_suffix_code(
      verb, tables.pattern_code(tags, tense, person).value_or(std::string_view()));
}

// The tenses of the verb `lemma` that the morphologies carry; a participle or an
// infinitive stands for the present, imperfect and simple past, a present participle for
// the present.
OrdSet tenses_of(std::string_view lemma, std::span<const std::string> morphs) {
  const morphapi::PatRef pattern = tense_regex_for_stem(lemma);
  OrdSet tenses;
  for (const std::string& m : morphs) {
    // Each match starts at the lemma field and stops at the first tense code, so
    // ">donner/:V1:Ip:Sp:1s" yields ":Ip" alone; a second tense needs another morphology or
    // another field of the same lemma.
    for (const Caps& caps : pattern->find_iter(m)) {
      const std::string_view tense = caps.group(1);
      if (tense == ":Y" || tense == ":Q") {
        for (const std::string_view t : {":Ip", ":Iq", ":Is"}) tenses.add(t);
      } else if (tense == ":P") {
        tenses.add(":Ip");
      } else {
        tenses.add(tense);
      }
    }
  }
  return tenses;
}

// The forms of the verbs of `verb` for `person`, in the tenses its morphologies carry.
void conjugated_forms(const Parser& parser, std::string_view verb, std::string_view person, const Tables& tables,
                      OrdSet& out) {
  const lexicon::Morphs morphs = parser.lexicon().get_morph(verb);
  for (const std::string& lemma : parser.lexicon().get_lemma(verb)) {
    const auto tags = tables.get_tags(lemma);
    if (!tags) continue;
    // The morphologies belong to the whole word, so each lemma picks out its own tenses; a verb
    // sharing the spelling does not lend it any.
    const OrdSet tenses = tenses_of(lemma, *morphs);
    for (const std::string& tense : tenses.items()) {
      // The second first-person code exists for few verbs: once missing, the plain one
      // serves for the rest of the call.
      if (person == ":1ś" && tense != ":Y" && !has_form(tables, *tags, tense, ":1ś")) person = ":1s";
      if (has_form(tables, *tags, tense, person)) out.add(form_of(tables, lemma, *tags, tense, person));
    }
  }
}

// The entries joined by "|", each first rejoined to `suffix` when `compound`.
std::string rejoined(std::vector<std::string>& entries, bool compound, std::string_view suffix) {
  // Entries are rewritten in place, which suits the callers because they return right after this
  // call.
  if (compound) {
    for (std::string& e : entries) e = join_verb_and_suffix(e, suffix);
  }
  return join_alternatives(entries);
}

// The result views either a string literal or the caller's own `subject`, never the lowered copy,
// so `subject` must outlive it. "Nous" gives ":1p", while ":3s" is not in the table and passes
// through.
std::string_view person_of_subject(std::string_view subject) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kPersons = {{
      {"je", ":1s"},
      {"j\u2019", ":1s"},
      {"tu", ":2s"},
      {"il", ":3s"},
      {"on", ":3s"},
      {"ce", ":3s"},
      {"iel", ":3s"},
      {"ça", ":3s"},
      {"elle", ":3s"},
      {"cela", ":3s"},
      {"ceci", ":3s"},
      {"nous", ":1p"},
      {"vous", ":2p"},
      {"ils", ":3p"},
      {"iels", ":3p"},
      {"elles", ":3p"},
  }};
  const std::string lower = case_map::lower(subject);
  for (const auto& [pronoun, person] : kPersons)
    if (lower == pronoun) return person;
  return subject;
}

// The lemmas of `word`, "être" and "avoir" first: a form shared with another verb ("suis",
// "sommes", "as") is nearly always the auxiliary, whatever order the lexicon gives.
std::vector<std::string> lemmas_auxiliaries_first(const Parser& parser, std::string_view word) {
  std::vector<std::string> lemmas = parser.lexicon().get_lemma(word);
  // A future or conditional that holds its whole infinitive is a regular form of that verb:
  // "surferiez" is first "surfer", and only then the rare "surfaire".
  std::ranges::stable_partition(lemmas,
                                [word](const std::string& l) { return l.size() < word.size() && word.starts_with(l); });
  // Runs after the infinitive-prefix partition so that auxiliaries win over it. Both partitions
  // are stable, which keeps the lexicon's order inside each group.
  std::ranges::stable_partition(lemmas, [](const std::string& l) { return l == "être" || l == "avoir"; });
  return lemmas;
}

}  // namespace

std::pair<std::string, std::string> split_verb(std::string_view word) {
  const std::size_t hyphen = word.rfind('-');
  if (hyphen == std::string_view::npos) {
    // The second part is not a real suffix here, so callers split only when `compound` is set and
    // otherwise use an empty suffix.
    return {std::string(pyfn::char_slice(word, std::nullopt, -1)), std::string(pyfn::char_slice(word, -1))};
  }
  // The cut starts at the last hyphen and moves back over at most one listed pronoun or "-t". For
  // "donne-le-moi" the part before the last hyphen is "donne-le"; it ends in "-le", so the cut
  // moves to the hyphen after "donne".
  std::size_t cut = hyphen;
  const std::string_view verb = word.substr(0, hyphen);
  for (const std::string_view pronoun : {"-t", "-le", "-la", "-les", "-nous", "-vous", "-leur", "-lui"}) {
    if (verb.ends_with(pronoun)) {
      cut = verb.rfind('-');
      break;
    }
  }
  return {std::string(word.substr(0, cut)), std::string(word.substr(cut))};
}

std::string join_verb_and_suffix(std::string_view form, std::string_view suffix) {
  const char last = form.empty() ? '\0' : form.back();
  if ((suffix.starts_with("-t-") || suffix.starts_with("-T-")) && std::string_view("tdTD").contains(last) &&
      last != '\0') {
    // Dropping two bytes removes "-t" and keeps the next hyphen: "-t-il" becomes "-il", as the
    // form's own final "t" or "d" already makes the liaison.
    return std::string(form) + std::string(suffix.substr(2));
  }
  if (last != '\0' && std::string_view("eacEAC").contains(last)) {
    if (SFX_EN_Y.search(suffix)) return std::string(form) + "s" + std::string(suffix);
    if (SFX_IL.search(suffix)) return std::string(form) + "-t" + std::string(suffix);
  }
  return std::string(form) + std::string(suffix);
}

morphapi::PatRef tense_regex_for_stem(std::string_view stem) {
  // The ">" and "/" enclose the stem, so "port" does not match inside ">porter/".
  return morphapi::cached_pat(">" + pattern::escape(stem) + "/.*?(:(?:Y|I[pqsf]|S[pq]|K|P|Q))");
}

std::string sugg_verb(const Parser& parser, std::string_view word, std::string_view person, bool compound,
                      const Tables& tables) {
  // The empty function makes sugg_verb_impl skip its extra step.
  return sugg_verb_impl(parser, word, person, compound, {}, tables);
}

std::string sugg_verb_impl(const Parser& parser, std::string_view word, std::string_view person, bool compound,
                           const std::function<std::string()>& step, const Tables& tables) {
  auto [verb, suffix] = compound ? split_verb(word) : std::pair<std::string, std::string>(word, "");
  OrdSet out;
  conjugated_forms(parser, verb, person, tables, out);
  if (step) {
    // One element, after the verb forms, even when it holds several alternatives.
    if (const std::string text = step(); !text.empty()) out.add(text);
  }
  return rejoined(out.mutable_items(), compound, suffix);
}

std::string sugg_verb_ppas(const Parser& parser, std::string_view word, std::string_view gender_number,
                           const Tables& tables) {
  OrdSet out;
  for (const std::string& lemma : parser.lexicon().get_lemma(word)) {
    const auto tags = tables.get_tags(lemma);
    if (!tags) continue;
    // Adds without asking has_form, so a code the verb lacks reaches the conjugator as an empty
    // one; the removal of "" before the join drops any empty result.
    const auto add = [&](std::string_view code) { out.add(form_of(tables, lemma, *tags, ":Q", code)); };
    // The form when the verb has it, else the masculine singular.
    const auto add_or_mas_sing = [&](std::string_view code) {
      add(has_form(tables, *tags, ":Q", code) ? code : ":m:s");
    };
    if (gender_number == ":m:p" || gender_number == ":f:s" || gender_number == ":f:p") {
      add_or_mas_sing(gender_number);
    } else if (gender_number == ":s") {
      add(":m:s");
      add(":f:s");
    } else if (gender_number == ":p") {
      // Only the masculine falls back: a verb without ":m:p" offers its ":m:s" here, followed by
      // the feminine plural.
      add_or_mas_sing(":m:p");
      add(":f:p");
    } else if (gender_number.empty()) {
      for (const std::string_view code : {":m:s", ":m:p", ":f:s", ":f:p"}) add(code);
    } else {
      add(":m:s");
    }
  }
  out.remove("");
  return join_alternatives(out.items());
}

std::string sugg_verb_tense(const Parser& parser, std::string_view word, std::string_view tense,
                            std::string_view person, const Tables& tables) {
  OrdSet out;
  for (const std::string& lemma : lemmas_auxiliaries_first(parser, word)) {
    const auto tags = tables.get_tags(lemma);
    if (tags && has_form(tables, *tags, tense, person)) {
      // The has_form test above also accepts ":Y", for which get_conj may still have no value; the
      // empty string then stands in.
      out.add(tables.get_conj(lemma, tense, person).value_or(std::string()));
    }
  }
  // "sauraient" is also an imperfect of "saurer": the word itself corrects nothing.
  out.remove(word);
  return join_alternatives(out.items());
}

std::string sugg_verb_mode(const Parser& parser, std::string_view word, std::string_view mode, std::string_view subject,
                           const Tables& tables) {
  std::vector<std::string_view> tenses;
  if (mode.size() < 2) return {};
  if (mode == ":I") {
    tenses = {":Ip", ":Iq", ":Is", ":If"};
  } else if (mode == ":S") {
    tenses = {":Sp", ":Sq"};
  } else if (mode.starts_with(":I") || mode.starts_with(":S") || mode == ":K") {
    // A longer code is taken as it is, so ":Ip" searches the present alone; a code that fits none
    // of these cases, such as ":E", ends with the empty text.
    tenses = {mode};
  } else {
    return {};
  }
  const std::string_view person = person_of_subject(subject);
  OrdSet out;
  for (const std::string& lemma : lemmas_auxiliaries_first(parser, word)) {
    const auto tags = tables.get_tags(lemma);
    if (!tags) continue;
    for (const std::string_view tense : tenses)
      if (has_form(tables, *tags, tense, person)) out.add(form_of(tables, lemma, *tags, tense, person));
  }
  // "être" and "avoir" confused in writing: "est" for "ait" and the other way round.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kSwaps = {{
      {"es", "aies"},
      {"est", "ait"},
      {"ait", "est"},
      {"aies", "es"},
  }};
  // Compares the exact bytes of `word`, whatever the mode or subject, and adds the swap last. For
  // "est" with ":S" and "il", the subjunctives of "être" come first and "ait" closes the list.
  for (const auto& [written, meant] : kSwaps)
    if (word == written) out.add(meant);
  return join_alternatives(out.items());
}

std::string sugg_verb_infi(const Parser& parser, std::string_view word, const Tables& tables) {
  std::vector<std::string> out;
  // The verb test comes before the move, which leaves the lemma's string unspecified.
  for (std::string& lemma : parser.lexicon().get_lemma(word))
    if (tables.is_verb(lemma)) out.push_back(std::move(lemma));
  return join_alternatives(out);
}

std::string sugg_verb_impe(const Parser& parser, std::string_view word, bool compound, const Tables& tables) {
  auto [verb, suffix] = compound ? split_verb(word) : std::pair<std::string, std::string>(word, "");
  // A plain vector rather than an OrdSet, so that equal forms from different lemmas are all kept.
  std::vector<std::string> out;
  for (const std::string& lemma : parser.lexicon().get_lemma(verb)) {
    const auto tags = tables.get_tags(lemma);
    if (!tags) continue;
    for (const std::string_view person : {":2s", ":1p", ":2p"}) {
      // Fetches the code once for both the test and the form. "donne-le" thus becomes "donne",
      // "donnons", "donnez", and then "donne-le|donnons-le|donnez-le" once rejoined.
      const auto code = tables.pattern_code(*tags, ":E", person);
      if (code && !code->empty()) out.push_back(morph::conj::modify_string_with_suffix_code(lemma, *code));
    }
  }
  return rejoined(out, compound, suffix);
}

std::string sugg_verb_from(const Parser& parser, std::string_view infinitive, std::string_view word,
                           std::string_view person, const Tables& tables) {
  const auto tags = tables.get_tags(infinitive);
  OrdSet out;
  const auto add = [&](std::string_view tense, std::string_view p) {
    // An infinitive unknown to the tables has no tags, so nothing is added and the result is
    // empty.
    if (tags && has_form(tables, *tags, tense, p)) out.add(form_of(tables, infinitive, *tags, tense, p));
  };
  const lexicon::Morphs morphs = parser.lexicon().get_morph(word);
  for (const std::string& m : *morphs) {
    const std::vector<Caps> tenses = TENSES.find_iter(m);
    if (!person.empty()) {
      for (const Caps& t : tenses) add(t.group(0), person);
      continue;
    }
    // Every tense is paired with every person of the same morphology, never across two:
    // ":Ip:Sp:1s:3s" tries ":Ip" with ":1s" and ":3s", then ":Sp" with both.
    const std::vector<Caps> persons = PERSONS.find_iter(m);
    for (const Caps& t : tenses)
      for (const Caps& p : persons) add(t.group(0), p.group(0));
  }
  return join_alternatives(out.items());
}

}  // namespace elvarin::grammar::functions

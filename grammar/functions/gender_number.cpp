/*
 * Builds the suggestions that put a word into another gender or number. sugg_sing and sugg_plur
 * work on the spelling and keep what the Lexicon accepts, while the four gender builders go
 * through FormBuilder, which picks a source for each reading: conjugation tables, spelling or
 * gender table. switch_gender, switch_plural and sugg_agree_from choose which of these to call
 * from the readings of the word or of a model. The text-based builders read the word's
 * morphologies from the Lexicon, so a token's disambiguation counts only where g_sugg_agree reads
 * its model.
 */
#include "grammar/functions/gender_number.h"

#include <algorithm>
#include <vector>

#include "common/utf8.h"
#include "grammar/cregex.h"
#include "grammar/functions/ord_set.h"
#include "grammar/pattern.h"
#include "grammar/pyfn.h"

namespace elvarin::grammar::functions {
namespace {

constinit const StaticPat CE_CET("(?i)^[aeéèêiouyâîïœ]");
// The number "i" is accepted by the singular and the plural patterns alike: a reading with ":m:i"
// fits both MAS_SING and MAS_PLUR.
constinit const StaticPat FEM_SING(":f:[si]");
constinit const StaticPat FEM_PLUR(":f:[pi]");
constinit const StaticPat MAS_SING(":m:[si]");
constinit const StaticPat MAS_PLUR(":m:[pi]");

bool has(std::string_view morph, std::string_view tag) { return morph.find(tag) != std::string_view::npos; }

// Adds `candidate` when the Lexicon accepts it.
void add_valid(const Parser& parser, std::string candidate, std::vector<std::string>& out) {
  // The candidate is only a guess from spelling; this test is what keeps invented forms out of the
  // suggestions.
  if (parser.lexicon().is_valid(candidate)) out.push_back(std::move(candidate));
}

bool ends_in_s_or_x(std::string_view word) {
  return !word.empty() && (word.back() == 's' || word.back() == 'x' || word.back() == 'S' || word.back() == 'X');
}

// The four builders of one gender and number.
enum class Form { FemSing, FemPlur, MasSing, MasPlur };

bool feminine(Form f) { return f == Form::FemSing || f == Form::FemPlur; }
bool plural(Form f) { return f == Form::FemPlur || f == Form::MasPlur; }

const Pat& homophone_pattern(Form f) {
  switch (f) {
    case Form::FemSing: return FEM_SING;
    case Form::FemPlur: return FEM_PLUR;
    case Form::MasSing: return MAS_SING;
    // Leaves the switch for the return below, so that the function returns a pattern on every
    // path. The patterns are static, so their addresses can be passed on.
    case Form::MasPlur: break;
  }
  return MAS_PLUR;
}

// Collects the alternatives for one word and one form. It keeps references and a view, so the
// parser, the tables and the word's text must outlive it; forms() uses it as a temporary within
// one call.
class FormBuilder {
 public:
  FormBuilder(const Parser& parser, std::string_view word, const Tables& tables, Form form)
      : parser_(parser), word_(word), tables_(tables), form_(form) {}

  // Each reading adds its own alternatives, in the order of the Lexicon's list, and homophones
  // come last. An unknown word has no readings, so only homophones can give it a suggestion.
  std::string build(bool with_homophones) {
    const lexicon::Morphs morphs = parser_.lexicon().get_morph(word_);
    for (const std::string& m : *morphs) {
      // Tested before the gender: a participle reading may carry ":m" or ":f" too, yet its forms
      // must come from the verb's conjugation and not from the word's spelling.
      if (has(m, ":V")) {
        add_participle(cregex::get_lemma_of_morph(m));
      } else if (has(m, feminine(form_) ? ":f" : ":m") || has(m, ":e")) {
        // The reading already has the wanted gender, or fits either one, so only the number may
        // have to change.
        out_.add(same_gender());
      } else {
        add_from_gender_table(cregex::get_lemma_of_morph(m));
      }
    }
    if (with_homophones) {
      for (const std::string& h : tables_.select_simil_pat(word_, &homophone_pattern(form_))) out_.add(h);
    }
    return join_alternatives(out_.items());
  }

 private:
  // A missing code and an empty one both mean that the verb lacks this participle. The callers
  // test this first, because participle() turns a missing form into an empty text.
  bool has_participle(const TagRow& tags, std::string_view code) const {
    const auto c = tables_.pattern_code(tags, ":Q", code);
    return c && !c->empty();
  }
  std::string participle(std::string_view verb, std::string_view code) const {
    return tables_.get_conj(verb, ":Q", code).value_or(std::string());
  }

  void add_participle(std::string_view verb) {
    const auto tags = tables_.get_tags(verb);
    // A verb without tags in the tables adds nothing; the other readings may still give
    // suggestions.
    if (!tags) return;
    switch (form_) {
      case Form::FemSing:
        if (has_participle(*tags, ":f:s")) out_.add(participle(verb, ":f:s"));
        break;
      case Form::FemPlur:
        if (has_participle(*tags, ":f:p")) out_.add(participle(verb, ":f:p"));
        break;
      case Form::MasSing:
        // A verb without a feminine participle gets no masculine suggestion.
        if (has_participle(*tags, ":m:s") && has_participle(*tags, ":f:s")) out_.add(participle(verb, ":m:s"));
        break;
      case Form::MasPlur:
        if (has_participle(*tags, ":m:p")) {
          out_.add(participle(verb, ":m:p"));
        } else if (has_participle(*tags, ":m:s")) {
          // A participle the same in both numbers, offered only when it ends in s.
          const std::string form = participle(verb, ":m:s");
          if (form.ends_with('s')) out_.add(form);
        }
        break;
    }
  }

  // The word in the other number, asked once per call.
  const std::string& same_gender() {
    // The word and the form are fixed for this object, so the result holds for all its readings.
    // The optional also remembers an empty result, which sugg_plur may give.
    if (!same_gender_) {
      // The singular falls back on the word itself, the plural does not: a word with no accepted
      // plural adds no alternative of its own here.
      same_gender_ = plural(form_) ? sugg_plur(parser_, word_, false, tables_) : sugg_sing(parser_, word_, true);
    }
    return *same_gender_;
  }

  void add_from_gender_table(const std::string& lemma) {
    // The table is keyed by masculine lemmas. For any other lemma no counterpart is known, and the
    // reading is passed over, even when a masculine form is wanted.
    if (!tables_.is_mas_form(lemma)) return;
    switch (form_) {
      case Form::FemSing:
      case Form::FemPlur:
        for (const std::string& f : tables_.get_fem_form(lemma, plural(form_))) out_.add(f);
        break;
      case Form::MasSing: out_.add(lemma); break;
      // The lemma is a singular, so its plural is still to be built; one in s or x with no other
      // plural stands for itself.
      case Form::MasPlur: out_.add(sugg_plur(parser_, lemma, true, tables_)); break;
    }
  }

  const Parser& parser_;
  std::string_view word_;
  const Tables& tables_;
  Form form_;
  OrdSet out_;
  std::optional<std::string> same_gender_;
};

std::string forms(const Parser& parser, std::string_view word, const Tables& tables, Form form, bool with_homophones) {
  return FormBuilder(parser, word, tables, form).build(with_homophones);
}

}  // namespace

std::string sugg_sing(const Parser& parser, std::string_view word, bool offer_self) {
  std::vector<std::string> out;
  // Drops two bytes, which is right only after the "ux" or "UX" tests below, where both are ASCII
  // letters; it is not used otherwise.
  const std::string stem(word.substr(0, word.size() >= 2 ? word.size() - 2 : 0));
  if (word.ends_with("ux")) {
    // « chevaux » gives the stem « cheva » and finds « cheval »; « travaux » gives « trava » and
    // finds « travail » with the next line.
    add_valid(parser, stem + "l", out);
    add_valid(parser, stem + "il", out);
  }
  if (word.ends_with("UX")) {
    add_valid(parser, stem + "L", out);
    add_valid(parser, stem + "IL", out);
  }
  // Tried even when a form in "l" or "il" was found, so a word in "ux" can get several singulars.
  if (ends_in_s_or_x(word)) add_valid(parser, std::string(word.substr(0, word.size() - 1)), out);
  if (out.empty() && offer_self) out.emplace_back(word);
  return join_alternatives(out);
}

std::string sugg_plur(const Parser& parser, std::string_view word, bool offer_self, const Tables& tables) {
  std::vector<std::string> out;
  const std::size_t count = utf8::count_chars(word);
  // Cuts bytes, not characters: the endings tested below are ASCII, so the cut never splits an
  // accented letter.
  const auto cut = [word](std::size_t n) { return std::string(word.substr(0, word.size() - n)); };
  // « cheval » loses one letter and takes "ux": « chevaux ». « travail » loses two on the next
  // line: « travaux ». The length tests ask for at least one character before the ending.
  if (word.ends_with("al") && count >= 3) add_valid(parser, cut(1) + "ux", out);
  if (word.ends_with("ail") && count >= 4) add_valid(parser, cut(2) + "ux", out);
  if (word.ends_with("AL") && count >= 3) add_valid(parser, cut(1) + "UX", out);
  if (word.ends_with("AIL") && count >= 4) add_valid(parser, cut(2) + "UX", out);
  // The last character decides the case of the added letter: « MOT » tries « MOTS ». Anything that
  // is not lower case, a digit included, takes the capital.
  const bool lower = pyfn::py_islower(pyfn::char_slice(word, -1));
  add_valid(parser, std::string(word) + (lower ? "s" : "S"), out);
  add_valid(parser, std::string(word) + (lower ? "x" : "X"), out);
  if (tables.has_misc_plural(word)) {
    // Plurals from the table are taken as they are, without asking the Lexicon.
    for (std::string& p : tables.get_misc_plural(word)) out.push_back(std::move(p));
  }
  // Only a word in s or x can pass for its own plural; for another word the result stays empty
  // even with offer_self.
  if (out.empty() && offer_self && ends_in_s_or_x(word)) out.emplace_back(word);
  return join_alternatives(out);
}

std::string sugg_fem_sing(const Parser& parser, std::string_view word, bool with_homophones, const Tables& tables) {
  return forms(parser, word, tables, Form::FemSing, with_homophones);
}

std::string sugg_fem_plur(const Parser& parser, std::string_view word, bool with_homophones, const Tables& tables) {
  return forms(parser, word, tables, Form::FemPlur, with_homophones);
}

std::string sugg_mas_sing(const Parser& parser, std::string_view word, bool with_homophones, const Tables& tables) {
  return forms(parser, word, tables, Form::MasSing, with_homophones);
}

std::string sugg_mas_plur(const Parser& parser, std::string_view word, bool with_homophones, const Tables& tables) {
  return forms(parser, word, tables, Form::MasPlur, with_homophones);
}

// Takes the opposite gender of each reading that has one. The number is the one asked for, else
// that of the reading; forms() then goes through all the readings of the word again.
std::string switch_gender(const Parser& parser, std::string_view word, std::optional<bool> plural_wanted,
                          const Tables& tables) {
  OrdSet out;
  const auto add = [&](Form form) { out.add(forms(parser, word, tables, form, false)); };
  const lexicon::Morphs morphs = parser.lexicon().get_morph(word);
  for (const std::string& m : *morphs) {
    const bool fem = has(m, ":f");
    // Readings without a gender, and those of either gender, have no opposite and are skipped.
    if (!fem && !has(m, ":m")) continue;
    const Form sing = fem ? Form::MasSing : Form::FemSing;
    const Form plur = fem ? Form::MasPlur : Form::FemPlur;
    if (plural_wanted) {
      add(*plural_wanted ? plur : sing);
    } else if (has(m, ":s")) {
      add(sing);
    } else if (has(m, ":p")) {
      add(plur);
    } else {
      // The reading names neither number, so both are offered, the singular first.
      add(sing);
      add(plur);
    }
  }
  return join_alternatives(out.items());
}

// A singular reading asks for the plural, a plural one for the singular. A word with both kinds of
// readings gets both; a reading with neither mark adds nothing.
std::string switch_plural(const Parser& parser, std::string_view word, const Tables& tables) {
  OrdSet out;
  const lexicon::Morphs morphs = parser.lexicon().get_morph(word);
  for (const std::string& m : *morphs) {
    if (has(m, ":s")) {
      out.add(sugg_plur(parser, word, false, tables));
    } else if (has(m, ":p")) {
      out.add(sugg_sing(parser, word, true));
    }
  }
  return join_alternatives(out.items());
}

std::string sugg_agree_from(const Parser& parser, std::string_view word, std::span<const std::string> morphs,
                            const Tables& tables) {
  const auto [gender, number] = cregex::get_gender_number(morphs);
  if (gender == ":m" || gender == ":f") {
    const bool fem = gender == ":f";
    // Any number other than ":p" counts as singular: ":f" with ":p" asks for the feminine plural,
    // ":f" with ":i" for the feminine singular.
    const Form form = number == ":p" ? (fem ? Form::FemPlur : Form::MasPlur) : (fem ? Form::FemSing : Form::MasSing);
    return forms(parser, word, tables, form, false);
  }
  // Without a usable gender in the model there is nothing to agree with, and the result is empty.
  if (gender != ":e") return {};
  if (number == ":s") return sugg_sing(parser, word, true);
  if (number == ":p") return sugg_plur(parser, word, false, tables);
  // The model fits either gender and sets no single number, so the word can stay as it is.
  return std::string(word);
}

// The model is read through its token, so earlier disambiguation narrows the agreement. The target
// counts only by its text, whose readings come from the Lexicon.
std::string g_sugg_agree(const Parser& parser, std::int64_t target, std::int64_t model, const Tables& tables) {
  const lexicon::Morphs morphs = parser.token_morph(*parser.token(model));
  const engine::SharedStr value = parser.value_at(target);
  return sugg_agree_from(parser, *value, *morphs, tables);
}

std::string sugg_les_la(const Parser& parser, std::string_view word) {
  const lexicon::Morphs morphs = parser.lexicon().get_morph(word);
  // A word without a plural reading, an unknown one included, gets "la" alone.
  return std::ranges::any_of(*morphs, [](const std::string& m) { return has(m, ":p"); }) ? "les|la" : "la";
}

std::string sugg_ce_or_cet(const Parser&, std::string_view word) {
  if (CE_CET.search(word)) return "cet";
  // Spelling does not tell a mute h from an aspirated one (« cet homme », « ce héros »), so both
  // are offered.
  if (word.starts_with('h') || word.starts_with('H')) return "ce|cet";
  return "ce";
}

// Gives the tag of two nouns taken together, hence always plural. One masculine is enough for
// ":m", as French agreement has it: ":f" with ":m" gives ":N:m:p", ":f" with ":e" gives ":N:f:p".
std::string query_names_pos(const Parser& parser, std::string_view word1, std::string_view word2) {
  const lexicon::Morphs morphs1 = parser.lexicon().get_morph(word1);
  const lexicon::Morphs morphs2 = parser.lexicon().get_morph(word2);
  // With one word unknown its gender could still be masculine, so the other word's gender is not
  // used.
  if (morphs1->empty() || morphs2->empty()) return ":N:e:p";
  const std::string_view gender1 = cregex::get_gender_number(*morphs1).first;
  const std::string_view gender2 = cregex::get_gender_number(*morphs2).first;
  if (gender1 == ":m" || gender2 == ":m") return ":N:m:p";
  if (gender1 == ":f" || gender2 == ":f") return ":N:f:p";
  return ":N:e:p";
}

}  // namespace elvarin::grammar::functions

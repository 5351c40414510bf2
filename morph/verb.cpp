/*
 * Builds a Verb from the lexicon once, then composes phrases from the stored forms without
 * changing the object. Verb::make reads the type code and tags, derives the properties from single
 * positions of the code, and fills every tense of kTenses. The display methods start from form(),
 * replace the bare form by the auxiliary when compound, and add pronouns, negation and participle
 * in a fixed order. Throughout, kError means an unknown tense or person code, and an empty string
 * means the verb has no such form.
 */
#include "morph/verb.h"

#include <algorithm>
#include <span>

#include "morph/conj.h"

namespace elvarin::morph::conj {
namespace {

constexpr std::string_view kSix[] = {":1s", ":2s", ":3s", ":1p", ":2p", ":3p"};
// Adds ":1ś", the first person used before an inverted "je" ("aimé-je"), for the tenses that can
// have one.
constexpr std::string_view kSeven[] = {":1s", ":1ś", ":2s", ":3s", ":1p", ":2p", ":3p"};

struct TenseLayout {
  std::string_view code;
  std::string_view label;
  std::span<const std::string_view> persons;
};

constexpr std::string_view kInfinitive[] = {":Y"};
constexpr std::string_view kPresentParticiple[] = {":P"};
constexpr std::string_view kParticiples[] = {":m:s", ":f:s", ":m:p", ":f:p"};
constexpr std::string_view kImperative[] = {":2s", ":1p", ":2p"};

// The order is visible to callers through tenses(), and the participle order here is singular
// pair, then plural pair. A tense or person absent from this table is unknown to form() and yields
// kError in conjugue.
constexpr TenseLayout kTenses[] = {
    {":Y", "Infinitif", kInfinitive},
    {":P", "Participe présent", kPresentParticiple},
    {":Q", "Participes passés", kParticiples},
    {":Ip", "Présent", kSeven},
    {":Iq", "Imparfait", kSix},
    {":Is", "Passé simple", kSix},
    {":If", "Futur", kSix},
    {":Sp", "Présent subjonctif", kSeven},
    {":Sq", "Imparfait subjonctif", kSeven},
    {":K", "Conditionnel", kSix},
    {":E", "Impératif", kImperative},
};

// Elision before these first characters only ("h", "y", "è" excluded).
bool vowel_initial(std::string_view form) {
  // Compared as string prefixes because the accented letters take more than one byte in UTF-8.
  for (std::string_view v : {"a", "e", "é", "i", "o", "u", "œ", "ê"})
    if (form.starts_with(v)) return true;
  return false;
}

// The full pronoun carries its trailing space and the elided one its apostrophe, so either is
// simply put in front of the verb. "nous" and "vous" do not elide and are the same in both.
struct Reflexive {
  std::string_view full, elided;
};

std::optional<Reflexive> reflexive(std::string_view person) {
  if (person == ":1s" || person == ":1ś") return Reflexive{"me ", "m’"};
  if (person == ":2s") return Reflexive{"te ", "t’"};
  if (person == ":3s" || person == ":3p") return Reflexive{"se ", "s’"};
  if (person == ":1p") return Reflexive{"nous ", "nous "};
  if (person == ":2p") return Reflexive{"vous ", "vous "};
  return std::nullopt;
}

std::string_view group_label(char group) {
  switch (group) {
    case '0': return "auxiliaire";
    case '1': return "1ᵉʳ groupe";
    case '2': return "2ᵉ groupe";
    case '3': return "3ᵉ groupe";
    default: return "# erreur ";
  }
}

// The first match wins, so a code with 't' at position 3 is "transitif" whatever positions 2 and 4
// say. The pronominal and impersonal notes are added after that choice. Reads up to index 6, so
// the code must have at least seven characters.
std::string kind_of_use(std::string_view t) {
  std::string kind = t[3] == 't'   ? "transitif"
                     : t[4] == 'n' ? "transitif indirect"
                     : t[2] == 'i' ? "intransitif"
                     : t[5] == 'p' ? "pronominal"
                     : t[5] == 'r' ? "pronominal réciproque"
                                   : "";
  if (std::string_view("equv").find(t[5]) != std::string_view::npos) kind += " (+ usage pronominal)";
  if (t[6] == 'm') kind += " impersonnel";
  if (kind.empty()) kind = "# erreur - code : " + std::string(t);
  return kind;
}

// Returns 0 when pronominal use is optional (aimer), 1 when the verb is only pronominal (méfier,
// entraider), 2 for special cases and -1 when there is none.
int pronominal_mode(char c) {
  switch (c) {
    case 'e':
    case 'q':
    case 'u':
    case 'v': return 0;
    case 'p':
    case 'r': return 1;
    case 'x': return 2;
    default: return -1;
  }
}

std::string pronominal_info(char c) {
  if (c == 'x') return "cas particuliers";
  if (std::string_view("_equvprx").find(c) == std::string_view::npos) return "# erreur #";
  return "pronominal";
}

// For person codes only: the tense code ":Ip" also ends in 'p'.
bool plural_person(std::string_view person) { return person.ends_with('p'); }

}  // namespace

std::expected<Verb, std::string> Verb::make(std::string_view infinitive) {
  if (infinitive.empty()) return std::unexpected(std::string("Empty string."));
  auto vtyp = get_vtyp(infinitive);
  auto tags = get_tags(infinitive);
  if (!vtyp || !tags) return std::unexpected(std::string("Unknown verb."));

  Verb v;
  v.infinitive_ = std::string(infinitive);
  v.type_code_ = std::string(*vtyp);  // nine characters, checked when the table loads
  v.tags_ = *tags;
  v.aux_verb_ = v.type_at(7) == 'e' ? "être" : "avoir";
  // 'e' marks verbs whose pronominal form takes "en", as in "s’en aller".
  v.pro_with_en_ = v.type_at(5) == 'e';
  v.aux_tags_ = get_tags(v.aux_verb_);
  v.description_ = std::string(group_label(v.group())) + " · " + kind_of_use(v.type_code_);
  v.pronominable_ = pronominal_mode(v.type_at(5));
  v.pro_info_ = pronominal_info(v.type_at(5));
  v.tenses_.reserve(std::size(kTenses));
  for (const TenseLayout& layout : kTenses) {
    TenseForms& t = v.tenses_.emplace_back(TenseForms{layout.code, layout.label, {}});
    t.forms.reserve(layout.persons.size());
    // A form the verb lacks is stored as an empty string, not skipped, which lets form() tell it
    // from an unknown person.
    for (std::string_view person : layout.persons)
      t.forms.emplace_back(person, get_conj_with_tags(v.infinitive_, v.tags_, layout.code, person));
  }
  return v;
}

// Gives nullopt for an unknown tense or person and an empty view for a form the verb lacks. The
// view points into tenses_, so it must not outlive the Verb.
std::optional<std::string_view> Verb::form(std::string_view tense, std::string_view person) const {
  auto t = std::find_if(tenses_.begin(), tenses_.end(), [&](const TenseForms& e) { return e.code == tense; });
  if (t == tenses_.end()) return std::nullopt;
  for (const auto& [p, f] : t->forms)
    if (p == person) return std::string_view(f);
  return std::nullopt;
}

std::string Verb::auxiliary_form(bool pronominal, std::string_view tense, std::string_view person) const {
  // Pronominal compounds take être whatever the verb's own auxiliary: "il a levé" but "il s’est
  // levé".
  if (pronominal) {
    auto etre = get_tags("être");
    return etre ? get_conj_with_tags("être", *etre, tense, person) : std::string();
  }
  return aux_tags_ ? get_conj_with_tags(aux_verb_, *aux_tags_, tense, person) : std::string();
}

std::string Verb::conjugue(std::string_view tense, std::string_view person, bool pronominal, bool negative,
                           bool compound, bool interrogative, bool feminine) const {
  auto bare = form(tense, person);
  if (!bare) return std::string(kError);
  // Tested on the verb itself before the auxiliary is chosen; otherwise falloir at :1s would give
  // "j’ai fallu".
  if (bare->empty()) return {};
  // Only a simple question uses the inverted form; when it is empty, as for finir, ":1s" is kept
  // and gives "finis-je". The compound test further down relies on person being unchanged there.
  if (interrogative && !compound && person == ":1s") {
    auto inverted = form(tense, ":1ś");
    if (inverted && !inverted->empty()) {
      person = ":1ś";
      bare = inverted;
    }
  }
  std::string base = compound ? auxiliary_form(pronominal, tense, person) : std::string(*bare);
  if (base.empty()) return {};
  // Taken from the word that follows the pronoun, which is the auxiliary in a compound: "j’ai
  // levé", though "je lève".
  const bool vowel = vowel_initial(base);

  std::string s;
  if (pronominal) {
    auto pro = reflexive(person);
    if (!pro) return std::string(kError);
    // "en" starts with a vowel, so the pronoun before it is elided whatever the verb: "je m’en
    // vais".
    if (pro_with_en_) {
      s = std::string(pro->elided) + "en " + base;
    } else {
      s = std::string(vowel ? pro->elided : pro->full) + base;
    }
  } else {
    s = std::move(base);
  }
  // Negation goes outside the reflexive pronoun, which starts with a consonant, so "n’" is
  // possible only without one. For aimer at :3s, negative and interrogative, s grows as "n’aime",
  // "n’aime-t", "n’aime-t-il", "n’aime-t-il pas", "n’aime-t-il pas … ?".
  if (negative) s = (!pronominal && vowel ? "n’" : "ne ") + s;
  if (interrogative) {
    // The linking "-t" is added when need_teuph returns false: "aime-t-il", but "prend-il" without
    // it.
    if (person == ":3s" && !need_teuph(s)) s += "-t";
    s += "-";
    s += get_pronom_sujet(person, feminine);
  } else if (person == ":1s" && !negative && !pronominal && vowel) {
    // Elides only when "je" touches the verb; with "ne" or a reflexive pronoun between them it
    // stays whole, as in "je n’aime pas".
    s = "j’" + s;
  } else {
    s = std::string(get_pronom_sujet(person, feminine)) + " " + s;
  }
  // Must come before the participle is added, to give "je n’ai pas aimé".
  if (negative) s += " pas";
  // A reciprocal verb has several subjects even with "on", so its participle is plural at :3s too.
  if (compound) s += " " + seek_ppas(pronominal, feminine, plural_person(person) || reciprocal());
  if (interrogative) s += " … ?";
  return s;
}

std::string Verb::imperatif(std::string_view person, bool pronominal, bool negative, bool compound,
                            bool feminine) const {
  // The imperative table has only :2s, :1p and :2p, so any other person ends here as an error.
  auto bare = form(":E", person);
  if (!bare) return std::string(kError);
  if (bare->empty()) return {};
  std::string s = compound ? auxiliary_form(pronominal, ":E", person) : std::string(*bare);
  if (s.empty()) return {};
  const bool vowel = vowel_initial(s);

  if (negative && !pronominal) {
    s = (vowel ? "n’" : "ne ") + s + " pas";
  } else if (negative) {
    std::string_view before;
    if (person == ":2s") {
      // "en" takes precedence over the vowel test, since the pronoun then stands before "en": "ne
      // t’en va pas".
      before = pro_with_en_ ? "ne t’en " : vowel ? "ne t’" : "ne te ";
    } else if (person == ":1p") {
      before = pro_with_en_ ? "ne nous en " : "ne nous ";
    } else if (person == ":2p") {
      before = pro_with_en_ ? "ne vous en " : "ne vous ";
    } else {
      return std::string(kError);
    }
    s = std::string(before) + s + " pas";
  } else if (pronominal) {
    if (person == ":2s") {
      // After the verb the pronoun takes its stressed form "toi", but is elided before "en":
      // "lève-toi", "va-t’en".
      s += pro_with_en_ ? "-t’en" : "-toi";
    } else if (person == ":1p") {
      s += pro_with_en_ ? "-nous-en" : "-nous";
    } else if (person == ":2p") {
      s += pro_with_en_ ? "-vous-en" : "-vous";
    } else {
      return std::string(kError);
    }
  }
  if (compound) s += " " + seek_ppas(pronominal, feminine, plural_person(person) || reciprocal());
  return s;
}

std::string Verb::infinitif(bool pronominal, bool negative, bool compound, bool interrogative, bool feminine) const {
  // From here s is the word the pronoun precedes, so the elision test sees "être" in a compound:
  // "s’être levée".
  std::string s = compound ? (pronominal ? std::string("être") : aux_verb_) : infinitive_;
  if (pronominal) {
    s = (pro_with_en_ ? "s’en " : !s.empty() && vowel_initial(s) ? "s’" : "se ") + s;
  }
  if (negative) s = "ne pas " + s;
  // There is no person to give a number, so only a reciprocal verb makes the participle plural.
  if (compound) s += " " + seek_ppas(pronominal, feminine, reciprocal());
  if (interrogative) s += " … ?";
  return s;
}

std::string Verb::participe_present(bool pronominal, bool negative, bool compound, bool interrogative,
                                    bool feminine) const {
  auto own = form(":P", ":P");
  // The verb's own participle is required even for the compound, so falloir gives an empty string
  // and not "ayant fallu".
  if (!own || own->empty()) return {};
  std::string s = compound ? auxiliary_form(pronominal, ":P", ":P") : std::string(*own);
  if (s.empty()) return {};
  const bool vowel = vowel_initial(s);
  if (pronominal) {
    s = (pro_with_en_ ? "s’en " : vowel ? "s’" : "se ") + s;
    // The pronoun is already in place, so the negation encloses it: "ne se levant pas".
    if (negative) s = "ne " + s + " pas";
  } else if (negative) {
    s = (vowel ? "n’" : "ne ") + s + " pas";
  }
  if (compound) s += " " + seek_ppas(pronominal, feminine, reciprocal());
  if (interrogative) s += " … ?";
  return s;
}

std::string Verb::seek_ppas(bool pronominal, bool feminine, bool plural) const {
  const std::string m(form(":Q", ":m:s").value_or(""));
  // With avoir the flags are ignored; a pronominal use switches to être, and agreement applies
  // again.
  if (!pronominal && aux_verb_ == "avoir") return m;
  std::string_view other = form(":Q", feminine ? (plural ? ":f:p" : ":f:s") : (plural ? ":m:p" : ":m:s")).value_or("");
  // An empty slot falls back to the masculine singular: prendre has no separate masculine plural,
  // so "pris" serves for both.
  return other.empty() ? m : std::string(other);
}

std::string_view Verb::get_pronom_sujet(std::string_view person, bool feminine) const {
  if (person == ":1s" || person == ":1ś") return "je";
  if (person == ":2s") return "tu";
  // Reciprocal verbs take "on" for the third person singular, and the feminine flag does not
  // change it.
  if (person == ":3s") return reciprocal() ? "on" : feminine ? "elle" : "il";
  if (person == ":1p") return "nous";
  if (person == ":2p") return "vous";
  if (person == ":3p") return feminine ? "elles" : "ils";
  return kError;
}

}  // namespace elvarin::morph::conj

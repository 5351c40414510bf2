// One verb of the conjugation table with all its bare forms, and the display forms built
// from them: subject pronoun and elision, reflexive pronoun, negation, compound tenses with
// an agreeing past participle, inversion with the euphonic "-t-".
//
// Methods never fail: "# erreur" stands for a tense, person or pronominal person that the
// verb's entries or the pronoun tables do not cover, the empty text for a form that the
// data does not have.
#ifndef ELVARIN_MORPH_VERB_H_
#define ELVARIN_MORPH_VERB_H_

#include <array>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "morph/conj_data.h"

namespace elvarin::morph::conj {

inline constexpr std::string_view kError = "# erreur";

// The bare forms of one tense: (person code, form) in display order, "" where none.
struct TenseForms {
  std::string_view code;   // ":Y", ":P", ":Q", ":Ip", …
  std::string_view label;  // "Infinitif", "Participe présent", …, "Impératif"
  std::vector<std::pair<std::string_view, std::string>> forms;
};

class Verb {
 public:
  // The verb, or "Empty string." / "Unknown verb.".
  static std::expected<Verb, std::string> make(std::string_view infinitive);

  // Display form of a finite tense (":Ip", ":Iq", ":Is", ":If", ":K", ":Sp", ":Sq") with its
  // subject pronoun: "j’aime", "il s’est levé", "n’aime-t-il pas … ?".
  std::string conjugue(std::string_view tense, std::string_view person, bool pronominal, bool negative, bool compound,
                       bool interrogative, bool feminine) const;
  // Imperative for ":2s", ":1p", ":2p": "lève-toi", "ne t’en va pas", "aie aimé".
  std::string imperatif(std::string_view person, bool pronominal, bool negative, bool compound, bool feminine) const;
  // "se lever", "ne pas s’en aller", "avoir aimé".
  std::string infinitif(bool pronominal, bool negative, bool compound, bool interrogative, bool feminine) const;
  // "se levant", "n’ayant pas aimé"; empty when the verb has no present participle.
  std::string participe_present(bool pronominal, bool negative, bool compound, bool interrogative, bool feminine) const;
  // The past participle written after the auxiliary.
  std::string seek_ppas(bool pronominal, bool feminine, bool plural) const;
  // "je", "tu", "il"/"elle" ("on" for reciprocal verbs), "nous", "vous", "ils"/"elles".
  std::string_view get_pronom_sujet(std::string_view person, bool feminine) const;

  const std::string& infinitive() const { return infinitive_; }
  const std::string& aux_verb() const { return aux_verb_; }
  const std::string& type_code() const { return type_code_; }
  // Group label, " · ", kind of use: "1ᵉʳ groupe · transitif (+ usage pronominal)".
  const std::string& description() const { return description_; }
  const std::string& pro_info() const { return pro_info_; }
  char group() const { return type_code_[0]; }
  const TagRow& tags() const { return tags_; }
  // -1 not pronominal, 0 pronominal use possible, 1 only pronominal, 2 special cases.
  int pronominable() const { return pronominable_; }
  const std::optional<TagRow>& aux_tags() const { return aux_tags_; }
  // The pronominal form takes "en": "s’en aller".
  bool pro_with_en() const { return pro_with_en_; }
  // Eleven entries: ":Y", ":P", ":Q", ":Ip", ":Iq", ":Is", ":If", ":Sp", ":Sq", ":K", ":E".
  const std::vector<TenseForms>& tenses() const { return tenses_; }

  // The bare form of a tense and person; none when the entries do not hold them.
  std::optional<std::string_view> form(std::string_view tense, std::string_view person) const;

 private:
  Verb() = default;
  char type_at(std::size_t i) const { return type_code_[i]; }
  bool reciprocal() const { return type_at(5) == 'r'; }
  // The auxiliary's form: "être" for pronominal forms, else the verb's own auxiliary.
  std::string auxiliary_form(bool pronominal, std::string_view tense, std::string_view person) const;

  std::string infinitive_;
  std::string aux_verb_;
  std::string type_code_;
  std::string description_;
  std::string pro_info_;
  TagRow tags_{};
  int pronominable_ = -1;
  std::optional<TagRow> aux_tags_;
  bool pro_with_en_ = false;
  std::vector<TenseForms> tenses_;
};

}  // namespace elvarin::morph::conj

#endif  // ELVARIN_MORPH_VERB_H_

// Conjugation queries: single forms, tag rows and type codes of the verbs of conj.json.
//
// Tense codes: ":Y" (infinitive), ":P", ":Q", ":Ip", ":Iq", ":Is", ":If", ":K", ":Sp", ":Sq",
// ":E". Person codes: ":1s" … ":3p", ":1ś" (before an inverted "-je": "aimé-je"), ":P",
// and ":m:s", ":f:s", ":m:p", ":f:p" for the past participle. Codes are compared as exact
// byte strings; infinitives too (no case folding, no trimming, pronominal verbs bare).
// Nothing here fails: unknown verbs, tenses and persons give none or the empty text.
#ifndef ELVARIN_MORPH_CONJ_H_
#define ELVARIN_MORPH_CONJ_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morph/conj_data.h"
#include "morph/conj_image.h"

namespace elvarin::morph::conj {

// The process-wide table, the compiled-in image opened by the first call; an image that
// open() refuses ends the process with "image de conjugaison invalide : …".
const ConjImage& data();

// The suffix code that `tags` gives for the tense and person, as stored (possibly empty),
// viewing the shared table. None for an unknown tense (":Y" included), a row index past
// the tense's list, an empty object or a person the object lacks. A form exists exactly
// when the result is present and not empty.
std::optional<std::string_view> pattern_code(const TagRow& tags, std::string_view tense, std::string_view person);

// Suffix code: the first character's code point minus that of "0" is the number of
// characters (not bytes) to cut from the end of `word`, the rest is appended. "" gives "",
// "0" gives the word unchanged.
std::string modify_string_with_suffix_code(std::string_view word, std::string_view code);

// `word` for ":Y", else the word changed by the row's code ("" when there is none).
std::string get_conj_with_tags(std::string_view word, const TagRow& tags, std::string_view tense,
                               std::string_view person);

std::optional<TagRow> get_tags(std::string_view verb);
std::optional<std::string_view> get_vtyp(std::string_view verb);
bool is_verb(std::string_view verb);

// None when the verb is unknown; otherwise its form, possibly empty.
std::optional<std::string> get_conj(std::string_view verb, std::string_view tense, std::string_view person);

// Nouns and adjectives derived from the verb; failing that its past participles when it
// has more than one ("chanté", "chantée", "chantés", "chantées"); else empty.
std::vector<std::string> get_names_from(std::string_view verb);

// True when `form` ends in "t", "d" or "c": an inverted "il", "elle", "on" then needs no
// euphonic "-t-" ("prend-il", but "aime-t-il").
bool need_teuph(std::string_view form);

}  // namespace elvarin::morph::conj

#endif  // ELVARIN_MORPH_CONJ_H_

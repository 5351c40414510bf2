/*
 * Turns one JSON line into a WikiEntry, or into the reason for skipping it. parse_line() first
 * rules out unusable lines, then fills the entry through helpers that each read one part of the
 * object. The member helpers treat an absent member and one of the wrong type alike, so odd data
 * makes an entry poorer instead of failing it. They return views and references into the parsed
 * document, which lives only until parse_line() returns; the entry therefore holds its own
 * strings.
 */
#include "tools/dictionary/extract.h"

#include <array>
#include <utility>

#include "common/json.h"
#include "common/white_space.h"
#include "dictionary/normalize.h"
#include "tools/dictionary/tags.h"

namespace elvarin::tools::dictionary {
namespace {

using json::Value;
namespace normalize = elvarin::dictionary::normalize;

// Section titles for entries that have only the normalised part of speech.
struct PosTitle {
  std::string_view pos, title;
};
// pos_title() searches this table in order and passes an unlisted code through unchanged, so a new
// code works without a row here but shows up untranslated.
constexpr PosTitle kPosTitles[] = {
    {"noun", "Nom commun"},    {"name", "Nom propre"},   {"verb", "Verbe"},         {"adj", "Adjectif"},
    {"adv", "Adverbe"},        {"intj", "Interjection"}, {"pron", "Pronom"},        {"prep", "Préposition"},
    {"conj", "Conjonction"},   {"det", "Déterminant"},   {"article", "Article"},    {"num", "Adjectif numéral"},
    {"prefix", "Préfixe"},     {"suffix", "Suffixe"},    {"phrase", "Locution"},    {"proverb", "Proverbe"},
    {"abbrev", "Abréviation"}, {"symbol", "Symbole"},    {"interfix", "Interfixe"},
};

// Form tags of the extract's inflection tables that name no real form.
constexpr std::array<std::string_view, 5> kNoiseFormTags = {"table-tags", "inflection-template", "canonical",
                                                            "romanization", "class"};
// Forms with one of these tags go to the entry's variants instead of its inflected forms.
constexpr std::array<std::string_view, 2> kVariantFormTags = {"alternative", "variant"};

// NFC, with `from` characters written as `to`.
std::string clean(std::string_view text, std::string_view from, char to) {
  // Replacing byte by byte is sound because the callers pass only ASCII characters in `from`, and
  // those never occur inside a multi-byte UTF-8 sequence.
  std::string out = normalize::nfc(text);
  for (char& c : out)
    if (from.find(c) != std::string_view::npos) c = to;
  return out;
}

// For list columns: " a|b " becomes "a/b".
std::string clean_item(std::string_view text) { return clean(trim_white_space(text), "|", '/'); }
// For example records, where "|" may stay. Surrounding white space isn't trimmed.
std::string clean_text(std::string_view text) { return clean(text, "\x1E\x1F", ' '); }

// Returns null only when the name is absent; a member whose value is JSON null still gives a
// pointer. The pointer is valid as long as the object.
const Value* member(const Value& object, std::string_view name) {
  const auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

std::optional<std::string_view> string_member(const Value& object, std::string_view name) {
  const Value* v = member(object, name);
  if (v == nullptr || !v->is_string()) return std::nullopt;
  return std::string_view(v->get_ref<const std::string&>());
}

// The array member's elements, or nothing when it is absent or no array.
const Value::array_t& array_member(const Value& object, std::string_view name) {
  // A static empty array lets the function return a reference in every case, so callers can loop
  // without testing first.
  static const Value::array_t kNone;
  const Value* v = member(object, name);
  return v != nullptr && v->is_array() ? v->get_ref<const Value::array_t&>() : kNone;
}

// The non-empty strings of an array member, as list items.
std::vector<std::string> string_items(const Value& object, std::string_view name) {
  std::vector<std::string> out;
  for (const auto& v : array_member(object, name))
    if (v.is_string())
      if (auto item = clean_item(v.get_ref<const std::string&>()); !item.empty()) out.push_back(std::move(item));
  return out;
}

// One exact, case-sensitive match is enough; an empty tag list never matches.
bool has_any(const std::vector<std::string>& tags, std::span<const std::string_view> wanted) {
  for (const auto& t : tags)
    for (auto w : wanted)
      if (t == w) return true;
  return false;
}

// Tries the line's own title, then the table, then the raw code: "adj" without a title gives
// "Adjectif". With neither member the title is empty.
std::string pos_title(const Value& line) {
  if (auto t = string_member(line, "pos_title"); t && !t->empty()) return normalize::nfc(*t);
  const auto pos = string_member(line, "pos");
  if (!pos) return {};
  for (const auto& [code, title] : kPosTitles)
    if (*pos == code) return std::string(title);
  return normalize::nfc(*pos);
}

// Gives no sense when there is no usable gloss, in which case its tags and examples are dropped
// with it.
std::optional<WikiSense> read_sense(const Value& s) {
  if (!s.is_object()) return std::nullopt;
  WikiSense sense;
  for (const auto& g : array_member(s, "glosses")) {
    if (!g.is_string()) continue;
    const auto gloss = trim_white_space(g.get_ref<const std::string&>());
    if (gloss.empty()) continue;
    // Several glosses form a single text: "a" and " b " give "a b". Blank ones are skipped before
    // the space is added, so no double space appears.
    if (!sense.gloss.empty()) sense.gloss += ' ';
    sense.gloss += normalize::nfc(gloss);
  }
  if (sense.gloss.empty()) return std::nullopt;
  sense.labels = string_items(s, "tags");
  sense.topics = string_items(s, "topics");
  // Categories stand in only when no usable topic was found; the two are never mixed.
  if (sense.topics.empty()) sense.topics = string_items(s, "categories");
  for (const auto& e : array_member(s, "examples")) {
    if (!e.is_object()) continue;
    const auto text = string_member(e, "text");
    if (!text) continue;
    const auto ref = string_member(e, "ref");
    // An example needs a text but not a source: a missing "ref" becomes the empty string that
    // WikiExample uses for "no source".
    sense.examples.push_back(WikiExample{clean_text(*text), ref ? clean_text(*ref) : std::string()});
  }
  return sense;
}

// Serves synonyms and antonyms alike. A link without a word, or with a blank one, is dropped.
std::vector<WikiLink> read_links(const Value& line, std::string_view name) {
  std::vector<WikiLink> out;
  for (const auto& l : array_member(line, name)) {
    if (!l.is_object()) continue;
    const auto word = string_member(l, "word");
    if (!word) continue;
    WikiLink link{clean_item(*word), string_items(l, "tags"), std::nullopt};
    if (link.word.empty()) continue;
    // An empty "sense" is treated as absent, so a stored sense had some text.
    if (const auto sense = string_member(l, "sense"); sense && !sense->empty()) link.sense = normalize::nfc(*sense);
    out.push_back(std::move(link));
  }
  return out;
}

void read_forms(const Value& line, WikiEntry& entry) {
  for (const auto& f : array_member(line, "forms")) {
    if (!f.is_object()) continue;
    const auto form = string_member(f, "form");
    if (!form) continue;
    WikiForm wf{clean_item(*form), string_items(f, "tags")};
    // Noise is tested before variants, so a form tagged both "canonical" and "alternative" is
    // dropped.
    if (wf.form.empty() || has_any(wf.tags, kNoiseFormTags)) continue;
    if (has_any(wf.tags, kVariantFormTags)) {
      // A variant keeps only its spelling; its tags are discarded.
      entry.variants.push_back(std::move(wf.form));
    } else {
      entry.forms.push_back(std::move(wf));
    }
  }
}

}  // namespace

// The order of the checks decides which reason is reported when several apply, and so which
// counter add_extract() raises.
std::expected<WikiEntry, Skip> parse_line(std::string_view line) {
  auto doc = json::parse(line);
  if (!doc) return std::unexpected(Skip::NotJson);
  const Value& v = *doc;
  if (!v.is_object()) return std::unexpected(Skip::NotObject);
  // The key's presence is enough, whatever its value. Testing it before "word" keeps a redirect
  // that has no word from being counted as a line without one.
  if (member(v, "redirect") != nullptr) return std::unexpected(Skip::Redirect);
  const auto word = string_member(v, "word");
  if (!word || trim_white_space(*word).empty()) return std::unexpected(Skip::NoWord);
  // A line without "lang_code", or with one that isn't a string, is accepted as French.
  if (const auto lang = string_member(v, "lang_code"); lang && *lang != "fr")
    return std::unexpected(Skip::OtherLanguage);
  WikiEntry entry;
  entry.word = normalize::nfc(trim_white_space(*word));
  entry.pos_title = pos_title(v);
  for (auto& t : string_items(v, "tags")) {
    // A tag without a French equivalent is kept as it stands rather than lost.
    const auto fr = french_tag(t);
    entry.gram_tags.push_back(fr ? std::string(*fr) : std::move(t));
  }
  // Sounds without a pronunciation text are passed over until the first one that has it.
  for (const auto& s : array_member(v, "sounds"))
    if (s.is_object())
      if (const auto ipa = string_member(s, "ipa"); ipa && !ipa->empty()) {
        entry.ipa = normalize::nfc(*ipa);
        break;
      }
  for (const auto& s : array_member(v, "senses"))
    if (auto sense = read_sense(s)) entry.senses.push_back(std::move(*sense));
  read_forms(v, entry);
  entry.synonyms = read_links(v, "synonyms");
  entry.antonyms = read_links(v, "antonyms");
  return entry;
}

}  // namespace elvarin::tools::dictionary

/*
 * Answers conjugation queries from the shared image that data() opens on first use. A query looks
 * the verb up, takes its tag row, turns the tense into a column, and uses the row's number in that
 * column to pick a suffix-code object; the person selects a code there, which is then applied to
 * the infinitive. Callers with several forms to ask can fetch the row once with get_tags() and
 * pass it to pattern_code() or get_conj_with_tags(), saving the repeated verb search.
 */
#include "morph/conj.h"

#include "common/embed.h"
#include "common/fatal.h"
#include "common/utf8.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_conj_image);

namespace elvarin::morph::conj {
namespace {

// Two-character codes are told apart by their second byte, longer ones by comparison: ":K" gives
// 6, ":Sp" gives 7. ":Y" has no column, so get_conj_with_tags() handles it beforehand.
std::optional<std::size_t> column_of(std::string_view tense) {
  if (tense.size() == 2) {
    switch (tense[1]) {
      case 'P': return tense[0] == ':' ? std::optional<std::size_t>(0) : std::nullopt;
      case 'Q': return tense[0] == ':' ? std::optional<std::size_t>(1) : std::nullopt;
      case 'K': return tense[0] == ':' ? std::optional<std::size_t>(6) : std::nullopt;
      case 'E': return tense[0] == ':' ? std::optional<std::size_t>(9) : std::nullopt;
      default: return std::nullopt;
    }
  }
  for (std::size_t c : {2, 3, 4, 5, 7, 8})
    if (tense == kTenseKeys[c]) return c;
  return std::nullopt;
}

// Byte offset where the last `n` characters of valid UTF-8 text begin (0 when fewer).
std::size_t cut_point(std::string_view word, std::size_t n) {
  std::size_t pos = word.size();
  for (; n > 0 && pos > 0; --n) pos = utf8::previous_start(word, pos);
  return n > 0 ? 0 : pos;
}

}  // namespace

const ConjImage& data() {
  // A function-local static is initialised once, even when several threads make the first call.
  static const ConjImage* const table = keep_or_die(
      "image de conjugaison", ConjImage::open(ELVARIN_EMBEDDED(elvarin_conj_image), ConjImage::Checks::Layout));
  return *table;
}

std::optional<std::string_view> pattern_code(const TagRow& tags, std::string_view tense, std::string_view person) {
  const auto column = column_of(tense);
  if (!column) return std::nullopt;
  const ConjImage& d = data();
  const std::size_t k = tags[*column];
  // ConjImage::code() does not check k, so an index past the column's list must stop here.
  if (k >= d.object_count(*column)) return std::nullopt;
  return d.code(*column, k, person);
}

std::string modify_string_with_suffix_code(std::string_view word, std::string_view code) {
  if (code.empty()) return {};
  if (code == "0") return std::string(word);
  // The first character of the code, decoded; a broken sequence counts as its lead byte.
  const auto decoded = utf8::decode(code, 0);
  const char32_t lead = decoded ? decoded->cp : static_cast<unsigned char>(code[0]);
  const std::size_t head = decoded ? decoded->len : 1;
  // A code whose first character comes before "0" is refused when the tables load; from
  // a caller it cuts nothing.
  const std::size_t cut = lead > U'0' ? lead - U'0' : 0;
  // Characters of the word are counted on valid UTF-8, bytes otherwise.
  const std::size_t keep = utf8::is_valid(word) ? cut_point(word, cut) : word.size() - std::min(cut, word.size());
  std::string out(word.substr(0, keep));
  out += code.substr(head);
  return out;
}

std::string get_conj_with_tags(std::string_view word, const TagRow& tags, std::string_view tense,
                               std::string_view person) {
  if (tense == ":Y") return std::string(word);
  return modify_string_with_suffix_code(word, pattern_code(tags, tense, person).value_or(std::string_view()));
}

std::optional<TagRow> get_tags(std::string_view verb) {
  const ConjImage& d = data();
  const auto e = d.find(verb);
  if (!e) return std::nullopt;
  return d.tag_row(e->tags);
}

std::optional<std::string_view> get_vtyp(std::string_view verb) {
  const ConjImage& d = data();
  const auto e = d.find(verb);
  if (!e) return std::nullopt;
  return d.vtyp(e->vtyp);
}

bool is_verb(std::string_view verb) { return data().find(verb).has_value(); }

std::optional<std::string> get_conj(std::string_view verb, std::string_view tense, std::string_view person) {
  auto tags = get_tags(verb);
  if (!tags) return std::nullopt;
  return get_conj_with_tags(verb, *tags, tense, person);
}

std::vector<std::string> get_names_from(std::string_view verb) {
  // A listed verb returns here even when its list is empty; the participles are not tried then.
  if (auto names = data().derived_words(verb)) return std::move(*names);
  auto tags = get_tags(verb);
  if (!tags) return {};
  std::vector<std::string> out{get_conj_with_tags(verb, *tags, ":Q", ":m:s")};
  for (std::string_view person : {":f:s", ":m:p", ":f:p"}) {
    auto code = pattern_code(*tags, ":Q", person);
    if (code && !code->empty()) out.push_back(modify_string_with_suffix_code(verb, *code));
  }
  // A lone masculine singular does not count as a set of names.
  if (out.size() <= 1) out.clear();
  return out;
}

bool need_teuph(std::string_view form) {
  if (form.empty()) return false;
  // One byte is enough: no byte of a multi-byte UTF-8 character equals an ASCII letter.
  const char last = form.back();
  return last == 't' || last == 'd' || last == 'c';
}

}  // namespace elvarin::morph::conj

// Spelling suggestions on any bytes: never a crash, bounded work, lists no longer than the
// limit (but the built-in ones), every suggestion valid UTF-8; and the word folding and
// distances on the same text. The first byte is the limit, the rest the word. The inputs
// that users could least expect to work run once at start-up: a 200-character word, a
// 64-character word made of long valid prefixes, digits and symbols, the empty word,
// U+FFFD, invalid bytes, apostrophes and full stops only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/case_map.h"
#include "common/utf8.h"
#include "spell/chars.h"
#include "spell/lexgraph_fr.h"
#include "spell/spellchecker.h"
#include "spell/str_transform.h"

namespace {

using elvarin::spell::SpellChecker;
using elvarin::spell::SpellingVariant;

void check(bool ok) {
  if (!ok) std::abort();
}

const SpellChecker& checker() {
  static const auto sc =
      SpellChecker::with_dictionaries("fr", elvarin::spell::spellchecker::embedded_dictionary(SpellingVariant::All));
  return *sc;
}

void check_suggestions(std::string_view word, std::size_t limit) {
  const auto lists = checker().suggest(word, limit);
  check(lists.size() == 1);
  // Built-in lists, of the word or of its lower-case form, are not cut to the limit.
  const std::string w = elvarin::utf8::decode_lossy(word);
  const bool built_in = elvarin::spell::lexgraph_fr::get_default_sugg(w).has_value() ||
                        elvarin::spell::lexgraph_fr::get_default_sugg(elvarin::case_map::lower(w)).has_value();
  check(built_in || lists.front().size() <= limit);
  for (const std::string& s : lists.front()) check(elvarin::utf8::is_valid(s));
}

void check_transforms(std::string_view bytes) {
  namespace st = elvarin::spell::str_transform;
  const std::string text = elvarin::utf8::decode_lossy(bytes);
  check(elvarin::utf8::is_valid(st::clean_word(text)));
  check(elvarin::utf8::is_valid(st::simplify_word(text)));
  check(elvarin::utf8::is_valid(st::numbers_to_exponent(text)));
  const std::u32string chars = elvarin::spell::to_chars(text);
  const std::u32string_view a = std::u32string_view(chars).substr(0, chars.size() / 2);
  const std::u32string_view b = std::u32string_view(chars).substr(chars.size() / 2);
  const double d = st::distance_damerau_levenshtein_x_chars(a, b);
  check(d >= 0 && d <= static_cast<double>(std::max(a.size(), b.size())));
  check(st::distance_sift4_chars(a, b, 5) <= a.size() + b.size());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string long_prefixes;
  while (long_prefixes.size() < 64) long_prefixes += "anticonstitutionnellement";
  long_prefixes.resize(64);
  const std::string hostile[] = {
      std::string(200, 'a'),
      long_prefixes,
      "1234567890!@#$%^&*()_+-=",
      "",
      "mai\uFFFDson",
      std::string(20, '\xFF'),
      "’’’’’’’’",
      "........",
      "l’-le",
      std::string(64, 'e'),
  };
  for (const std::string& w : hostile) {
    for (std::size_t limit : {0, 1, 5, 8}) check_suggestions(w, limit);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t limit = data[0] % 16;
  const std::string_view word(reinterpret_cast<const char*>(data + 1), size - 1);
  check_suggestions(word, limit);
  check_transforms(word);
  return 0;
}

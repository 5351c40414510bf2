// The grammar checker on any paragraph, with the embedded rule base and the all-spellings
// spell checker: it returns, errors sorted by start with no start twice, every position
// inside the paragraph as given. Text that is not UTF-8 is checked again repaired.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/utf8.h"
#include "grammar/engine.h"
#include "grammar/spell_lexicon.h"
#include "spell/spellchecker.h"

namespace {

using namespace elvarin;

void check(bool ok) {
  if (!ok) std::abort();
}

const grammar::GrammarChecker& checker() {
  static const grammar::GrammarChecker c{grammar::spell_lexicon::make(spell::SpellChecker::with_dictionaries(
      "fr", spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All)))};
  return c;
}

void check_paragraph(std::string_view text) {
  grammar::Options options = checker().option_defaults();
  for (const char* on : {"tab", "esp", "typo", "conf"}) options.insert_or_assign(on, true);
  const auto errors = checker().parse(text, options, "CA");
  for (std::size_t i = 0; i < errors.size(); ++i) {
    check(errors[i].end <= text.size());
    check(errors[i].start <= errors[i].end);
    if (i > 0) check(errors[i - 1].start < errors[i].start);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  check_paragraph(text);
  if (!utf8::is_valid(text)) check_paragraph(utf8::decode_lossy(text));
  return 0;
}

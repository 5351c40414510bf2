// The regional lexicon on arbitrary bytes. Odd first byte: the bytes are a paragraph,
// annotated with the compiled-in lexicon in both profiles. Even: they are a lexicon table and
// context patterns (cut at the first NUL), read and then used on the rest of the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "quebec/lexicon.h"
#include "quebec/tests/tokens.h"

namespace {

void annotate_both(const elvarin::quebec::QuebecLexicon& lex, std::string_view text) {
  const auto tokens = elvarin::quebec::testing::tokens(text, {{"a", {"avoir", "a"}}, {"est", {"être"}}});
  for (bool international : {false, true}) {
    for (const auto& a : lex.annotate(text, tokens, international)) {
      if (a.start > a.end) __builtin_trap();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) != 0) {
    annotate_both(elvarin::quebec::QuebecLexicon::embedded(), text);
    return 0;
  }
  const std::size_t cut = text.find('\0');
  const std::string_view table = text.substr(0, cut);
  const std::string_view contexts = cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1);
  const auto lex = elvarin::quebec::QuebecLexicon::parse(table, contexts);
  annotate_both(lex, contexts);
  return 0;
}

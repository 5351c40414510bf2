// The whole engine (without database) on arbitrary bytes, ill-formed UTF-8 included, with
// options taken from the first byte. Every finding must lie inside the text, copy as many
// bytes as it covers (exactly those bytes when the text is valid UTF-8), and a second
// analysis must give the same findings from the cache. Checked a part at a time, with parts
// small enough that paragraphs are cut, every finding holds the same, the parts come in
// order and their findings in the order of the text.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/utf8.h"
#include "core/engine.h"

namespace {

using namespace elvarin::core;

const std::shared_ptr<Engine>& engine() {
  static const std::shared_ptr<Engine> e = [] {
    EngineHooks hooks;
    hooks.data_places = DataPlaces{};
    hooks.driver.capacity = 256;
    hooks.driver.workers = 2;
    return *Engine::create({}, std::move(hooks));
  }();
  return e;
}

AnalysisOptions options_from(std::uint8_t bits) {
  AnalysisOptions o;
  o.profile = (bits & 1) != 0 ? Profile::International : Profile::Quebec;
  o.variant = static_cast<SpellingVariant>((bits >> 1) % 3);
  o.check_spelling = (bits & 8) == 0;
  o.check_style = (bits & 16) == 0;
  o.show_regional = (bits & 32) == 0;
  o.check_grammar = (bits & 64) == 0;
  o.long_sentence_words = bits % 12;
  return o;
}

void check(std::string_view text, bool valid, const Diagnostic& d) {
  if (d.start > d.end || d.end > text.size() || d.text.size() != d.end - d.start || d.start_char > d.end_char)
    std::abort();
  if (valid && (text.substr(d.start, d.end - d.start) != d.text ||
                d.start_char != elvarin::utf8::count_chars(text.substr(0, d.start))))
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const AnalysisOptions options = options_from(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const bool valid = elvarin::utf8::is_valid(text);
  const std::atomic<bool> cancel{false};
  const auto first = engine()->analyze_text_cancellable(text, options, cancel);
  if (!first) std::abort();
  for (const Diagnostic& d : *first) check(text, valid, d);
  if (engine()->analyze_text(text, options) != *first) std::abort();
  std::size_t checked = 0, last_start = 0;
  const bool done = engine()->analyze_text_in_parts(
      text, options, {.paragraph_bytes = 64, .run_bytes = 64},
      [&](std::vector<Diagnostic> findings, std::size_t checked_to) {
        if (checked_to <= checked || checked_to > text.size()) std::abort();
        for (const Diagnostic& d : findings) {
          check(text, valid, d);
          if (d.start < last_start || d.start >= checked_to) std::abort();
          last_start = d.start;
        }
        checked = checked_to;
      },
      cancel);
  if (!done) std::abort();
  return 0;
}

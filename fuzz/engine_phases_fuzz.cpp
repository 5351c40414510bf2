// The text driver and the engine's own checks on arbitrary text: paragraphs, cache, the
// « c », quantifier and style phases over a small made-up lexicon, and the finding builder
// on arbitrary ranges. Every finding must lie on character boundaries of its text and
// copy exactly the bytes it covers.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/utf8.h"
#include "core/make_diag.h"
#include "core/quantifier.h"
#include "core/sms_c.h"
#include "core/style.h"
#include "core/text_driver.h"
#include "spell/tokenizer.h"

namespace {

using namespace elvarin::core;

// Words ending in "s" are plural nouns, others singular nouns or adjectives, so that every
// branch of the checks is reached.
MorphList made_up_morphs(std::string_view word) {
  if (word.empty()) return nullptr;
  const std::string lemma(word.ends_with('s') ? word.substr(0, word.size() - 1) : word);
  const char* number = word.ends_with('s') ? ":p" : ":s";
  return std::make_shared<const std::vector<std::string>>(std::vector<std::string>{
      ">" + lemma + "/:N:m" + number + "/*", ">" + lemma + "/:A:e" + number + "/*", ">" + lemma + "/:V1:3s/*"});
}

const quantifier::CountTable& table() {
  static const quantifier::CountTable t = quantifier::parse_table("a\t0\t5\nb\t1\t9\nc\t0\t3\njour\t5\t84\n");
  return t;
}

bool on_boundary(std::string_view text, std::uint64_t pos) {
  return pos == text.size() || (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80);
}

void check(std::string_view text, const Diagnostic& d) {
  if (d.start > d.end || d.end > text.size() || !on_boundary(text, d.start) || !on_boundary(text, d.end) ||
      text.substr(d.start, d.end - d.start) != d.text ||
      d.start_char != elvarin::utf8::count_chars(text.substr(0, d.start)) ||
      d.end_char != elvarin::utf8::count_chars(text.substr(0, d.end)))
    std::abort();
}

std::vector<Diagnostic> pipeline(std::string_view paragraph) {
  static const elvarin::spell::tokenizer::Tokenizer tokenizer("fr");
  static const MorphLookup morphs = made_up_morphs;
  const auto tokens = tokenizer.gen_tokens(paragraph, false);
  std::vector<Diagnostic> out;
  add_sms_c(paragraph, tokens, morphs, out);
  quantifier::add_quantifier_findings(paragraph, tokens, morphs, out, table());
  style::add_style_findings(paragraph, tokens, morphs, paragraph.size() % 50, out);
  out.push_back(make_diag(paragraph, Finding(paragraph.size() / 3, paragraph.size() / 2 + 1, Category::Style,
                                             Severity::Suggestion, "x", "")));
  for (const Diagnostic& d : out) check(paragraph, d);
  sort_findings(out);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text = elvarin::utf8::decode_lossy({reinterpret_cast<const char*>(data), size});
  static TextDriver driver(TextDriver::Config{.capacity = 64, .workers = 2});
  const std::atomic<bool> cancel{false};
  const AnalysisScope scope{"fuzz", 1};
  for (int round = 0; round < 2; ++round) {  // the second round comes from the cache
    const auto result = driver.analyze(text, scope, pipeline, cancel);
    if (!result) std::abort();
    for (const Diagnostic& d : *result) check(text, d);
  }
  return 0;
}

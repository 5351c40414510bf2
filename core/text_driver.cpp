#include "core/text_driver.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "common/siphash.h"
#include "common/utf8.h"
#include "core/list_items.h"
#include "core/paragraphs.h"
#include "common/white_space.h"

namespace elvarin::core {

namespace {

// Most paragraphs fit on the stack with their end byte; longer ones are copied to the heap.
constexpr std::size_t kStackBytes = 1024;

}  // namespace

std::uint64_t hash_str(std::string_view text) {
  if (text.size() < kStackBytes) {
    std::array<char, kStackBytes> bytes;
    std::memcpy(bytes.data(), text.data(), text.size());
    bytes[text.size()] = '\xFF';
    return siphash13(std::string_view(bytes.data(), text.size() + 1));
  }
  std::string bytes(text);
  bytes.push_back('\xFF');
  return siphash13(bytes);
}

std::string scope_key(const AnalysisScope& scope) {
  std::string key = scope.options_text;
  key.push_back('\xFF');
  for (int i = 0; i < 8; ++i) key.push_back(static_cast<char>((scope.generation >> (8 * i)) & 0xFF));
  return key;
}

TextDriver::TextDriver(Config config)
    : config_(std::move(config)),
      workers_(config_.workers != 0 ? config_.workers : worker_count()),
      cache_(config_.capacity) {}

void TextDriver::clear_cache() {
  std::lock_guard lock(mutex_);
  cache_.clear();
}

std::size_t TextDriver::cache_size() const {
  std::lock_guard lock(mutex_);
  return cache_.size();
}

std::uint64_t TextDriver::cache_clock() const {
  std::lock_guard lock(mutex_);
  return cache_.clock();
}

std::vector<SharedFindings> TextDriver::analyze_misses(const std::vector<std::string_view>& misses,
                                                       const ParagraphAnalyzer& analyze_paragraph,
                                                       const std::atomic<bool>& cancel) const {
  auto one = [&](std::string_view paragraph) -> SharedFindings {
    if (cancel.load(std::memory_order_relaxed)) return nullptr;
    return std::make_shared<const std::vector<Diagnostic>>(analyze_paragraph(paragraph));
  };
  const std::span<const std::string_view> items(misses);
  const std::size_t chunk = chunk_size(misses.size(), workers_);
  if (chunk == 0) {
    std::vector<SharedFindings> out;
    out.reserve(misses.size());
    for (std::string_view p : items) out.push_back(one(p));
    return out;
  }
  // Paragraphs differ widely in cost (a table of code, a page of prose): each thread takes
  // the next one left rather than a fixed share.
  return parallel_map_pulled(items, (misses.size() + chunk - 1) / chunk, one, config_.launch);
}

std::optional<std::vector<Diagnostic>> TextDriver::analyze(std::string_view text, const AnalysisScope& scope,
                                                           const ParagraphAnalyzer& analyze_paragraph,
                                                           const std::atomic<bool>& cancel) {
  const std::vector<Paragraph> paragraphs = split_paragraphs(text);
  const auto key_text = std::make_shared<const std::string>(scope_key(scope));
  const std::uint64_t scope_hash = siphash13(*key_text);

  // Hashes are taken before locking, so the cache mutex covers look-ups only.
  std::vector<std::optional<std::uint64_t>> hashes(paragraphs.size());
  for_ranges(paragraphs.size(), text.size() >= kParallelBytes, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i)
      if (!is_blank(paragraphs[i].text)) hashes[i] = config_.paragraph_hash(paragraphs[i].text);
  });

  std::vector<SharedFindings> results(paragraphs.size());
  std::vector<std::size_t> miss_index;
  std::vector<std::string_view> misses;
  {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
      if (!hashes[i]) continue;  // blank: neither looked up nor stored
      const std::string_view p = paragraphs[i].text;
      if (auto hit = cache_.get({*hashes[i], scope_hash}, p, *key_text)) {
        results[i] = std::move(hit);
      } else {
        miss_index.push_back(i);
        misses.push_back(p);
      }
    }
  }

  if (!misses.empty()) {
    std::vector<SharedFindings> analysed = analyze_misses(misses, analyze_paragraph, cancel);
    if (cancel.load(std::memory_order_relaxed)) return std::nullopt;
    std::lock_guard lock(mutex_);
    for (std::size_t k = 0; k < misses.size(); ++k) {
      cache_.put({*hashes[miss_index[k]], scope_hash}, misses[k], key_text, analysed[k]);
      results[miss_index[k]] = std::move(analysed[k]);
    }
  }
  if (cancel.load(std::memory_order_relaxed)) return std::nullopt;

  return reassemble(text, paragraphs, std::move(results));
}

void TextDriver::for_ranges(std::size_t n, bool parallel,
                            const std::function<void(std::size_t, std::size_t)>& work) const {
  const std::size_t threads = parallel ? std::min(workers_, n) : 1;
  if (threads <= 1) {
    work(0, n);
    return;
  }
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  const std::size_t step = (n + threads - 1) / threads;
  for (std::size_t b = 0; b < n; b += step) ranges.emplace_back(b, std::min(n, b + step));
  parallel_map(
      std::span<const std::pair<std::size_t, std::size_t>>(ranges), 1,
      [&](const std::pair<std::size_t, std::size_t>& r) {
        work(r.first, r.second);
        return 0;
      },
      config_.launch);
}

std::vector<Diagnostic> TextDriver::reassemble(std::string_view text, const std::vector<Paragraph>& paragraphs,
                                               std::vector<SharedFindings> results) const {
  // A paragraph that the one before announces (a list item, a term's description) opens no
  // sentence: the findings that ask for one go (list_items.h). The cached lists stay whole.
  std::vector<char> announced(paragraphs.size(), 0);
  for (std::size_t i = 0, last = paragraphs.size(); i < paragraphs.size(); ++i) {
    if (is_blank(paragraphs[i].text)) continue;
    announced[i] = last < i && announces_items(paragraphs[last].text);
    last = i;
  }
  const auto kept = [&](std::size_t i, const Diagnostic& d) { return !announced[i] || !needs_sentence_opening(d); };
  // Where each paragraph's findings go, and how many characters come before it.
  std::vector<std::size_t> first(paragraphs.size() + 1, 0), chars_before(paragraphs.size(), 0);
  std::size_t chars = 0, counted_to = 0;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    std::size_t n = results[i] ? results[i]->size() : 0;
    if (announced[i] && n != 0)
      n = static_cast<std::size_t>(
          std::count_if(results[i]->begin(), results[i]->end(), [&](const Diagnostic& d) { return kept(i, d); }));
    first[i + 1] = first[i] + n;
    if (n == 0) continue;
    chars += utf8::count_chars(text.substr(counted_to, paragraphs[i].offset - counted_to));
    counted_to = paragraphs[i].offset;
    chars_before[i] = chars;
  }
  // One allocation, then the copies: a long text's list runs to tens of thousands of
  // findings, so a re-analysis served from the cache copies them on every worker.
  std::vector<Diagnostic> out(first.back());
  for_ranges(paragraphs.size(), out.size() >= kParallelFindings, [&](std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
      if (!results[i]) continue;
      std::size_t k = first[i];
      for (const Diagnostic& d : *results[i]) {
        if (!kept(i, d)) continue;
        Diagnostic& copy = out[k++] = d;
        copy.start += paragraphs[i].offset;
        copy.end += paragraphs[i].offset;
        copy.start_char += chars_before[i];
        copy.end_char += chars_before[i];
      }
      // Freed as soon as copied unless the cache keeps them: a long text's findings then
      // never exist twice over.
      results[i].reset();
    }
  });
  return out;
}

}  // namespace elvarin::core

// The text analysis driver: cuts a text into paragraphs, serves the ones it has already
// analysed in the same scope from its cache, analyses the others (on worker threads when
// there are enough of them), stores them, and returns every finding with whole-text offsets.
//
// The per-paragraph analysis is a function the caller hands in, so the driver knows
// nothing of the checks: the engine binds its paragraph pipeline with the call's options.
// One driver may be used from many threads at once; its cache mutex is held only while
// looking up and while storing, never during analysis.
#ifndef ELVARIN_CORE_TEXT_DRIVER_H_
#define ELVARIN_CORE_TEXT_DRIVER_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/paragraph_cache.h"
#include "core/paragraphs.h"
#include "core/parallel.h"
#include "core/types.h"

namespace elvarin::core {

// Findings of one non-blank paragraph, offsets relative to it. Called from several worker
// threads at once.
using ParagraphAnalyzer = std::function<std::vector<Diagnostic>(std::string_view paragraph)>;

// What makes two analyses of one paragraph interchangeable.
struct AnalysisScope {
  std::string options_text;      // options_text() of the call's AnalysisOptions
  std::uint64_t generation = 0;  // the personal-words generation, read once per call
};

// 64-bit SipHash-1-3 (keys 0, 0) of the text followed by the byte 0xFF.
std::uint64_t hash_str(std::string_view text);

// The bytes the scope hash covers: the options text, 0xFF, the generation in 8
// little-endian bytes. Also the scope key a cache entry keeps.
std::string scope_key(const AnalysisScope& scope);

class TextDriver {
 public:
  // Hooks for tests and benchmarks; the defaults are the production choices.
  struct Config {
    std::size_t capacity = ParagraphCache::kDefaultCapacity;
    std::size_t workers = 0;  // 0: worker_count()
    std::function<std::uint64_t(std::string_view)> paragraph_hash = hash_str;
    ThreadLauncher launch = launch_thread;
  };

  TextDriver() : TextDriver(Config{}) {}
  explicit TextDriver(Config config);

  // The findings of the whole text in paragraph order, or nullopt when `cancel` was seen
  // set (before a paragraph's analysis, after all of them, or before assembling); a
  // cancelled call stores nothing. Blank paragraphs are neither analysed nor cached.
  std::optional<std::vector<Diagnostic>> analyze(std::string_view text, const AnalysisScope& scope,
                                                 const ParagraphAnalyzer& analyze_paragraph,
                                                 const std::atomic<bool>& cancel);

  void clear_cache();
  std::size_t cache_size() const;
  std::uint64_t cache_clock() const;
  std::size_t workers() const { return workers_; }

 private:
  std::vector<SharedFindings> analyze_misses(const std::vector<std::string_view>& misses,
                                             const ParagraphAnalyzer& analyze_paragraph,
                                             const std::atomic<bool>& cancel) const;
  // The paragraphs' findings shifted to whole-text offsets, in paragraph order; each
  // paragraph's list is released once copied.
  std::vector<Diagnostic> reassemble(std::string_view text, const std::vector<Paragraph>& paragraphs,
                                     std::vector<SharedFindings> results) const;
  // Runs `work` over [0, n) cut into one contiguous range per worker when `parallel`, else
  // over the whole range on the calling thread.
  void for_ranges(std::size_t n, bool parallel, const std::function<void(std::size_t, std::size_t)>& work) const;

  // Below these sizes the hashing and the copying of a text stay on the calling thread.
  static constexpr std::size_t kParallelBytes = 256 * 1024;
  static constexpr std::size_t kParallelFindings = 4096;

  Config config_;
  std::size_t workers_;
  mutable std::mutex mutex_;
  ParagraphCache cache_;
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_TEXT_DRIVER_H_

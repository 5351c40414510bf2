// The shared French corpus, read once per benchmark binary.
#ifndef ELVARIN_BENCH_CORPUS_H_
#define ELVARIN_BENCH_CORPUS_H_

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "common/read_file.h"
#include "common/system_error.h"

namespace elvarin::bench {

// Words as runs of characters other than space, tab and line feed.
inline std::size_t word_count(std::string_view text) {
  std::size_t words = 0;
  bool in_word = false;
  for (char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\t';
    words += !space && !in_word;
    in_word = !space;
  }
  return words;
}

// Stops the benchmark binary: a French message naming `what`, its path and how to give it on
// standard error, and exit status 1. A benchmark without its input measures nothing, and a
// figure of 0 words/s or a skipped case in a run that succeeds would pass for a result.
[[noreturn]] inline void exit_on_missing_input(std::string_view what, const std::string& path, std::string_view problem,
                                               std::string_view hint) {
  std::cout.flush();
  std::cerr << what << " inutilisable : " << path << " (" << problem << ") ; " << hint << std::endl;
  std::exit(1);
}

// The bytes of the benchmark input at `path`; stops the binary (above) when it cannot be read,
// is empty or holds only blanks.
inline std::string read_input_or_exit(std::string_view what, const std::string& path, std::string_view hint) {
  auto text = read_file(path);
  if (!text) exit_on_missing_input(what, path, system_error_text(text.error()), hint);
  if (text->empty()) exit_on_missing_input(what, path, "fichier vide", hint);
  if (word_count(*text) == 0) exit_on_missing_input(what, path, "aucun mot", hint);
  return std::move(*text);
}

// ../shared/corpus/technique-fr.txt beside the repository, or ELVARIN_CORPUS; stops the binary
// when it cannot be read or holds no word.
inline const std::string& corpus() {
  static const std::string text = [] {
    const char* env = std::getenv("ELVARIN_CORPUS");
    const std::string path = env ? env : std::string(ELVARIN_SOURCE_ROOT) + "/../shared/corpus/technique-fr.txt";
    return read_input_or_exit("corpus", path, "définir ELVARIN_CORPUS (un texte français en UTF-8)");
  }();
  return text;
}

// `n` (a count of words or copies an input is made of), or a thousandth of it, at least 1, in
// a smoke run (ELVARIN_BENCH_SMOKE set): the test suite runs every benchmark once that way to
// see that it still runs, not to read its figures.
inline std::size_t input_size(std::size_t n) {
  static const bool smoke = std::getenv("ELVARIN_BENCH_SMOKE") != nullptr;
  return smoke ? std::max<std::size_t>(1, n / 1000) : n;
}

// The corpus repeated, each copy ending with a line feed, until it holds input_size(words)
// words.
inline std::string repeated_corpus(std::size_t words) {
  const std::string& text = corpus();
  std::string out;
  const std::size_t per_copy = word_count(text);
  for (std::size_t n = 0; n < input_size(words); n += per_copy) {
    out += text;
    if (!out.ends_with('\n')) out += '\n';
  }
  return out;
}

// The text with one paragraph in its middle edited anew at every call (one more letter), so
// that a re-analysis finds exactly one paragraph missing from its cache.
class OneParagraphEdit {
 public:
  explicit OneParagraphEdit(std::string text) : text_(std::move(text)), at_(text_.find('\n', text_.size() / 2)) {}
  const std::string& text() const { return text_; }
  const std::string& next() {
    text_.insert(at_, 1, mark_);
    mark_ = mark_ == 'z' ? 'a' : static_cast<char>(mark_ + 1);
    return text_;
  }

 private:
  std::string text_;
  std::size_t at_;
  char mark_ = 'a';
};

}  // namespace elvarin::bench

#endif  // ELVARIN_BENCH_CORPUS_H_

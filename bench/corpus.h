// The shared French corpus, read once per benchmark binary.
#ifndef ELVARIN_BENCH_CORPUS_H_
#define ELVARIN_BENCH_CORPUS_H_

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

namespace elvarin::bench {

// ../shared/corpus/technique-fr.txt beside the repository, or ELVARIN_CORPUS.
inline const std::string& corpus() {
  static const std::string text = [] {
    const char* env = std::getenv("ELVARIN_CORPUS");
    const std::string path = env ? env : std::string(ELVARIN_SOURCE_ROOT) + "/../shared/corpus/technique-fr.txt";
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }();
  return text;
}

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

// The corpus repeated, each copy ending with a line feed, until it holds `words` words;
// empty without corpus.
inline std::string repeated_corpus(std::size_t words) {
  const std::string& text = corpus();
  std::string out;
  if (text.empty()) return out;
  const std::size_t per_copy = word_count(text);
  for (std::size_t n = 0; n < words; n += per_copy) {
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

// The shared French corpus, read once per benchmark binary.
#ifndef ELVARIN_BENCH_CORPUS_H_
#define ELVARIN_BENCH_CORPUS_H_

#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace elvarin::bench

#endif  // ELVARIN_BENCH_CORPUS_H_

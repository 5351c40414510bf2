// Opening and saving documents: a 10 MB and a 64 MiB file (the corpus repeated) in each
// character set and line-end style, open = read + decode + line ends folded (document::load),
// save = encode + atomic write with its flushes (document::encode, atomic_write). Files are
// written in FOLDER (default: the system's temporary folder); open runs on a warm page cache.
// Usage: bench_documents CORPUS_FILE [RUNS] [FOLDER]   (e.g. corpus/technique-fr.txt 5)
#include "common/atomic_write.h"
#include "desktop/bench/arguments.h"
#include "desktop/bench/timing.h"
#include "desktop/model/document.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using elvarin::desktop::bench::Clock;
using elvarin::desktop::bench::median;
using elvarin::desktop::bench::ms_since;
namespace document = elvarin::desktop::document;
using document::Encoding;
using document::LineEnding;

// The corpus repeated, then its lines one by one, up to `bytes` once encoded.
std::string text_for(const std::string& corpus, std::size_t bytes, Encoding encoding, LineEnding line_ending) {
  const std::size_t mark = document::encode("", encoding, line_ending).size();  // a byte-order mark
  // Each encode call adds its own mark, but the file has one, so the mark is taken off every
  // measured piece.
  const std::size_t per_copy = document::encode(corpus, encoding, line_ending).size() - mark;
  std::string text;
  for (std::size_t size = mark; size + per_copy <= bytes; size += per_copy) text += corpus;
  // The text holds whole copies only, so the division gives their number. With a mark of 3, copies
  // of 4,000,000 and a limit of 10,000,000, two copies fit and the size is 8,000,003. The corpus
  // must not be empty: this would divide by zero.
  std::size_t size = mark + (text.size() / corpus.size()) * per_copy;
  for (std::size_t from = 0; from < corpus.size();) {
    // Without a further line feed, find gives npos and the minimum brings the end to the corpus
    // size.
    const std::size_t end = std::min(corpus.find('\n', from), corpus.size() - 1) + 1;
    const std::string_view line(corpus.data() + from, end - from);
    const std::size_t piece = document::encode(line, encoding, line_ending).size() - mark;
    if (size + piece > bytes) break;
    text += line;
    size += piece;
    from = end;
  }
  return text;
}

// The corpus with every character Windows-1252 lacks replaced by '?'.
std::string fit_windows_1252(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    // Takes in the UTF-8 continuation bytes (0x80 to 0xBF), so the test below sees a whole
    // character: "é", bytes C3 A9, gives a length of 2.
    std::size_t len = 1;
    while (i + len < text.size() && (static_cast<unsigned char>(text[i + len]) & 0xC0) == 0x80) ++len;
    const std::string_view one(text.data() + i, len);
    out += document::fits_windows_1252(one) ? std::string(one) : std::string("?");
    i += len;
  }
  return out;
}

// Times save and open together, each run writing the file that it then loads. The text must have
// bare line feeds and only characters the encoding can hold, or the comparison after loading ends
// the program.
void run(const std::string& corpus, std::size_t bytes, Encoding encoding, LineEnding line_ending, int runs,
         const std::filesystem::path& folder) {
  const std::string text = text_for(corpus, bytes, encoding, line_ending);
  const std::filesystem::path path = folder / "elvarin-bench-document.txt";
  std::vector<double> save_ms, open_ms;
  std::size_t on_disk = 0;
  for (int i = 0; i < runs; ++i) {
    Clock::time_point start = Clock::now();
    const std::string encoded = document::encode(text, encoding, line_ending);
    if (auto written = elvarin::atomic_write(path, encoded); !written) {
      std::fprintf(stderr, "écriture impossible : %s\n", written.error().c_str());
      std::exit(1);
    }
    save_ms.push_back(ms_since(start));
    on_disk = encoded.size();
    start = Clock::now();
    auto loaded = document::load(path);
    open_ms.push_back(ms_since(start));
    // Compared outside both timings. The text has line feeds whatever the file's line ends, so
    // equality also checks that loading folds them back.
    if (!loaded || loaded->decoded.text != text || loaded->decoded.encoding != encoding) {
      std::fprintf(stderr, "relecture différente (%s)\n", loaded ? "texte" : loaded.error().c_str());
      std::exit(1);
    }
  }
  std::filesystem::remove(path);
  std::printf("%-12s %-4s %6.1f MiB on disk: open %8.1f ms, save %8.1f ms (median of %d)\n",
              std::string(document::encoding_name(encoding)).c_str(),
              std::string(document::line_ending_name(line_ending)).c_str(), on_disk / 1048576.0, median(open_ms),
              median(save_ms), runs);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage : bench_documents CORPUS [RUNS] [DOSSIER]\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream corpus;
  corpus << in.rdbuf();
  // At least one run, as the medians need a value; an argument that is not a number reads as 0 and
  // becomes 1.
  const int runs = std::max(1, elvarin::desktop::bench::int_argument(argc, argv, 2, 5));
  const std::filesystem::path folder =
      argc > 3 ? std::filesystem::path(argv[3]) : std::filesystem::temp_directory_path();
  std::string text = document::normalize_eols(corpus.str());
  // The closing line feed keeps the last line of one copy from joining the first of the next, and
  // leaves text_for a non-empty corpus even when the file could not be read.
  if (text.empty() || text.back() != '\n') text += '\n';
  const std::string latin = fit_windows_1252(text);
  // These are sizes on disk, so the text differs by encoding: in UTF-16, 10,000,000 bytes hold
  // about 5,000,000 plain letters.
  for (std::size_t bytes : {std::size_t{10'000'000}, document::kMaxDocumentBytes}) {
    run(text, bytes, Encoding::Utf8, LineEnding::Lf, runs, folder);
    run(text, bytes, Encoding::Utf8Bom, LineEnding::CrLf, runs, folder);
    run(text, bytes, Encoding::Utf16Le, LineEnding::CrLf, runs, folder);
    run(latin, bytes, Encoding::Windows1252, LineEnding::Cr, runs, folder);
  }
  return 0;
}

// elvarin-dawg-build: compiles the lexicon source into the three word-graph images.
//
//   elvarin-dawg-build SOURCE OUT_DIR [--file-name NAME] [--date DATE] [--stats]
//
// NAME (stored as sFileName) defaults to SOURCE as given. DATE (sDate) defaults to the
// fixed kDefaultDate, never the clock nor the environment, so the same source always gives
// byte-identical images.
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/atomic_write.h"
#include "tools/dawg/dawg_builder.h"
#include "tools/dawg/lexicon_source.h"

namespace {

using namespace elvarin::tools::dawg;

// Returns the failing exit status, so main can report an error and stop in a single return
// statement.
int fail(std::string_view message) {
  fmt::print(stderr, "elvarin-dawg-build : {}\n", message);
  return 1;
}

struct Options {
  std::string source, out_dir;
  SourceInfo info;
  bool stats = false;
};

// Options and positional arguments may come in any order. An unknown option, or a number of
// positional arguments other than two, gives nullopt, which main answers with the usage line.
std::optional<Options> parse_args(int argc, char** argv) {
  Options o;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // When one of these options is the last argument it has no value, so it falls through to the
    // "--" test below and is refused.
    if ((a == "--file-name" || a == "--date") && i + 1 < argc) {
      (a == "--date" ? o.info.date : o.info.file_name) = argv[++i];
    } else if (a == "--stats") {
      o.stats = true;
    } else if (a.starts_with("--")) {
      return std::nullopt;
    } else {
      positional.emplace_back(a);
    }
  }
  if (positional.size() != 2) return std::nullopt;
  o.source = positional[0];
  o.out_dir = positional[1];
  // An empty value counts as not given: --date "" still yields kDefaultDate.
  if (o.info.file_name.empty()) o.info.file_name = o.source;
  if (o.info.date.empty()) o.info.date = kDefaultDate;
  return o;
}

void print_stats(const ImageKind& kind, const Image& image) {
  const ImageStats& s = image.stats;
  fmt::print(
      "{}: {} octets, {} entrées, nChar {}, nAff {}, nTag {}, nNode {}, nArc {}, nArcVal {}, "
      "l2grams {}, N {}, largeur des arcs {}\n",
      kind.dic_name, image.bytes.size(), s.entries, s.chars, s.affixes, s.tags, s.nodes, s.arcs, s.arc_values,
      s.two_grams, s.items, s.arc_bytes);
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse_args(argc, argv);
  if (!options) return fail("usage : elvarin-dawg-build SOURCE DOSSIER [--file-name NOM] [--date DATE] [--stats]");
  // Binary mode keeps the bytes as stored. Where text mode translates line ends, a CRLF would
  // vanish before read_lexicon could refuse it.
  std::ifstream in(options->source, std::ios::binary);
  if (!in) return fail(fmt::format("impossible de lire {}", options->source));
  std::stringstream text;
  text << in.rdbuf();

  // The temporary string lives only until this statement ends; that is enough because the entries
  // hold their own strings.
  const auto entries = read_lexicon(text.str(), options->source);
  if (!entries) return fail(entries.error());
  std::error_code ec;
  std::filesystem::create_directories(options->out_dir, ec);
  // Images are built and written one after another, so a failure on a later one leaves the earlier
  // ones already written.
  for (const ImageKind& kind : kImages) {
    const auto image = build_image(*entries, kind, options->info);
    if (!image) return fail(image.error());
    // A view of the image's own bytes, without a copy; image must stay alive until the write
    // returns.
    const std::string_view bytes(reinterpret_cast<const char*>(image->bytes.data()), image->bytes.size());
    if (auto w = elvarin::atomic_write(std::filesystem::path(options->out_dir) / kind.output_name, bytes,
                                       {.sync = false, .temp_extension = {}});
        !w)
      return fail(w.error());
    if (options->stats) print_stats(kind, *image);
  }
  return 0;
}

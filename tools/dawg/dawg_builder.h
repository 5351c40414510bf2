// Compiling lexicon entries into a minimised word graph and its ELDAWG image.
#ifndef ELVARIN_TOOLS_DAWG_DAWG_BUILDER_H_
#define ELVARIN_TOOLS_DAWG_DAWG_BUILDER_H_

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/dawg/lexicon_source.h"

namespace elvarin::tools::dawg {

// What distinguishes one image from another.
struct ImageKind {
  std::string_view dic_name;     // "fr-allvars"
  std::string_view description;  // "Français (Toutes variantes)"
  char left_out;                 // sub-dictionary code whose entries are left out, or 0
  std::string_view output_name;  // file name of the image
};

// All, Classic, Reform1990, in the order of their image index.
extern const std::array<ImageKind, 3> kImages;

// sDate of images built without an explicit date.
inline constexpr std::string_view kDefaultDate = "1970-01-01 00:00:00";

struct SourceInfo {
  std::string file_name;  // stored as sFileName, e.g. "data/lexique-fr.tsv"
  std::string date;       // stored as sDate
};

struct ImageStats {
  std::uint64_t entries, chars, affixes, tags, nodes, arcs, arc_values, two_grams, items;
  unsigned arc_bytes;  // nBytesArc: the width whose bits the arc words' flags are laid out in
};

// nItemBytes: every item is written as the graph reads it, a 32-bit little-endian number
// starting at a multiple of four bytes from the image's start.
inline constexpr unsigned kItemBytes = 4;

struct Image {
  std::vector<unsigned char> bytes;
  ImageStats stats;
};

// Smallest arc width from 3 bytes up whose arc words hold `max_arc_value` (8w − 3 bits)
// and whose items hold every address below `n_items`; none past 4 bytes.
std::optional<unsigned> arc_width(std::uint64_t max_arc_value, std::uint64_t n_items);

// The image of the entries that `kind` keeps. Morphologies of a form come out in the
// order of its lines. Fails (French) only when the graph does not fit 4-byte items.
std::expected<Image, std::string> build_image(std::span<const LexiconEntry> entries, const ImageKind& kind,
                                              const SourceInfo& source);

}  // namespace elvarin::tools::dawg

#endif  // ELVARIN_TOOLS_DAWG_DAWG_BUILDER_H_

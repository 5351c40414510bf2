/*
 * Opens a graph index by walking its variable-length parts front to back with one running byte
 * offset, each length checked before it is read past. What it keeps are pointers into the caller's
 * bytes, and the accessors read numbers from there on demand. The order of the graphs, nodes and
 * actions is checked only once the layout is known to fit.
 */
#include "grammar/graph_index.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <string_view>

#include "common/little_endian.h"

namespace elvarin::grammar {
namespace {

constexpr std::string_view kSignature = "ELGRAPHS";
// Six numbers follow the signature, so the header takes 8 + 24 = 32 bytes.
constexpr std::size_t kHeaderBytes = kSignature.size() + 6 * 4;

std::uint32_t u32_at(const std::uint8_t* p) { return load_le32(p); }

}  // namespace

std::expected<GraphIndex, std::string> GraphIndex::open(std::span<const std::uint8_t> index, std::size_t image_size,
                                                        Check check) {
  const auto refuse = [](std::string_view why) {
    return std::unexpected(fmt::format("index des graphes invalide : {}", why));
  };
  // The size test comes first, so that the comparison and the header reads below stay inside the
  // bytes.
  if (index.size() < kHeaderBytes || std::memcmp(index.data(), kSignature.data(), kSignature.size()) != 0)
    return refuse("signature absente");
  const std::uint8_t* p = index.data() + kSignature.size();
  if (const std::uint32_t version = u32_at(p); version != kVersion)
    return refuse(fmt::format("version {} (ce programme lit la version {})", version, kVersion));
  if (u32_at(p + 4) != image_size) return refuse("il ne vient pas de cette base de règles");
  GraphIndex g;
  g.begin_ = u32_at(p + 8);
  g.end_ = u32_at(p + 12);
  g.actions_end_ = u32_at(p + 16);
  g.count_ = u32_at(p + 20);
  // The extents, each graph's node count and node starts, then the action starts, to the last byte.
  std::uint64_t size = kHeaderBytes + std::uint64_t{g.count_} * sizeof(Extent);
  if (size > index.size()) return refuse("index tronqué ou allongé");
  g.node_starts_.reserve(g.count_);
  // One pass more than there are graphs: the action starts have the same form, a count and then
  // that many numbers.
  for (std::uint32_t i = 0; i <= g.count_; ++i) {
    // `size` never exceeds the index here, so the subtraction cannot wrap.
    if (index.size() - size < 4) return refuse("index tronqué ou allongé");
    const std::uint8_t* count = index.data() + size;
    if (i < g.count_) {
      g.node_starts_.push_back(count);
    } else {
      g.action_count_ = u32_at(count);
      g.action_starts_ = count + 4;
    }
    // The sum is 64 bits wide, so a huge count cannot wrap it back into range. A count of 3 takes
    // 16 bytes.
    size += 4 + 4 * std::uint64_t{u32_at(count)};
    if (size > index.size()) return refuse("index tronqué ou allongé");
  }
  // Where each node's laid-out maps start, then their area, to the last byte.
  g.laid_starts_.reserve(g.count_);
  // These lists carry no count of their own; their length is the graph's node count, which is why
  // the node starts are gathered first.
  for (std::uint32_t i = 0; i < g.count_; ++i) {
    g.laid_starts_.push_back(index.data() + size);
    size += 4 * std::uint64_t{g.node_count(i)};
    if (size > index.size()) return refuse("index tronqué ou allongé");
  }
  // The area's size counts its own four bytes and must equal what is left, so extra bytes at the
  // end are refused too.
  if (index.size() - size < 4 || u32_at(index.data() + size) != index.size() - size)
    return refuse("index tronqué ou allongé");
  g.laid_area_ = index.subspan(size);
  const std::size_t area = g.laid_area_.size();
  if (area % 4 != 0) return refuse("zone des cartes d’arcs mal alignée");
  const bool whole = check == Check::Whole;
  for (std::uint32_t i = 0; whole && i < g.count_; ++i) {
    for (std::uint32_t k = 0; k < g.node_count(i); ++k) {
      const std::uint32_t at = u32_at(g.laid_starts_[i] + 4 * std::size_t{k});
      // In an area of 16 bytes, a node's maps may start at 4, 8 or 12.
      if (at != 0 && (at % 4 != 0 || at < 4 || at >= area))
        return refuse(fmt::format("cartes d’arcs du nœud {} du graphe {} hors de leur zone", k, i));
    }
  }
  // Has to be set before the first call of extent(), in the loop below.
  g.extents_ = index.data() + kHeaderBytes;
  // Each graph after the one before (the first after the count), its parts in order, the
  // last ending at the end.
  std::uint64_t at = std::uint64_t{g.begin_} + 1;
  for (std::uint32_t i = 0; i < g.count_; ++i) {
    const Extent e = g.extent(i);
    if (!(at <= e.name && e.name < e.nodes && e.nodes < e.end)) return refuse(fmt::format("graphe {} hors d’ordre", i));
    at = e.end;
  }
  // Each graph's nodes after its node count, in order, before its end.
  for (std::uint32_t i = 0; whole && i < g.count_; ++i) {
    const Extent e = g.extent(i);
    std::uint64_t node_at = e.nodes;
    for (std::uint32_t k = 0; k < g.node_count(i); ++k) {
      const std::uint32_t start = g.node_start(i, k);
      // The node count lies at e.nodes, so the first node must start after it. For nodes at 100
      // and an end at 140, starts of 101 and 120 pass, while 100 or 140 is refused.
      if (start <= node_at || start >= e.end) return refuse(fmt::format("nœud {} du graphe {} hors d’ordre", k, i));
      node_at = start;
    }
  }
  // The last graph must end exactly at the sequence's end. With no graph, only room for the count
  // is required.
  if (g.begin_ > g.end_ || at > g.end_ || (g.count_ > 0 && at != g.end_) || g.end_ > image_size)
    return refuse("fin des graphes incohérente");
  if (g.actions_end_ <= g.end_ || g.actions_end_ > image_size) return refuse("fin des actions incohérente");
  // Each action after the action count, which starts at the graphs' end.
  for (std::uint32_t k = 0; whole && k < g.action_count_; ++k) {
    const std::uint32_t start = u32_at(g.action_starts_ + 4 * std::size_t{k});
    // The starts are sorted by identifier, not by place, so each is checked against the bounds and
    // not against the one before.
    if (start <= g.end_ || start >= g.actions_end_) return refuse(fmt::format("action {} hors des actions", k));
  }
  return g;
}

GraphIndex::Extent GraphIndex::extent(std::uint32_t i) const {
  static_assert(std::endian::native == std::endian::little, "the extents are written little-endian");
  Extent e;
  // Copied as raw bytes, since an extent may lie at an address not aligned for its type; i must be
  // below size(), which is not checked.
  std::memcpy(&e, extents_ + static_cast<std::size_t>(i) * sizeof(Extent), sizeof e);
  return e;
}

std::uint32_t GraphIndex::node_count(std::uint32_t i) const { return u32_at(node_starts_[i]); }

std::uint32_t GraphIndex::node_start(std::uint32_t i, std::uint32_t k) const {
  // The first 4 steps over the graph's node count.
  return u32_at(node_starts_[i] + 4 + 4 * static_cast<std::size_t>(k));
}

}  // namespace elvarin::grammar

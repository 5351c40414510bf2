/*
 * Walks a word graph from its root and stops at the first structural fault, which check_graph
 * returns as French text. Character arcs are followed depth first, while a stemming arc only has
 * its tag node scanned. The stack holds the nodes being checked and where to go on in each; one
 * state byte per item keeps a node reached by several arcs from being checked again.
 */
#include "spell/graph_check.h"

#include <vector>

namespace elvarin::spell {
namespace {

// Separate bits, as one address may be reached both as a character node and as a tag node:
// changing one bit must leave the others alone.
enum : std::uint8_t { kOnPath = 1, kDone = 2, kTagChecked = 4 };

enum class Fault : std::uint8_t { None, Empty, NoLastArc, ZeroValue, ValueOut, AddressOut, BadStem, TagOut, Cycle };

std::string reason(Fault f) {
  switch (f) {
    case Fault::None: break;
    case Fault::Empty: return "graphe vide";
    case Fault::NoLastArc: return "nœud sans dernier arc";
    case Fault::ZeroValue: return "valeur d'arc nulle";
    case Fault::ValueOut: return "valeur d'arc hors de lArcVal";
    case Fault::AddressOut: return "adresse hors du graphe";
    case Fault::BadStem: return "code de lemme invalide";
    case Fault::TagOut: return "étiquette hors de lArcVal";
    case Fault::Cycle: return "graphe cyclique";
  }
  return {};
}

// Depth-first over character arcs with an explicit stack. A node stays on the path until
// every arc below it has been checked, so an arc back onto the path is a cycle.
class Checker {
 public:
  Checker(std::span<const std::uint32_t> items, const GraphShape& shape)
      : items_(items), n_(items.size()), shape_(shape), state_(items.size(), 0) {}

  Fault run() {
    if (n_ < 2) return Fault::Empty;
    state_[0] = kOnPath;
    stack_.push_back({0, 0});
    while (!stack_.empty()) {
      if (const Fault f = resume(); f != Fault::None) return f;
    }
    return Fault::None;
  }

 private:
  static constexpr std::uint64_t kEnded = UINT64_MAX;

  struct Frame {
    std::uint64_t node;
    std::uint64_t next;  // index of the next arc word, or kEnded
  };

  // Goes on with the node on top of the stack until it is done or a child is pushed.
  Fault resume() {
    const std::uint64_t node = stack_.back().node;
    std::uint64_t i = stack_.back().next;
    if (i == kEnded) return finish(node);
    // Zero marks a node not yet started. It is never a saved position, because those are at least
    // 2 even for the root at address 0.
    if (i == 0) i = node;
    for (;;) {
      if (i + 1 >= n_) return Fault::NoLastArc;
      const std::uint32_t word = items_[i];
      const std::uint32_t value = word & shape_.arc_mask;
      const std::uint32_t target = items_[i + 1];
      const bool last = (word & shape_.last_arc_mask) != 0;
      i += 2;
      if (value == 0) return Fault::ZeroValue;
      if (target >= n_) return Fault::AddressOut;
      if (value <= shape_.n_char) {
        const std::uint8_t s = state_[target];
        if (s & kOnPath) return Fault::Cycle;
        if (!(s & kDone)) {
          // Saved before the push, since back() is the child's frame afterwards. kEnded stops a
          // node whose last arc was just taken from reading on into the pair that follows it.
          stack_.back().next = last ? kEnded : i;
          state_[target] = static_cast<std::uint8_t>(s | kOnPath);
          stack_.push_back({target, 0});
          return Fault::None;
        }
      } else if (const Fault f = check_stem(value, target); f != Fault::None) {
        return f;
      }
      if (last) return finish(node);
    }
  }

  Fault finish(std::uint64_t node) {
    state_[node] = static_cast<std::uint8_t>((state_[node] & ~kOnPath) | kDone);
    stack_.pop_back();
    return Fault::None;
  }

  Fault check_stem(std::uint32_t value, std::uint32_t tag_node) {
    if (value >= shape_.n_arc_values) return Fault::ValueOut;
    // With n_char 40 and n_aff 100, stemming codes run from 41 to 140 and tags start at 141. With
    // n_aff 0 the two kinds are not told apart: a value above n_char and below n_arc_values passes
    // as either.
    if (shape_.n_aff != 0 && value > shape_.n_char + shape_.n_aff) return Fault::BadStem;
    if (state_[tag_node] & kTagChecked) return Fault::None;
    // Targets of tag arcs are not checked, as morph_strict reads only the arc words of a tag node.
    for (std::uint64_t i = tag_node;; i += 2) {
      if (i + 1 >= n_) return Fault::NoLastArc;
      const std::uint32_t tag = items_[i] & shape_.arc_mask;
      if (tag <= shape_.n_char + shape_.n_aff || tag >= shape_.n_arc_values) return Fault::TagOut;
      if (items_[i] & shape_.last_arc_mask) break;
    }
    state_[tag_node] |= kTagChecked;
    return Fault::None;
  }

  std::span<const std::uint32_t> items_;
  std::uint64_t n_;
  GraphShape shape_;
  std::vector<std::uint8_t> state_;
  std::vector<Frame> stack_;
};

}  // namespace

std::optional<std::string> check_graph(std::span<const std::uint32_t> items, const GraphShape& shape) {
  const Fault f = Checker(items, shape).run();
  if (f == Fault::None) return std::nullopt;
  return reason(f);
}

}  // namespace elvarin::spell

#include "spell/graph_check.h"

#include <vector>

namespace elvarin::spell {
namespace {

enum : std::uint8_t { kOnPath = 1, kDone = 2, kTagChecked = 4 };

class Checker {
 public:
  Checker(std::span<const std::uint32_t> items, const GraphShape& shape)
      : items_(items), shape_(shape), state_(items.size(), 0) {}

  std::optional<std::string> run() {
    if (items_.size() < 2) return "graphe vide";
    stack_.push_back({0, 0, false});
    state_[0] = kOnPath;
    while (!stack_.empty()) {
      if (auto err = step()) return err;
    }
    return std::nullopt;
  }

 private:
  struct Frame {
    std::uint64_t node;
    std::uint64_t arc;  // offset of the next arc word from the node's address
    bool ended;         // the last arc has been looked at
  };

  bool is_char(std::uint32_t v) const { return v <= shape_.n_char; }
  bool is_stem(std::uint32_t v) const {
    return v > shape_.n_char && (shape_.n_aff == 0 || v <= shape_.n_char + shape_.n_aff);
  }
  bool is_tag(std::uint32_t v) const {
    return v > shape_.n_char + shape_.n_aff && v < shape_.n_arc_values;
  }

  // One arc of the node on top of the stack; descends into an unseen character target. A
  // node leaves the path only once every arc below it has been checked.
  std::optional<std::string> step() {
    Frame& f = stack_.back();
    if (f.ended) {
      state_[f.node] = static_cast<std::uint8_t>((state_[f.node] & ~kOnPath) | kDone);
      stack_.pop_back();
      return std::nullopt;
    }
    const std::uint64_t i = f.node + f.arc;
    if (i + 1 >= items_.size()) return "nœud sans dernier arc";
    const std::uint32_t word = items_[i];
    const std::uint32_t value = word & shape_.arc_mask;
    const std::uint32_t target = items_[i + 1];
    if (value == 0) return "valeur d'arc nulle";
    if (!is_char(value) && value >= shape_.n_arc_values) return "valeur d'arc hors de lArcVal";
    if (target >= items_.size()) return "adresse hors du graphe";
    f.ended = (word & shape_.last_arc_mask) != 0;
    f.arc += 2;
    if (!is_char(value)) {
      if (!is_stem(value)) return "code de lemme invalide";
      return check_tag_node(target);
    }
    if (state_[target] & kOnPath) return "graphe cyclique";
    if (!(state_[target] & kDone)) {
      state_[target] |= kOnPath;
      stack_.push_back({target, 0, false});  // `f` is not used past this point
    }
    return std::nullopt;
  }

  std::optional<std::string> check_tag_node(std::uint32_t node) {
    if (state_[node] & kTagChecked) return std::nullopt;
    for (std::uint64_t i = node;; i += 2) {
      if (i + 1 >= items_.size()) return "nœud sans dernier arc";
      if (!is_tag(items_[i] & shape_.arc_mask)) return "étiquette hors de lArcVal";
      if (items_[i] & shape_.last_arc_mask) break;
    }
    state_[node] |= kTagChecked;
    return std::nullopt;
  }

  std::span<const std::uint32_t> items_;
  GraphShape shape_;
  std::vector<std::uint8_t> state_;
  std::vector<Frame> stack_;
};

}  // namespace

std::optional<std::string> check_graph(std::span<const std::uint32_t> items, const GraphShape& shape) {
  return Checker(items, shape).run();
}

}  // namespace elvarin::spell

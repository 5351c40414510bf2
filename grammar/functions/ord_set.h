// Suggestion texts: alternatives collected in an insertion-ordered set and joined by "|".
#ifndef ELVARIN_GRAMMAR_FUNCTIONS_ORD_SET_H_
#define ELVARIN_GRAMMAR_FUNCTIONS_ORD_SET_H_

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::grammar::functions {

// Distinct texts (byte equality) in the order of their first insertion. The sets are
// small, so membership is a linear scan.
class OrdSet {
 public:
  // Appends a copy of `text` unless an equal text is already there.
  void add(std::string_view text);
  // Removes every element equal to `text`, keeping the others in order.
  void remove(std::string_view text);

  bool empty() const { return items_.empty(); }
  std::size_t size() const { return items_.size(); }
  const std::vector<std::string>& items() const { return items_; }
  std::vector<std::string>& mutable_items() { return items_; }

 private:
  std::vector<std::string> items_;
};

// The parts joined by "|". A part may itself hold several "|"-joined alternatives (the
// text of another builder); empty alternatives are left out wherever they stand, so that
// a suggestion list never offers to replace a word by nothing.
std::string join_alternatives(std::span<const std::string> parts);

// `text` without its empty alternatives: no leading, trailing or doubled "|".
std::string clean_alternatives(std::string_view text);

}  // namespace elvarin::grammar::functions

#endif  // ELVARIN_GRAMMAR_FUNCTIONS_ORD_SET_H_

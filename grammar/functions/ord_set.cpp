/*
 * Collects distinct suggestion texts and flattens them into one "|"-separated string; both joining
 * functions go through the same splitter, so empty alternatives are dropped alike.
 */
#include "grammar/functions/ord_set.h"

#include <algorithm>

namespace elvarin::grammar::functions {
namespace {

// Appends the non-empty alternatives of `text` to `out`.
void append_alternatives(std::string_view text, std::string& out) {
  while (true) {
    // Without a further "|", substr takes the whole rest and the loop ends after it: "a||b" yields
    // "a", "" and "b", appended as "a|b".
    const std::size_t bar = text.find('|');
    const std::string_view piece = text.substr(0, bar);
    if (!piece.empty()) {
      if (!out.empty()) out.push_back('|');
      out.append(piece);
    }
    if (bar == std::string_view::npos) return;
    text.remove_prefix(bar + 1);
  }
}

}  // namespace

void OrdSet::add(std::string_view text) {
  if (std::ranges::find(items_, text) == items_.end()) items_.emplace_back(text);
}

void OrdSet::remove(std::string_view text) { std::erase(items_, text); }

std::string join_alternatives(std::span<const std::string> parts) {
  std::string out;
  for (const std::string& part : parts) append_alternatives(part, out);
  return out;
}

std::string clean_alternatives(std::string_view text) {
  std::string out;
  append_alternatives(text, out);
  return out;
}

}  // namespace elvarin::grammar::functions

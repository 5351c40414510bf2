/*
 * Finds options by exact text in one flat list, so the operand or an option's value can match too,
 * and parses numbers strictly.
 */
#include "cli/arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace elvarin::cli {

const std::string& Arguments::operand() const {
  // Static, so that the returned reference stays valid when there is no operand.
  static const std::string kNone;
  return args_.size() >= 2 ? args_[1] : kNone;
}

bool Arguments::has(std::string_view option) const {
  return std::find(args_.begin(), args_.end(), option) != args_.end();
}

std::optional<std::string_view> Arguments::value_after(std::string_view option) const {
  const auto it = std::find(args_.begin(), args_.end(), option);
  if (it == args_.end() || it + 1 == args_.end()) return std::nullopt;
  return *(it + 1);
}

std::optional<std::uint64_t> parse_unsigned(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Above 18446744073709551615 ec is set; for "12x" end stops at the x. Both give no value rather
  // than a partial one.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace elvarin::cli

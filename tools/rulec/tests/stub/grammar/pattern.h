// Test stand-in: Pat and Caps as the generated code uses them.
#ifndef RULEC_STUB_PATTERN_H_
#define RULEC_STUB_PATTERN_H_

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace elvarin::grammar::pattern {

class Pat {
 public:
  explicit constexpr Pat(std::string_view source) : source_(source) {}
  Pat(const Pat&) = delete;
  Pat& operator=(const Pat&) = delete;
  bool search(std::string_view text) const;
  std::string_view source() const { return source_; }

 private:
  std::string_view source_;
};

struct Caps {
  std::vector<std::optional<std::pair<std::size_t, std::size_t>>> spans;
  std::string_view text;
};

extern const Pat EMPTY_PAT;

}  // namespace elvarin::grammar::pattern

#endif

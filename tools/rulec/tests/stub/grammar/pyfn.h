// Test stand-in for the character-indexed string helpers (grammar/pyfn.h).
#ifndef RULEC_STUB_PYFN_H_
#define RULEC_STUB_PYFN_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace elvarin::grammar::pyfn {

using Index = std::optional<std::int64_t>;
// Characters and bytes differ in UTF-8: "été" has 3 characters but 5 bytes, so the same bounds can
// cut char_slice and byte_slice at different places.
std::string_view char_slice(std::string_view text, Index start, Index end = std::nullopt);
std::string_view byte_slice(std::string_view text, Index start, Index end = std::nullopt);
bool py_isupper(std::string_view);
bool py_islower(std::string_view);
bool py_istitle(std::string_view);
bool py_isdigit(std::string_view);
std::string py_replace(std::string_view, std::string_view, std::string_view);
std::string_view py_rstrip_chars(std::string_view, std::string_view);

struct WordAt {
  std::size_t start = 0;
  std::string word;
};
// An empty optional marks the absence of a word, since the default start of 0 is also a valid
// offset.
std::optional<WordAt> nextword1(std::string_view text, std::int64_t pos);
std::optional<WordAt> prevword1(std::string_view text, std::int64_t pos);

}  // namespace elvarin::grammar::pyfn

#endif

// Test stand-in for the character-indexed string helpers.
#ifndef RULEC_STUB_PYFN_H_
#define RULEC_STUB_PYFN_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace elvarin::grammar::pyfn {

using Slice = std::optional<std::ptrdiff_t>;
std::string_view char_slice(std::string_view, Slice, Slice);
std::string_view byte_slice(std::string_view, Slice, Slice);
bool py_isupper(std::string_view);
bool py_islower(std::string_view);
bool py_istitle(std::string_view);
bool py_isdigit(std::string_view);
std::string py_capitalize(std::string_view);
std::string py_replace(std::string_view, std::string_view, std::string_view);
std::string py_rstrip_chars(std::string_view, std::string_view);
std::string py_lower(std::string_view);
std::string py_upper(std::string_view);
std::optional<std::pair<std::ptrdiff_t, std::string>> nextword1(std::string_view, std::ptrdiff_t);
std::optional<std::pair<std::ptrdiff_t, std::string>> prevword1(std::string_view, std::ptrdiff_t);

}  // namespace elvarin::grammar::pyfn

#endif

// C++ source text of a byte string, for the build tools that write tables as C++ sources.
#ifndef ELVARIN_COMMON_CPP_LITERAL_H_
#define ELVARIN_COMMON_CPP_LITERAL_H_

#include <string>
#include <string_view>

namespace elvarin {

// A constant expression `std::string_view("…", size)` of `text`, every byte kept: printable
// ASCII as it is, the rest as octal escapes (always three digits, so that no following
// character joins the escape); the size keeps NUL bytes.
std::string cpp_literal(std::string_view text);

}  // namespace elvarin

#endif  // ELVARIN_COMMON_CPP_LITERAL_H_

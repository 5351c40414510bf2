#include "prose_code/number_formats.h"

#include "common/ascii.h"

namespace elvarin::prose_code {

namespace {

// A format code is short.
constexpr std::size_t kMaxCodeBytes = 200;

// The signs a format code is made of outside its brackets and quotes.
constexpr std::string_view kCodeSigns = "0123456789#?.,;:%+-/ ";

}  // namespace

std::vector<CodeSpan> number_format_code(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  if (p.empty() || p.size() > kMaxCodeBytes) return {};
  bool placeholder = false;  // a « # » or a scaling « ,, »
  bool quoted_or_bracket = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '"') {  // literal text, up to its closing quote
      const std::size_t close = p.find('"', i + 1);
      if (close == std::string_view::npos) return {};
      quoted_or_bracket = true;
      i = close;
    } else if (c == '[') {  // a colour or a condition: [RED], [<0], [>30]
      const std::size_t close = p.find(']', i + 1);
      if (close == std::string_view::npos) return {};
      for (std::size_t k = i + 1; k < close; ++k)
        if (!ascii::upper(p[k]) && std::string_view("<>=0123456789.,-$").find(p[k]) == std::string_view::npos)
          return {};
      quoted_or_bracket = true;
      i = close;
    } else if (kCodeSigns.find(c) == std::string_view::npos) {
      return {};
    } else if (c == '#' || (c == ',' && i + 1 < p.size() && p[i + 1] == ',')) {
      placeholder = true;
    }
  }
  if (!placeholder || !quoted_or_bracket) return {};
  return {{0, p.size(), CodeKind::Pattern}};
}

}  // namespace elvarin::prose_code

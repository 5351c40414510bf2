#include "grammar/required_literal.h"

#include <optional>

#include "common/utf8.h"

namespace elvarin::grammar::pattern {
namespace {

bool is_quantifier(char c) { return c == '?' || c == '*' || c == '+' || c == '{'; }

// The position past a counted repeat "{m}", "{m,}" or "{m,n}" at `i`, or i + 1 when the
// brace is a plain character.
std::size_t skip_braces(std::string_view s, std::size_t i) {
  std::size_t j = i + 1;
  bool digits = false;
  while (j < s.size() && ((s[j] >= '0' && s[j] <= '9') || s[j] == ',')) {
    digits = digits || s[j] != ',';
    ++j;
  }
  return digits && j < s.size() && s[j] == '}' ? j + 1 : i + 1;
}

// The position past the class that starts at `i` ('['), or nothing when it never ends.
std::optional<std::size_t> skip_class(std::string_view s, std::size_t i) {
  ++i;
  if (i < s.size() && s[i] == '^') ++i;
  if (i < s.size() && s[i] == ']') ++i;  // a ']' first is a member
  while (i < s.size() && s[i] != ']') i += s[i] == '\\' ? 2 : 1;
  if (i >= s.size()) return std::nullopt;
  return i + 1;
}

// The position past the group that starts at `i` ('('), or nothing when it never ends.
std::optional<std::size_t> skip_group(std::string_view s, std::size_t i) {
  int depth = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '\\') {
      i += 2;
    } else if (c == '[') {
      const auto end = skip_class(s, i);
      if (!end) return std::nullopt;
      i = *end;
    } else {
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) return i + 1;
      ++i;
    }
  }
  return std::nullopt;
}

// Groups whose text is matched as written: plain, look-ahead and look-behind groups.
bool plain_group(std::string_view s, std::size_t i) {
  const std::string_view g = s.substr(i);
  if (!g.starts_with("(?")) return true;
  for (std::string_view head : {"(?:", "(?=", "(?!", "(?<=", "(?<!"})
    if (g.starts_with(head)) return true;
  return false;
}

}  // namespace

std::string required_literal(std::string_view s) {
  std::string best, run;
  auto end_run = [&] {
    if (run.size() > best.size()) best = run;
    run.clear();
  };
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '|') return {};
    if (c == '(') {
      if (!plain_group(s, i)) return {};
      const auto end = skip_group(s, i);
      if (!end) return {};
      end_run();
      i = *end;
    } else if (c == '[') {
      const auto end = skip_class(s, i);
      if (!end) return {};
      end_run();
      i = *end;
    } else if (c == '\\') {
      // Escapes with an argument (\p{…}, \x{…}, \k<…>, \Q…\E…) are not followed further.
      if (i + 1 < s.size() && std::string_view("pPxNogkcQE").find(s[i + 1]) != std::string_view::npos) return {};
      end_run();
      i += 2;
    } else if (c == '{') {
      end_run();
      i = skip_braces(s, i);
    } else if (c == '.' || c == '^' || c == '$' || c == ')' || is_quantifier(c)) {
      end_run();
      ++i;
    } else {
      // One character, whole: a quantifier after it makes it optional or repeated.
      const std::size_t len = utf8::sequence_length(static_cast<unsigned char>(c));
      const std::size_t next = i + len;
      if (next < s.size() && is_quantifier(s[next])) {
        end_run();
      } else {
        run.append(s.substr(i, len));
      }
      i = next;
    }
  }
  end_run();
  return best;
}

}  // namespace elvarin::grammar::pattern

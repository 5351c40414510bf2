#include "grammar/required_literal.h"

#include <optional>

#include "common/ascii.h"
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

// Groups whose every match holds their text: plain and non-capturing groups, and a positive
// look-ahead (it reads at or after the match's start).
bool certain_group(std::string_view s, std::size_t i) {
  const std::string_view g = s.substr(i);
  return !g.starts_with("(?") || g.starts_with("(?:") || g.starts_with("(?=");
}

// A group followed by no quantifier, or by "+" (one or more), is matched at least once.
bool matched_once(std::string_view s, std::size_t end) {
  return end >= s.size() || !is_quantifier(s[end]) || s[end] == '+';
}

// The first position at or after `from` of `lower` (ASCII lower case) in either case; npos
// when none. Both searches run on the library's vector code: the second only up to the first.
std::size_t find_either_case(std::string_view text, char lower, std::size_t from) {
  const std::size_t a = text.find(lower, from);
  const char upper = ascii::to_upper(lower);
  if (upper == lower || from >= text.size()) return a;
  const std::size_t b = text.substr(0, a == std::string_view::npos ? text.size() : a).find(upper, from);
  return b == std::string_view::npos ? a : b;
}

// The longest certain run of `s`; nullopt when the pattern may match without any (a
// top-level alternation, a flag or escape that is not followed).
std::optional<std::string> longest_run(std::string_view s, bool caseless) {
  std::string best, run;
  auto end_run = [&] {
    if (run.size() > best.size()) best = run;
    run.clear();
  };
  auto keep = [&](std::string_view candidate) {
    if (candidate.size() > best.size()) best = std::string(candidate);
  };
  std::size_t i = 0;
  while (i < s.size()) {
    const char c = s[i];
    if (c == '|') return std::nullopt;
    if (c == '(') {
      if (!plain_group(s, i)) return std::nullopt;
      const auto end = skip_group(s, i);
      if (!end) return std::nullopt;
      end_run();
      if (certain_group(s, i) && matched_once(s, *end)) {
        const std::size_t open = s[i + 1] == '?' ? i + 3 : i + 1;
        if (const auto inner = longest_run(s.substr(open, *end - 1 - open), caseless)) keep(*inner);
      }
      i = *end;
    } else if (c == '[') {
      const auto end = skip_class(s, i);
      if (!end) return std::nullopt;
      end_run();
      i = *end;
    } else if (c == '\\') {
      // Escapes with an argument (\p{…}, \x{…}, \k<…>, \Q…\E…) are not followed further.
      if (i + 1 < s.size() && std::string_view("pPxNogkcQE").find(s[i + 1]) != std::string_view::npos)
        return std::nullopt;
      end_run();
      i += 2;
    } else if (c == '{') {
      end_run();
      i = skip_braces(s, i);
    } else if (c == '.' || c == '^' || c == '$' || c == ')' || is_quantifier(c)) {
      end_run();
      ++i;
    } else {
      // One character, whole: a quantifier after it makes it optional or repeated. Under
      // "(?i)" a character beyond ASCII has case forms of other bytes: it ends the run.
      const std::size_t len = utf8::sequence_length(static_cast<unsigned char>(c));
      const std::size_t next = i + len;
      if ((next < s.size() && is_quantifier(s[next])) || (caseless && len > 1)) {
        end_run();
      } else {
        run.push_back(caseless ? ascii::to_lower(c) : c);
        run.append(s.substr(i + 1, len - 1));
      }
      i = next;
    }
  }
  end_run();
  return best;
}

}  // namespace

RequiredLiteral required_literal(std::string_view s) {
  constexpr std::string_view kCaseless = "(?i)";
  const bool caseless = s.starts_with(kCaseless);
  if (caseless) s.remove_prefix(kCaseless.size());
  RequiredLiteral out;
  out.bytes = longest_run(s, caseless).value_or(std::string());
  out.caseless = caseless && !out.bytes.empty();
  return out;
}

bool may_hold(std::string_view text, const RequiredLiteral& literal, std::size_t pos) {
  const std::string_view lit = literal.bytes;
  if (lit.empty()) return true;
  if (pos > text.size()) return false;
  if (!literal.caseless) return text.find(lit, pos) != std::string_view::npos;
  // Characters beyond ASCII that the engines fold to an ASCII letter.
  if (lit.find('k') != std::string_view::npos && text.find("\u212A") != std::string_view::npos) return true;
  if (lit.find('s') != std::string_view::npos && text.find("\u017F") != std::string_view::npos) return true;
  if (text.size() - pos < lit.size()) return false;
  const std::size_t last = text.size() - lit.size();
  for (std::size_t i = find_either_case(text, lit[0], pos); i <= last; i = find_either_case(text, lit[0], i + 1)) {
    std::size_t j = 1;
    while (j < lit.size() && ascii::to_lower(text[i + j]) == lit[j]) ++j;
    if (j == lit.size()) return true;
  }
  return false;
}

}  // namespace elvarin::grammar::pattern

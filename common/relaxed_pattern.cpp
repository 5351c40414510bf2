#include "common/relaxed_pattern.h"

#include <cctype>

namespace elvarin::regex {
namespace {

// What a back-reference becomes: it matches some text that its group matched, so any text.
constexpr std::string_view kAnyText = "(?s:.*)";
// What a bracket class becomes when it cannot be copied: it matches one character.
constexpr std::string_view kAnyChar = "(?s:.)";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_alnum(char c) {
  return static_cast<unsigned char>(c) < 0x80 && std::isalnum(static_cast<unsigned char>(c));
}

// The end of a bracket class that opens at `i` (the index after its "]"), or npos.
std::size_t class_end(std::string_view p, std::size_t i) {
  ++i;
  if (i < p.size() && p[i] == '^') ++i;
  if (i < p.size() && p[i] == ']') ++i;
  while (i < p.size()) {
    if (p[i] == '\\') {
      i += 2;
    } else if (p[i] == '[' && i + 1 < p.size() && p[i + 1] == ':') {
      const std::size_t close = p.find(":]", i + 2);
      if (close == std::string_view::npos) return std::string_view::npos;
      i = close + 2;
    } else if (p[i] == ']') {
      return i + 1;
    } else {
      ++i;
    }
  }
  return std::string_view::npos;
}

// The end of the group that opens at `i` (the index after its ")"), or npos.
std::size_t group_end(std::string_view p, std::size_t i) {
  int depth = 0;
  while (i < p.size()) {
    const char c = p[i];
    if (c == '\\') {
      i += 2;
      continue;
    }
    if (c == '[') {
      i = class_end(p, i);
      if (i == std::string_view::npos) return i;
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) return i + 1;
    ++i;
  }
  return std::string_view::npos;
}

// The length of a counted repetition "{n}", "{n,}" or "{n,m}" at `i`, or 0 (a literal brace).
std::size_t braces_length(std::string_view p, std::size_t i) {
  std::size_t j = i + 1;
  const std::size_t digits = j;
  while (j < p.size() && is_digit(p[j])) ++j;
  if (j == digits) return 0;
  if (j < p.size() && p[j] == ',') {
    ++j;
    while (j < p.size() && is_digit(p[j])) ++j;
  }
  return j < p.size() && p[j] == '}' ? j + 1 - i : 0;
}

// The length of the quantifier at `i` without a possessive "+" (a lazy "?" kept), 0 when
// there is none; `possessive` tells whether one follows.
std::size_t quantifier_length(std::string_view p, std::size_t i, bool& possessive) {
  possessive = false;
  if (i >= p.size()) return 0;
  std::size_t n = 0;
  if (p[i] == '*' || p[i] == '+' || p[i] == '?') {
    n = 1;
  } else if (p[i] == '{') {
    n = braces_length(p, i);
  }
  if (n == 0) return 0;
  if (i + n < p.size() && p[i + n] == '+') {
    possessive = true;
  } else if (i + n < p.size() && p[i + n] == '?') {
    ++n;
  }
  return n;
}

// The end of the escape "\\x…", "\\p…" or "\\P…" at `at`: through its braces, or the character
// after the letter (the rest of "\\xE9" is copied as it comes); npos when it is cut short.
std::size_t letter_escape_end(std::string_view p, std::size_t at) {
  if (at + 2 < p.size() && p[at + 2] == '{') {
    const std::size_t close = p.find('}', at + 3);
    return close == std::string_view::npos ? close : close + 1;
  }
  return at + 3 <= p.size() ? at + 3 : std::string_view::npos;
}

// Past the quantifier of an element that was dropped.
std::size_t skip_quantifier(std::string_view p, std::size_t i) {
  bool possessive = false;
  const std::size_t n = quantifier_length(p, i, possessive);
  return i + n + (possessive ? 1 : 0);
}

class Relaxer {
 public:
  explicit Relaxer(std::string_view p) : p_(p) { out_.reserve(p.size()); }

  std::optional<std::string> run() {
    while (i_ < p_.size()) {
      if (!step()) return std::nullopt;
    }
    if (out_.empty()) return std::nullopt;  // it would match everywhere
    return std::move(out_);
  }

 private:
  bool step() {
    const char c = p_[i_];
    if (c == '\\') return escape();
    if (c == '[') return bracket_class();
    if (c == '(') return group();
    bool possessive = false;
    if (const std::size_t n = quantifier_length(p_, i_, possessive)) {
      out_.append(p_.substr(i_, n));
      i_ += n + (possessive ? 1 : 0);
      return true;
    }
    out_.push_back(c);
    ++i_;
    return true;
  }

  bool escape() {
    if (i_ + 1 >= p_.size()) return false;
    const char e = p_[i_ + 1];
    switch (e) {
      case 'G':
      case 'b':
      case 'B':
      case 'K': i_ = skip_quantifier(p_, i_ + 2); return true;
      case 'Z':
        out_.append("(?m:$)");
        i_ += 2;
        return true;
      case 'A':
      case 'z':
      case 'w':
      case 'W':
      case 'd':
      case 'D':
      case 's':
      case 'S':
      case 'n':
      case 't':
      case 'r':
      case 'f':
      case 'a':
        out_.append(p_.substr(i_, 2));
        i_ += 2;
        return true;
      case 'x':
      case 'p':
      case 'P': {
        const std::size_t end = letter_escape_end(p_, i_);
        if (end == std::string_view::npos) return false;
        out_.append(p_.substr(i_, end - i_));
        i_ = end;
        return true;
      }
      case 'g': return back_reference_g();
      case 'k': return back_reference_k();
      default: break;
    }
    if (is_digit(e) && e != '0') {
      i_ += 2;
      while (i_ < p_.size() && is_digit(p_[i_])) ++i_;
      out_.append(kAnyText);
      return true;
    }
    if (is_ascii_alnum(e)) return false;  // \Q, \h, \v, \R, \c, octal…: not written here
    if (static_cast<unsigned char>(e) >= 0x80) {
      ++i_;  // an escaped non-ASCII character is the character itself
      return true;
    }
    out_.append(p_.substr(i_, 2));
    i_ += 2;
    return true;
  }

  // \g{n}, \g{-n}, \g{name}, \gn, \g-n: back-references; \g<…> and \g'…' call a group.
  bool back_reference_g() {
    std::size_t j = i_ + 2;
    if (j < p_.size() && p_[j] == '{') {
      j = p_.find('}', j);
      if (j == std::string_view::npos) return false;
      ++j;
    } else {
      if (j < p_.size() && (p_[j] == '-' || p_[j] == '+')) ++j;
      const std::size_t digits = j;
      while (j < p_.size() && is_digit(p_[j])) ++j;
      if (j == digits) return false;
    }
    out_.append(kAnyText);
    i_ = j;
    return true;
  }

  // \k<name>, \k'name', \k{name}.
  bool back_reference_k() {
    if (i_ + 2 >= p_.size()) return false;
    const char open = p_[i_ + 2];
    const char close = open == '<' ? '>' : open == '{' ? '}' : open == '\'' ? '\'' : '\0';
    if (close == '\0') return false;
    const std::size_t end = p_.find(close, i_ + 3);
    if (end == std::string_view::npos) return false;
    out_.append(kAnyText);
    i_ = end + 1;
    return true;
  }

  bool bracket_class() {
    const std::size_t end = class_end(p_, i_);
    if (end == std::string_view::npos) return false;
    const std::string_view cls = p_.substr(i_, end - i_);
    i_ = end;
    // [^\W…] holds only word characters, [^\S…] only white space.
    if (cls.starts_with("[^\\W")) {
      out_.append("\\w");
      return true;
    }
    if (cls.starts_with("[^\\S")) {
      out_.append("\\s");
      return true;
    }
    std::string copy;
    std::size_t k = 1;
    if (k < cls.size() && cls[k] == '^') ++k;
    if (k < cls.size() && cls[k] == ']') ++k;
    copy.append(cls.substr(0, k));
    bool ok = true;
    while (ok && k + 1 < cls.size()) {
      const char c = cls[k];
      if (c == '[' && cls[k + 1] == ':') {
        ok = false;  // POSIX classes are ASCII for the linear engine
      } else if (c != '\\') {
        copy.push_back(c);
        ++k;
      } else if (const char e = cls[k + 1]; e == 'x' || e == 'p' || e == 'P') {
        const std::size_t escape_end = letter_escape_end(cls, k);
        ok = escape_end != std::string_view::npos;
        if (ok) copy.append(cls.substr(k, escape_end - k));
        k = escape_end;
      } else if (is_ascii_alnum(e) && std::string_view("wdDsntrf").find(e) == std::string_view::npos) {
        ok = false;  // \W, \S, \b, \h…: not written here
      } else if (static_cast<unsigned char>(e) >= 0x80) {
        ++k;  // the character itself
      } else {
        copy.append(cls.substr(k, 2));
        k += 2;
      }
    }
    if (ok) copy.push_back(']');
    out_.append(ok ? std::string_view(copy) : kAnyChar);
    return true;
  }

  bool group() {
    const std::string_view rest = p_.substr(i_);
    if (rest.starts_with("(*")) return false;  // verbs
    if (!rest.starts_with("(?")) {
      out_.push_back('(');
      ++i_;
      return true;
    }
    if (rest.starts_with("(?=") || rest.starts_with("(?!") || rest.starts_with("(?<=") || rest.starts_with("(?<!")) {
      const std::size_t end = group_end(p_, i_);
      if (end == std::string_view::npos) return false;
      i_ = skip_quantifier(p_, end);
      return true;
    }
    if (rest.starts_with("(?#")) {
      const std::size_t end = p_.find(')', i_);
      if (end == std::string_view::npos) return false;
      i_ = end + 1;
      return true;
    }
    if (rest.starts_with("(?P=")) {  // a back-reference by name
      const std::size_t end = p_.find(')', i_);
      if (end == std::string_view::npos) return false;
      out_.append(kAnyText);
      i_ = end + 1;
      return true;
    }
    if (rest.starts_with("(?:") || rest.starts_with("(?>")) return open_plain(3);
    if (rest.starts_with("(?P<") || rest.starts_with("(?<") || rest.starts_with("(?'")) {
      const char close = rest[2] == '\'' ? '\'' : '>';
      const std::size_t end = p_.find(close, i_ + 3);
      if (end == std::string_view::npos) return false;
      out_.append("(?:");
      i_ = end + 1;
      return true;
    }
    return flags();
  }

  bool open_plain(std::size_t length) {
    out_.append("(?:");
    i_ += length;
    return true;
  }

  // "(?flags)" or "(?flags:": i, m, s and U as the linear engine reads them; n and J only
  // change which groups capture or their names.
  bool flags() {
    std::size_t j = i_ + 2;
    std::string kept;
    while (j < p_.size() && p_[j] != ')' && p_[j] != ':') {
      const char f = p_[j];
      if (f == 'i' || f == 'm' || f == 's' || f == 'U' || f == '-') {
        kept.push_back(f);
      } else if (f != 'n' && f != 'J') {
        return false;
      }
      ++j;
    }
    if (j >= p_.size()) return false;
    while (kept.ends_with('-')) kept.pop_back();
    if (p_[j] == ':') {
      out_.append("(?").append(kept).append(":");
    } else if (!kept.empty()) {
      out_.append("(?").append(kept).append(")");
    }
    i_ = j + 1;
    return true;
  }

  std::string_view p_;
  std::size_t i_ = 0;
  std::string out_;
};

}  // namespace

std::optional<std::string> relaxed_pattern(std::string_view pattern) { return Relaxer(pattern).run(); }

}  // namespace elvarin::regex

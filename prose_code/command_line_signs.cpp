#include "prose_code/command_line_signs.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/sorted_spans.h"
#include "common/chars.h"

namespace elvarin::prose_code {

namespace {

constexpr std::size_t kMaxValueBytes = 300;
constexpr std::string_view kEllipsis = "...";

struct Chunk {
  std::size_t start;
  std::size_t end;
  std::string_view text;
};

// The paragraph's words with their offsets.
std::vector<Chunk> chunks_of(const Paragraph& p) {
  std::vector<Chunk> out;
  out.reserve(p.words().size());
  for (std::string_view w : p.words()) out.push_back({p.offset(w), p.offset(w) + w.size(), w});
  return out;
}

bool option_like(std::string_view s) { return s.size() > 1 && s[0] == '-' && (ascii::alnum(s[1]) || s[1] == '-'); }

// FICHIER, RÉPERTOIRE, TYPE=GREFFON: a placeholder in capitals (two letters at least).
bool placeholder(std::string_view s) {
  while (!s.empty() && (s.front() == '[' || s.front() == '(')) s.remove_prefix(1);
  std::size_t letters = 0;
  for (char32_t c : code_points(s)) {
    if (is_lower(c)) return false;
    if (is_upper(c))
      ++letters;
    else if (!is_digit(c) && c != '_' && c != '-' && c != '=')
      return false;
  }
  return letters >= 2;
}

// A synopsis: the paragraph opens with an option, or with a command name followed by an
// option or a bracket (« groff -Tascii … », « renice [-n] … »).
bool synopsis(std::span<const Chunk> chunks) {
  if (chunks.empty()) return false;
  if (option_like(chunks[0].text)) return true;
  const std::string_view first = chunks[0].text;
  const bool command = std::all_of(first.begin(), first.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
  });
  return command && chunks.size() > 1 && (option_like(chunks[1].text) || chunks[1].text.starts_with('['));
}

// A word that opens the prose of a description: a capital, then a lower-case letter.
bool prose_start(std::string_view s) {
  const std::u32string cps = code_points(s.substr(0, std::min<std::size_t>(s.size(), 8)));
  return cps.size() > 1 && is_upper(cps[0]) && is_lower(cps[1]);
}

class Signs {
 public:
  explicit Signs(const Paragraph& p) : paragraph_(p), p_(p.text()), found_(p.found()) {}

  std::vector<CodeSpan> run() {
    const std::vector<Chunk> chunks = chunks_of(paragraph_);
    bool in_synopsis = synopsis(chunks);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
      const Chunk& c = chunks[i];
      const Chunk* before = i > 0 ? &chunks[i - 1] : nullptr;
      const Chunk* after = i + 1 < chunks.size() ? &chunks[i + 1] : nullptr;
      in_synopsis = in_synopsis && !prose_start(c.text);
      if (coded(c)) {
        if (option_like(c.text) && after) add_value(*after);
        continue;
      }
      add_ellipsis(c, before, in_synopsis);
      if ((c.text == "-" || c.text == "--") && before && after && coded(*before) && coded(*after))
        add({c.start, c.end, CodeKind::Pattern});
      if ((c.text.starts_with("-?") || c.text.starts_with("-!")) && (c.text.size() == 2 || c.text.substr(2) == ",") &&
          after && option_like(after->text))
        add({c.start, c.start + 2, CodeKind::Option});
    }
    std::sort(out_.begin(), out_.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
    return out_;
  }

 private:
  // The spans found before by binary search: a paragraph may hold thousands of them.
  bool overlaps(std::size_t start, std::size_t end) const {
    return found_.overlaps(start, end) ||
           std::any_of(out_.begin(), out_.end(), [&](const CodeSpan& s) { return s.start < end && start < s.end; });
  }
  bool coded(const Chunk& c) const { return overlaps(c.start, c.end) || placeholder(c.text); }
  void add(CodeSpan s) {
    if (!overlaps(s.start, s.end)) out_.push_back(s);
  }

  // « ... » glued to a bracket or a placeholder, or standing after code, or anywhere in the
  // synopsis part of a paragraph.
  void add_ellipsis(const Chunk& c, const Chunk* before, bool in_synopsis) {
    std::string_view s = c.text;
    while (!s.empty() && (s.back() == ']' || s.back() == ',')) s.remove_suffix(1);
    if (!s.ends_with(kEllipsis)) return;
    const std::string_view head = s.substr(0, s.size() - kEllipsis.size());
    const bool alone = head.empty() || head == "[";
    const bool glued = !alone && (head.back() == ']' || placeholder(head));
    if (!(in_synopsis || glued || (alone && before && coded(*before)))) return;
    const std::size_t dots = c.start + head.size();
    add({dots, dots + kEllipsis.size(), CodeKind::Pattern});
  }

  // A string in straight quotes right after an option is its value when it holds no space or
  // holds a code sign (« --convert-to "html:XHTML Writer File:UTF8" »).
  void add_value(const Chunk& next) {
    if (!next.text.starts_with('"')) return;
    const std::size_t close = p_.find('"', next.start + 1);
    if (close == std::string_view::npos || close - next.start > kMaxValueBytes) return;
    const std::string_view inner = p_.substr(next.start + 1, close - next.start - 1);
    if (inner.empty() || inner.find('\n') != std::string_view::npos) return;
    if (inner.find(' ') == std::string_view::npos || inner.find_first_of(":=;/*\\$%,") != std::string_view::npos)
      add({next.start, close + 1, CodeKind::Quoted});
  }

  const Paragraph& paragraph_;
  std::string_view p_;
  sorted_spans::AnyOrder found_;
  std::vector<CodeSpan> out_;
};

}  // namespace

std::vector<CodeSpan> command_line_signs(const Paragraph& paragraph) { return Signs(paragraph).run(); }

}  // namespace elvarin::prose_code

#include "prose_code/listed_signs.h"

#include <algorithm>
#include <array>

#include "common/ascii.h"
#include "common/case_map.h"
#include "common/chars.h"

namespace elvarin::prose_code {

namespace {

// A list of signs holds at least this many signs followed by a comma.
constexpr std::size_t kMinListedSigns = 3;

constexpr std::string_view kSigns = "|&;<>(){}[]/:?*\"'.,+-=~^%#@!\\`$";

bool sign(char c) { return kSigns.find(c) != std::string_view::npos; }
// « &, »: one sign and the comma of the list.
bool listed(std::string_view c) { return c.size() == 2 && sign(c[0]) && c[1] == ','; }
// « } », « }. »: the last sign of the list, or one sign alone.
bool lone_sign(std::string_view c) {
  return (c.size() == 1 && sign(c[0])) || (c.size() == 2 && sign(c[0]) && c[1] == '.');
}

bool starts_lower(std::string_view s) {
  const auto first = first_char(s);
  return first && is_lower(*first);
}

// « .. » standing as a word: the paragraph speaks of the directory entries.
bool names_parent(std::string_view c) { return c == ".." || c == "..," || c == "..)"; }

// Words that name the sign after them when a determiner comes before (« le point . »).
constexpr std::array<std::string_view, 3> kSignNames = {"point", "caractère", "signe"};
constexpr std::array<std::string_view, 2> kDeterminers = {"le", "un"};
// Words after which a dot is the name of a command or of a directory entry.
constexpr std::array<std::string_view, 4> kDotObjectWords = {"par", "interne", "internes", "élément"};

class Reader {
 public:
  explicit Reader(const Paragraph& p) : p_(p.text()), chunks_(p.words()) {}

  std::vector<CodeSpan> run() {
    add_lists();
    const bool parent = std::any_of(chunks_.begin(), chunks_.end(), names_parent);
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
      if (chunks_[i] == "." && named_dot(i, parent)) add(i, 1);
      if (chunks_[i].size() == 1 && sign(chunks_[i][0]) && coordinated(i)) add(i, 1);
    }
    std::sort(out_.begin(), out_.end(), [](const CodeSpan& a, const CodeSpan& b) { return a.start < b.start; });
    return out_;
  }

 private:
  std::string_view at(std::size_t i) const { return i < chunks_.size() ? chunks_[i] : std::string_view(); }
  void add(std::size_t i, std::size_t bytes) {
    const auto start = static_cast<std::size_t>(chunks_[i].data() - p_.data());
    out_.push_back({start, start + bytes, CodeKind::Key});
  }

  // Runs of « S, » chunks, with a lone sign that ends them.
  void add_lists() {
    for (std::size_t i = 0; i < chunks_.size();) {
      std::size_t j = i;
      while (j < chunks_.size() && listed(chunks_[j])) ++j;
      if (j - i >= kMinListedSigns) {
        if (j < chunks_.size() && lone_sign(chunks_[j])) ++j;
        for (std::size_t k = i; k < j; ++k) add(k, 1);
      }
      i = std::max(j, i + 1);
    }
  }

  // A lone dot before a lower-case word names a command or a directory: in a paragraph that
  // names « .. » too, after a comma (« si l’option est activée, . hérite »), after a word that
  // takes it as object and before « ou » or « et »
  // (« exécuté par . ou source »), or after « le point ». Before a capital it ends a sentence
  // whose last word is missing, and so may it before any other word (« définie par . calcule »).
  bool named_dot(std::size_t i, bool parent) const {
    if (!starts_lower(at(i + 1))) return false;
    if (parent || (i >= 1 && at(i - 1).ends_with(','))) return true;
    if (i >= 1 && ascii::one_of(kDotObjectWords, case_map::lower(at(i - 1))) &&
        (at(i + 1) == "ou" || at(i + 1) == "et"))
      return true;
    return i >= 2 && ascii::one_of(kSignNames, case_map::lower(at(i - 1))) &&
           ascii::one_of(kDeterminers, case_map::lower(at(i - 2)));
  }

  // « Un { ou un , »: a sign after a determiner, « ou » or « et », and a sign named the same way.
  bool coordinated(std::size_t i) const {
    if (i < 4) return false;
    const std::string_view link = at(i - 2);
    const std::string_view other = at(i - 3);
    return ascii::one_of(kDeterminers, case_map::lower(at(i - 1))) && (link == "ou" || link == "et") &&
           other.size() == 1 && sign(other[0]) && ascii::one_of(kDeterminers, case_map::lower(at(i - 4)));
  }

  std::string_view p_;
  std::span<const std::string_view> chunks_;
  std::vector<CodeSpan> out_;
};

// Whether a sign stands alone or before a comma somewhere, after a space or at the start: most
// paragraphs have none, and need no reading.
bool has_lone_sign(std::string_view p) {
  // ASCII white space, and the last byte of a no-break space (U+00A0, U+202F) before a sign;
  // white space, a comma, a dot or the first byte of a no-break space after it.
  constexpr std::string_view kBefore = " \t\n\r\xA0\xAF";
  constexpr std::string_view kAfter = " \t\n\r,.\xC2\xE2";
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (!sign(p[i]) || (i > 0 && kBefore.find(p[i - 1]) == std::string_view::npos)) continue;
    if (i + 1 == p.size() || kAfter.find(p[i + 1]) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

std::vector<CodeSpan> listed_signs(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  if (!has_lone_sign(p)) return {};
  return Reader(paragraph).run();
}

}  // namespace elvarin::prose_code

#include "prose_code/quoted_names.h"

#include "common/ascii.h"

#include <algorithm>

namespace elvarin::prose_code {

namespace {

// A keyword or code of four letters is no acronym (« GPL », « UDP »).
constexpr std::ptrdiff_t kMinKeywordLetters = 4;

// « DESC », « NULL », « HTML... »: capitals, maybe a hyphen or dots.
bool in_capitals(std::string_view w, std::ptrdiff_t min_letters) {
  const auto letters = std::count_if(w.begin(), w.end(), ascii::upper);
  return letters >= min_letters &&
         std::all_of(w.begin(), w.end(), [](char c) { return ascii::upper(c) || c == '-' || c == '.'; });
}

// « Donut », « Margin-Top », « Dim. »: a capital opens each part between hyphens, lower-case
// letters follow, a dot may end it (« LibreOffice » is no such word).
bool capitalised(std::string_view w) {
  if (w.ends_with('.')) w.remove_suffix(1);
  bool open = true;
  std::size_t lower = 0;
  for (const char c : w) {
    if (c == '-') {
      if (open) return false;
      open = true;
    } else if (open) {
      if (!ascii::upper(c)) return false;
      open = false;
    } else if (ascii::lower(c)) {
      ++lower;
    } else {
      return false;
    }
  }
  return !open && lower > 0;
}

}  // namespace

bool foreign_code_name(std::string_view inner, const KnownWord& known) {
  if (inner.empty()) return false;
  const bool several = inner.find(' ') != std::string_view::npos;
  for (std::size_t pos = 0; pos <= inner.size();) {
    const std::size_t end = std::min(inner.find(' ', pos), inner.size());
    const std::string_view w = inner.substr(pos, end - pos);
    // Words of a title or a message go on in lower case; only keywords come several at once.
    const bool shape = in_capitals(w, kMinKeywordLetters) || (!several && capitalised(w));
    if (w.empty() || !shape || known(w)) return false;
    pos = end + 1;
  }
  return true;
}

bool short_acronym(std::string_view inner) {
  return inner.size() <= 3 && in_capitals(inner, 2) && inner.find_first_of("-.") == std::string_view::npos;
}

}  // namespace elvarin::prose_code

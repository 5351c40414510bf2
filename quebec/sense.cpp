/*
 * Derives the register class, region label and suggestions of a sense from the strings read out of
 * the table. Each result is computed afresh from the fields on every call, and nothing is stored
 * back. Written regions and equivalents come first; place codes and the gloss stand in only when
 * those lists are empty.
 */
#include "quebec/sense.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "common/case_map.h"
#include "common/white_space.h"
#include "quebec/chars.h"
#include "quebec/text.h"

namespace elvarin::quebec {
namespace {

// A gloss longer than this is a definition, not a list of alternatives.
constexpr std::size_t kMaxGlossSuggestionBytes = 60;
constexpr std::size_t kMaxWordsPerGlossPiece = 3;

// Codes are compared byte for byte, so case and accents count: "Familier" does not match
// "familier".
bool has_any(const std::vector<std::string>& codes, std::initializer_list<std::string_view> wanted) {
  return std::ranges::any_of(
      codes, [&](const std::string& c) { return std::ranges::find(wanted, std::string_view(c)) != wanted.end(); });
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kPlaceLabels{{
    {"quebec", "Québec"},
    {"canada", "Canada"},
    {"amerique-du-nord", "Amérique du Nord"},
    {"acadie", "Acadie"},
    {"louisiane", "Louisiane"},
}};

std::string join(const std::vector<std::string_view>& parts) {
  std::string out;
  for (std::string_view p : parts) {
    if (!out.empty()) out.append(", ");
    out.append(p);
  }
  return out;
}

// One alternative read from a gloss: one to three words of letters, spaces, apostrophes and
// hyphens.
bool is_short_alternative(std::string_view piece) {
  // A word runs up to the next space, so "week-end" and "d'amour" count as one word each.
  std::size_t words = 0;
  bool in_word = false;
  for (std::size_t pos = 0; pos < piece.size();) {
    const auto d = chars::at(piece, pos);
    pos += d.len;
    if (chars::is_space(d.cp)) {
      in_word = false;
      continue;
    }
    if (!chars::is_alphabetic(d.cp) && d.cp != U'\'' && d.cp != U'\u2019' && d.cp != U'-') return false;
    if (!in_word) ++words;
    in_word = true;
  }
  return words >= 1 && words <= kMaxWordsPerGlossPiece;
}

std::vector<std::string> alternatives_from_gloss(std::string_view gloss) {
  std::string_view text = trim_white_space(gloss);
  while (!text.empty() && text.back() == '.') text.remove_suffix(1);
  // Dropping the final points can bare a space, as in "Auto .", hence the second trim.
  text = trim_white_space(text);
  if (text.empty() || text.size() > kMaxGlossSuggestionBytes) return {};
  std::vector<std::string> out;
  for (;;) {
    const std::size_t comma = text.find(',');
    const std::string_view piece = trim_white_space(text.substr(0, comma));
    // One unfit piece discards the whole list: "Auto, 4 roues" gives nothing, and so does "Auto,"
    // because its empty last piece has no word.
    if (!is_short_alternative(piece)) return {};
    out.push_back(case_map::lower_first(piece));
    if (comma == std::string_view::npos) return out;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

std::string_view register_name(QcRegister r) {
  switch (r) {
    case QcRegister::QuebecStandard: return "QuebecStandard";
    case QcRegister::Regional: return "Regional";
    case QcRegister::Dated: return "Dated";
    case QcRegister::Familiar: return "Familiar";
    case QcRegister::Slang: return "Slang";
    case QcRegister::Anglicism: return "Anglicism";
  }
  return "Regional";
}

QcRegister QcSense::register_class() const {
  // Tested first, since an anglicism may carry other codes: with "argot" it becomes Familiar,
  // while with "vulgaire", which is not in the inner list, it stays Anglicism.
  if (has_any(registers, {"anglicisme"})) {
    return has_any(registers, {"familier", "populaire", "argot"}) ? QcRegister::Familiar : QcRegister::Anglicism;
  }
  if (has_any(registers, {"populaire", "argot", "vulgaire", "juron", "injurieux"})) return QcRegister::Slang;
  // Tested before the dated codes, so "vieilli" with "familier" gives Familiar.
  if (has_any(registers, {"familier"})) return QcRegister::Familiar;
  if (has_any(registers, {"vieilli", "désuet", "archaïque"})) return QcRegister::Dated;
  if (quebec_marked()) return QcRegister::QuebecStandard;
  return QcRegister::Regional;
}

bool QcSense::quebec_marked() const { return has_any(registers, {"quebec", "canada", "amerique-du-nord"}); }

std::string QcSense::region_label() const {
  std::vector<std::string_view> parts;
  if (!regions.empty()) {
    parts.assign(regions.begin(), regions.end());
    return join(parts);
  }
  // "familier", "canada", "louisiane" give "Canada, Louisiane": the order is that of the codes,
  // and a code without a label is passed over.
  for (const std::string& code : registers) {
    const auto* hit =
        std::ranges::find(kPlaceLabels, std::string_view(code), &std::pair<std::string_view, std::string_view>::first);
    if (hit != kPlaceLabels.end()) parts.push_back(hit->second);
  }
  return join(parts);
}

std::vector<std::string> QcSense::suggestions() const {
  if (!international_equivalents.empty()) return international_equivalents;
  return alternatives_from_gloss(gloss);
}

}  // namespace elvarin::quebec

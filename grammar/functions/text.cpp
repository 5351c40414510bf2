/*
 * Text helpers that build new strings or compare bytes, with no state kept between calls. Case
 * conversion is left to case_map and replacement to pyfn.
 */
#include "grammar/functions/text.h"

#include <array>
#include <utility>

#include "common/case_map.h"
#include "grammar/pyfn.h"
#include "common/pystr.h"

namespace elvarin::grammar::functions {

std::string re_sub(const Pat& pattern, std::string_view tmpl, std::string_view text) {
  std::string out;
  // Byte offset just past the last match; with "b" replaced by "X", "abcb" is built as "a", "X",
  // "c", "X".
  std::size_t copied = 0;
  for (const Caps& m : pattern.find_iter(text)) {
    out.append(text.substr(copied, m.start() - copied));
    out.append(m.expand(tmpl));
    copied = m.end();
  }
  out.append(text.substr(copied));
  return out;
}

std::string lower(std::string_view text) { return case_map::lower(text); }

std::string upper(std::string_view text) { return case_map::upper(text); }

std::string undo_ligature(std::string_view text) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kLigatures = {{
      {"\uFB00", "ff"},
      {"\uFB01", "fi"},
      {"\uFB02", "fl"},
      {"\uFB03", "ffi"},
      {"\uFB04", "ffl"},
      {"\uFB05", "ft"},
      {"\uFB06", "st"},
  }};
  for (const auto& [ligature, letters] : kLigatures)
    if (text == ligature) return std::string(letters);
  return "_";
}

std::string normalize_inclusive_writing(std::string_view text) {
  // Byte replacements: each separator is a whole UTF-8 sequence, so no other character
  // can hold it.
  static constexpr std::string_view kSeparators[] = {"(", ")", ".", "/", "\u2013", "\u2014", "\u2022"};
  std::string out(text);
  for (const std::string_view separator : kSeparators) out = pyfn::py_replace(out, separator, "\u00B7");
  // Runs after the separators are unified, since it looks for the middle dot: "premièr.e" becomes
  // "premièr·e", then "premier·e".
  return pyfn::py_replace(pyfn::py_replace(out, "èr\u00B7", "er\u00B7"), "ÈR\u00B7", "ER\u00B7");
}

// The bars stop partial matches: "d" is sought as "|d|", which "|de|du|" does not contain. A word
// holding a bar itself, such as "de|du", would match across two entries.
bool in_bar_list(std::string_view list, std::string_view word) {
  std::string framed;
  framed.reserve(word.size() + 2);
  framed.append("|").append(word).append("|");
  return list.find(framed) != std::string_view::npos;
}

}  // namespace elvarin::grammar::functions

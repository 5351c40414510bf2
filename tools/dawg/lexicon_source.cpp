/*
 * Turns lexicon text into entries, stopping at the first line that breaks a rule and reporting it
 * with the file name and line number. read_lexicon cuts the text into lines and turns away blank
 * and repeated ones; parse_entry then checks the fields in a fixed order and derives the stem code
 * through suffix_code. That code is applied back to the form before the entry is accepted, so an
 * accepted entry's code does rebuild its lemma.
 */
#include "tools/dawg/lexicon_source.h"

#include <fmt/format.h>

#include <unordered_map>

#include "common/utf8.h"
#include "spell/str_transform.h"

namespace elvarin::tools::dawg {
namespace {

constexpr std::string_view kCodes = "*CMRAX";

// The four fields of a line, or the French reason it has another shape.
std::expected<std::vector<std::string_view>, std::string> fields_of(std::string_view line) {
  std::vector<std::string_view> f;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    // A length of npos makes substr take the rest of the line, so the last field needs no tab
    // after it. Adjacent tabs give an empty field, which parse_entry judges by position.
    f.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (f.size() != 4) return std::unexpected(fmt::format("{} champ(s) au lieu de 4", f.size()));
  return f;
}

// Why this line cannot be encoded, or nothing. Fills the entry's fields on success.
std::optional<std::string> parse_entry(std::string_view line, LexiconEntry& e) {
  // Tested before the fields are split; otherwise the carriage return would end up in the code
  // field and be reported as a bad sub-dictionary code.
  if (!line.empty() && line.back() == '\r') return "fin de ligne CRLF (LF attendu)";
  // Has to come before suffix_code, which decodes form and lemma with decode_valid and does no
  // checking of its own.
  if (!utf8::is_valid(line)) return "UTF-8 invalide";
  const auto f = fields_of(line);
  if (!f) return f.error();
  const std::string_view form = (*f)[0], lemma = (*f)[1], tags = (*f)[2], code = (*f)[3];
  if (form.empty()) return "forme vide";
  if (lemma.empty()) return "lemme vide";
  if (tags.empty() || tags.front() != ':' || tags.find('/') != std::string_view::npos)
    return fmt::format("étiquettes « {} » : elles commencent par « : » et n’ont pas de « / »", tags);
  if (code.size() != 1 || kCodes.find(code.front()) == std::string_view::npos)
    return fmt::format("code de sous-dictionnaire « {} » : un de * C M R A X attendu", code);
  if (spell::str_transform::spelling_normalization(form) != form)
    return fmt::format("forme « {} » non normalisée (NFC, apostrophe ’, sans ligature) : introuvable", form);
  e.stem_code = suffix_code(form, lemma);
  if (e.stem_code.empty() || spell::str_transform::change_word_with_suffix_code(form, e.stem_code) != lemma)
    return fmt::format("lemme « {} » impossible à coder depuis « {} »", lemma, form);
  e.form = form;
  e.lemma = lemma;
  e.tag_text = fmt::format("{}/{}", tags, code);
  e.code = code.front();
  return std::nullopt;
}

}  // namespace

std::string suffix_code(std::string_view form, std::string_view lemma) {
  // Longest common prefix, in whole characters.
  std::size_t common = 0, chars = 0;
  // Compares code points rather than bytes, so the cut never falls inside a multi-byte character.
  // For "chevaux" and "cheval" the common part is "cheva", 5 characters; 7 − 5 = 2 are cut and "l"
  // is appended, giving "2l".
  while (common < form.size() && common < lemma.size()) {
    const auto a = utf8::decode_valid(form, common);
    const auto b = utf8::decode_valid(lemma, common);
    if (a.cp != b.cp) break;
    common += a.len;
    ++chars;
  }
  const std::size_t cut = utf8::count_chars(form) - chars;
  // The count is one character, not decimal digits: a cut of 10 gives code point 58, so
  // "abcdefghijkl" to "abX" is ":X".
  const char32_t lead = static_cast<char32_t>(48 + cut);
  if ((lead >= 0xD800 && lead <= 0xDFFF) || lead > 0x10FFFF) return {};
  std::string code = utf8::encode(lead);
  code.append(lemma.substr(common));
  return code;
}

std::expected<std::vector<LexiconEntry>, std::string> read_lexicon(std::string_view text, std::string_view file_name) {
  std::vector<LexiconEntry> entries;
  // The keys are views into text, which outlives the map, so no line is copied.
  std::unordered_map<std::string_view, std::size_t> seen;  // line text → line number
  std::size_t number = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t nl = text.find('\n', start);
    const std::string_view line = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    start = nl == std::string_view::npos ? text.size() : nl + 1;
    ++number;
    auto refuse = [&](std::string_view why) {
      return std::unexpected(fmt::format("{}:{}: {}", file_name, number, why));
    };
    // Skipped before the duplicate test, so comment lines may repeat, yet they still count in the
    // line numbers.
    if (line.starts_with('#')) continue;
    if (line.empty()) return refuse("ligne vide");
    // Only a whole line counts as a repeat; a form may return with another lemma, tags or code.
    if (const auto [it, fresh] = seen.emplace(line, number); !fresh)
      return refuse(fmt::format("ligne en double (déjà ligne {})", it->second));
    LexiconEntry e;
    e.line = number;
    if (auto why = parse_entry(line, e)) return refuse(*why);
    entries.push_back(std::move(e));
  }
  return entries;
}

}  // namespace elvarin::tools::dawg

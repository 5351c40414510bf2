#include "prose_code/output_tables.h"

#include <algorithm>

#include "common/ascii.h"
#include "common/chars.h"

namespace elvarin::prose_code {

namespace {

// A paragraph is a table row when it holds this many number cells, and this many times more of
// them than words of prose; a run of number cells inside prose is a table from this length.
constexpr std::size_t kMinTableNumbers = 4;
constexpr std::size_t kNumbersPerWord = 3;
constexpr std::size_t kMinNumberRun = 6;

bool hex_capital(char c) { return c >= 'A' && c <= 'F'; }
bool hex_lower(char c) { return c >= 'a' && c <= 'f'; }

// 704, -1, 1200k, 4K..., 8K-, 6.2%, 4.002804, 0xe2, 2C, 9C23A020: a number of a table cell,
// with a sign, a unit letter or a percent, the ellipsis or dash of a range, or in hexadecimal.
bool number_cell(std::string_view s) {
  if (s.ends_with("..."))
    s.remove_suffix(3);
  else if (s.size() > 1 && s.back() == '-')
    s.remove_suffix(1);
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
  if (s.starts_with("0x")) {
    s.remove_prefix(2);
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return ascii::digit(c) || hex_lower(c); });
  }
  if (!s.empty() && std::string_view("kKMGo%").find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return std::any_of(s.begin(), s.end(), ascii::digit) && s.back() != '.' &&
         std::all_of(s.begin(), s.end(), [](char c) { return ascii::digit(c) || hex_capital(c) || c == '.'; });
}

std::size_t letters_in(std::string_view s) {
  const std::u32string cps = code_points(s);
  return static_cast<std::size_t>(std::count_if(cps.begin(), cps.end(), [](char32_t c) { return is_alphabetic(c); }));
}

// A word of prose: two letters or more, one of them in lower case (the names of characters of a
// character table are written in capitals: « ESPACE INSÉCABLE »).
bool prose_word(std::string_view s) {
  if (number_cell(s) || letters_in(s) < 2) return false;
  const std::u32string cps = code_points(s);
  return std::any_of(cps.begin(), cps.end(), [](char32_t c) { return is_lower(c); });
}

// The chunk without the punctuation of a sentence at its end (« 704, » is a number cell too).
std::string_view without_closers(std::string_view s) {
  while (s.size() > 1 && std::string_view(",;:)").find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s;
}

// A cell of a table row: a number, a sign, a lone letter, or more signs than letters
// (« ....@..u.#. » of a memory dump).
bool table_cell(std::string_view s) {
  if (number_cell(without_closers(s))) return true;
  const std::size_t letters = letters_in(s);
  return letters <= 1 || code_points(s).size() > 2 * letters;
}

}  // namespace

std::vector<CodeSpan> output_table_cells(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  // Most paragraphs hold fewer digits than a table row has numbers: nothing to split.
  if (static_cast<std::size_t>(std::count_if(p.begin(), p.end(), ascii::digit)) < kMinTableNumbers) return {};
  const std::span<const std::string_view> chunks = paragraph.words();
  const auto start_of = [&](std::string_view c) { return static_cast<std::size_t>(c.data() - p.data()); };
  const auto numbers = static_cast<std::size_t>(
      std::count_if(chunks.begin(), chunks.end(), [](std::string_view c) { return number_cell(without_closers(c)); }));
  // Words are counted only in a p with numbers enough (most have none).
  const auto words = numbers < kMinTableNumbers
                         ? 0
                         : static_cast<std::size_t>(std::count_if(chunks.begin(), chunks.end(), prose_word));
  std::vector<CodeSpan> out;
  if (numbers >= kMinTableNumbers && numbers >= kNumbersPerWord * words) {
    for (std::string_view c : chunks)
      if (table_cell(c)) out.push_back({start_of(c), start_of(c) + c.size(), CodeKind::Identifier});
    return out;
  }
  // Runs of bare numbers, without the commas of a French enumeration (« 512, 1024, 2048 »).
  for (std::size_t i = 0; i < chunks.size();) {
    std::size_t j = i;
    while (j < chunks.size() && number_cell(chunks[j])) ++j;
    if (j - i >= kMinNumberRun)
      for (std::size_t k = i; k < j; ++k)
        out.push_back({start_of(chunks[k]), start_of(chunks[k]) + chunks[k].size(), CodeKind::Identifier});
    i = std::max(j, i + 1);
  }
  return out;
}

}  // namespace elvarin::prose_code

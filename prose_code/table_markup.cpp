#include "prose_code/table_markup.h"

#include <algorithm>
#include <array>
#include <optional>

namespace elvarin::prose_code {

namespace {

// Global options of a table, before the « ; » that ends them.
constexpr auto kOptions =
    std::to_array<std::string_view>({"allbox", "box", "center", "centre", "doublebox", "expand", "nospaces"});
// A column format is short: a key letter, then modifiers, widths, spacings.
constexpr std::size_t kMaxFormatBytes = 8;
constexpr std::size_t kMinFormats = 2;

// What may follow the key letter: fonts, widths, spacings, equal widths, rules.
constexpr std::string_view kModifiers = "bBiIfFwWxXeEtTzZuUdD0123456789()|";

// « l », « lb2 », « lB », « c », « s », « ____ »: one column's format.
bool column_format(std::string_view c) {
  if (c.empty() || c.size() > kMaxFormatBytes) return false;
  if (std::all_of(c.begin(), c.end(), [](char m) { return m == '_' || m == '='; })) return true;
  if (std::string_view("lcrnsaLCRNSA^|").find(c[0]) == std::string_view::npos) return false;
  return std::all_of(c.begin() + 1, c.end(),
                     [](char m) { return std::string_view(kModifiers).find(m) != std::string_view::npos; });
}

// « tab(:) », « allbox », with or without the « ; » that ends the options.
bool option(std::string_view c) {
  if (c.ends_with(';')) c.remove_suffix(1);
  return (c.size() == 6 && c.starts_with("tab(") && c.back() == ')') ||
         std::find(kOptions.begin(), kOptions.end(), c) != kOptions.end();
}

class Reader {
 public:
  explicit Reader(const Paragraph& p) : p_(p.text()), chunks_(p.words()) {}

  std::vector<CodeSpan> run() {
    const std::optional<std::size_t> cells = format_end();
    if (!cells) return {};
    out_.push_back({offset(0), offset(*cells - 1) + chunks_[*cells - 1].size(), CodeKind::Markup});
    for (std::size_t i = *cells; i < chunks_.size(); ++i) read_cell(i);
    return out_;
  }

 private:
  std::size_t offset(std::size_t i) const { return static_cast<std::size_t>(chunks_[i].data() - p_.data()); }
  void add_bytes(std::size_t i, std::size_t from, std::size_t n, CodeKind kind) {
    out_.push_back({offset(i) + from, offset(i) + from + n, kind});
  }

  // The index of the first chunk after the format (« c s s lb2 l2 l. »), with the options
  // before it (« tab(:); »); nothing when the paragraph does not open with one.
  std::optional<std::size_t> format_end() {
    std::size_t i = 0;
    while (i < chunks_.size() && option(chunks_[i])) {
      if (chunks_[i].starts_with("tab(")) separator_ = chunks_[i][4];
      if (chunks_[i++].ends_with(';')) break;
    }
    const std::size_t first = i;
    for (; i < chunks_.size(); ++i) {
      std::string_view c = chunks_[i];
      const bool last = c.size() > 1 && c.back() == '.';
      if (last) c.remove_suffix(1);
      if (!column_format(c)) return std::nullopt;
      if (last) return i + 1 - first >= kMinFormats ? std::optional<std::size_t>(i + 1) : std::nullopt;
    }
    return std::nullopt;
  }

  // The marks inside a cell chunk: the separator, « T{ » and « T} », a lone « - ».
  void read_cell(std::size_t i) {
    const std::string_view c = chunks_[i];
    if (c == "-") {
      add_bytes(i, 0, 1, CodeKind::Key);
      return;
    }
    for (std::size_t k = 0; k < c.size(); ++k) {
      if (separator_ && c[k] == *separator_) add_bytes(i, k, 1, CodeKind::Markup);
      if (k + 1 < c.size() && c[k] == 'T' && (c[k + 1] == '{' || c[k + 1] == '}')) add_bytes(i, k, 2, CodeKind::Markup);
    }
  }

  std::string_view p_;
  std::span<const std::string_view> chunks_;
  std::optional<char> separator_;
  std::vector<CodeSpan> out_;
};

}  // namespace

std::vector<CodeSpan> table_markup(const Paragraph& paragraph) {
  const std::string_view p = paragraph.text();
  // Most paragraphs open with a word longer than a format or an option: no need to split them.
  const std::size_t first_space = p.find(' ');
  if (first_space == std::string_view::npos || first_space > kMaxFormatBytes ||
      !(column_format(p.substr(0, first_space)) || option(p.substr(0, first_space))))
    return {};
  return Reader(paragraph).run();
}

}  // namespace elvarin::prose_code

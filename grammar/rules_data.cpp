#include "grammar/rules_data.h"

#include <algorithm>

#include "common/utf8.h"

namespace elvarin::grammar::rules_data {
namespace {

// Reads values in image order. The first error sticks: every later read returns an empty
// value at once, and sequence loops stop, so decoding ends quickly with that error.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : pos_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  bool ok() const { return !error_; }
  std::optional<DecodeError> error() const { return error_; }
  std::size_t remaining() const { return static_cast<std::size_t>(end_ - pos_); }

  std::uint64_t u64() { return varint(10, 1); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(varint(5, 15)); }
  std::int64_t i64() {
    const std::uint64_t n = u64();
    return static_cast<std::int64_t>(n >> 1) ^ -static_cast<std::int64_t>(n & 1);
  }
  std::int32_t i32() {
    const std::uint32_t n = u32();
    return static_cast<std::int32_t>(n >> 1) ^ -static_cast<std::int32_t>(n & 1);
  }
  bool boolean() { return flag(DecodeError::BadBool); }
  // The tag byte of an optional value: whether the value follows.
  bool present() { return flag(DecodeError::BadOptionalTag); }

  std::string text() {
    const std::uint64_t len = u64();
    if (!ok()) return {};
    if (len > remaining()) {
      fail(DecodeError::UnexpectedEnd);
      return {};
    }
    std::string s(reinterpret_cast<const char*>(pos_), static_cast<std::size_t>(len));
    pos_ += len;
    if (!utf8::is_valid(s)) {
      fail(DecodeError::BadUtf8);
      return {};
    }
    return s;
  }

  void fail(DecodeError e) {
    if (!error_) error_ = e;
    pos_ = end_;
  }

 private:
  // At most max_bytes bytes; the last one may hold at most last_max.
  std::uint64_t varint(int max_bytes, std::uint8_t last_max) {
    std::uint64_t value = 0;
    for (int i = 0; i < max_bytes; ++i) {
      if (pos_ == end_) {
        fail(DecodeError::UnexpectedEnd);
        return 0;
      }
      const std::uint8_t b = *pos_++;
      if (i == max_bytes - 1 && b > last_max) {
        fail(DecodeError::BadVarint);
        return 0;
      }
      value |= static_cast<std::uint64_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) return value;
    }
    return value;  // not reached: the last byte has no continuation bit
  }

  bool flag(DecodeError bad) {
    if (pos_ == end_) {
      fail(DecodeError::UnexpectedEnd);
      return false;
    }
    const std::uint8_t b = *pos_++;
    if (b > 1) fail(bad);
    return b == 1;
  }

  const std::uint8_t* pos_;
  const std::uint8_t* end_;
  std::optional<DecodeError> error_;
};

// A sequence: its count, then the elements. A count is never trusted for preallocation
// beyond the bytes left (every element takes at least one byte), nor beyond a few
// thousand elements, so that a corrupt count cannot reserve much memory.
template <class F>
auto sequence(Reader& r, F&& read_one) {
  using T = decltype(read_one());
  constexpr std::uint64_t kMaxReserve = 4096;
  std::vector<T> out;
  const std::uint64_t n = r.u64();
  out.reserve(static_cast<std::size_t>(std::min({n, std::uint64_t{r.remaining()}, kMaxReserve})));
  for (std::uint64_t i = 0; i < n && r.ok(); ++i) out.push_back(read_one());
  return out;
}

std::vector<std::string> texts(Reader& r) {
  return sequence(r, [&] { return r.text(); });
}

std::optional<std::string> optional_text(Reader& r) {
  if (!r.present()) return std::nullopt;
  return r.text();
}

RegexActionData regex_action(Reader& r) {
  RegexActionData a;
  a.cond = r.text();
  a.kind = r.text();
  a.what = r.text();
  a.group = r.i64();
  a.message = r.text();
  a.url = r.text();
  return a;
}

RegexRuleData regex_rule(Reader& r) {
  RegexRuleData rule;
  rule.pattern = r.text();
  rule.case_insensitive = r.boolean();
  rule.line_id = r.text();
  rule.rule_id = r.text();
  rule.priority = r.i32();
  rule.actions = sequence(r, [&] { return regex_action(r); });
  return rule;
}

GraphRef graph_ref(Reader& r) {
  std::string name = r.text();
  return {std::move(name), r.text()};
}

GroupData group(Reader& r) {
  switch (r.u32()) {
    case 0: {
      RegexGroupData g;
      g.option = r.text();
      g.rules = sequence(r, [&] { return regex_rule(r); });
      return g;
    }
    case 1: return GraphGroupData{sequence(r, [&] { return graph_ref(r); })};
    default: r.fail(DecodeError::UnknownVariant); return {};
  }
}

TextArc text_arc(Reader& r) {
  TextArc a;
  a.text = r.text();
  a.target = r.u32();
  return a;
}

PatternArc pattern_arc(Reader& r) {
  PatternArc a;
  a.pattern = r.text();
  a.exclusion = optional_text(r);
  a.target = r.u32();
  return a;
}

std::vector<TextArc> text_arcs(Reader& r) {
  return sequence(r, [&] { return text_arc(r); });
}
std::vector<PatternArc> pattern_arcs(Reader& r) {
  return sequence(r, [&] { return pattern_arc(r); });
}

NodeData node(Reader& r) {
  NodeData n;
  n.values = text_arcs(r);
  n.regex_values = pattern_arcs(r);
  n.lemmas = text_arcs(r);
  n.phonetic = text_arcs(r);
  n.morphs = text_arcs(r);
  n.regex_morphs = pattern_arcs(r);
  n.multi_token_morphs = pattern_arcs(r);
  n.tags = text_arcs(r);
  n.token_types = text_arcs(r);
  if (r.present()) n.jump = r.u32();
  n.rule_arcs = text_arcs(r);
  n.action_ids = texts(r);
  return n;
}

GraphData graph(Reader& r) {
  GraphData g;
  g.name = r.text();
  g.nodes = sequence(r, [&] { return node(r); });
  return g;
}

ArgData arg(Reader& r) {
  switch (r.u32()) {
    case 0: return std::monostate{};
    case 1: return r.boolean();
    case 2: return r.i64();
    case 3: return r.text();
    default: r.fail(DecodeError::UnknownVariant); return std::monostate{};
  }
}

GraphActionData graph_action(Reader& r) {
  GraphActionData a;
  a.id = r.text();
  a.rule.line_id = r.text();
  a.rule.option = r.text();
  a.rule.cond = r.text();
  a.rule.kind = r.text();
  a.rule.what = r.text();
  a.rule.args = sequence(r, [&] { return arg(r); });
  return a;
}

LinkData link(Reader& r) {
  LinkData l;
  l.number = r.text();
  l.link = r.text();
  return l;
}

OptionDefaultData option_default(Reader& r) {
  OptionDefaultData d;
  d.option = r.text();
  d.on = r.boolean();
  return d;
}

OptionLabelData option_label(Reader& r) {
  OptionLabelData l;
  l.key = r.text();
  l.label = r.text();
  l.description = r.text();
  return l;
}

OptionCategoryData option_category(Reader& r) {
  OptionCategoryData c;
  c.category = r.text();
  c.rows = sequence(r, [&] { return texts(r); });
  return c;
}

}  // namespace

std::string_view error_name(DecodeError error) {
  switch (error) {
    case DecodeError::UnexpectedEnd: return "fin inattendue des données";
    case DecodeError::BadVarint: return "entier variable trop long";
    case DecodeError::BadBool: return "booléen invalide";
    case DecodeError::BadUtf8: return "texte UTF-8 invalide";
    case DecodeError::BadOptionalTag: return "marqueur de valeur optionnelle invalide";
    case DecodeError::UnknownVariant: return "variante inconnue";
  }
  return "erreur inconnue";
}

std::expected<RulesData, DecodeError> decode(std::span<const std::uint8_t> image) {
  Reader r(image);
  RulesData d;
  d.paragraph_groups = sequence(r, [&] { return group(r); });
  d.sentence_groups = sequence(r, [&] { return group(r); });
  d.graphs = sequence(r, [&] { return graph(r); });
  d.graph_actions = sequence(r, [&] { return graph_action(r); });
  d.links = sequence(r, [&] { return link(r); });
  d.option_defaults = sequence(r, [&] { return option_default(r); });
  d.option_labels = sequence(r, [&] { return option_label(r); });
  d.option_layout = sequence(r, [&] { return option_category(r); });
  if (auto e = r.error()) return std::unexpected(*e);
  return d;
}

}  // namespace elvarin::grammar::rules_data

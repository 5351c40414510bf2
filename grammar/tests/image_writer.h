// Writes rule base images for test fixtures and benchmarks, value by value in the format
// that ImageReader reads.
#ifndef ELVARIN_GRAMMAR_TESTS_IMAGE_WRITER_H_
#define ELVARIN_GRAMMAR_TESTS_IMAGE_WRITER_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "grammar/tests/image_model.h"

namespace elvarin::grammar::testing {

// Appends to one byte vector without names, separators or padding: a value is known only by its
// place, so calls must come in the order the reader follows. Lists carry a count, optional values
// a presence byte and variants the index of their alternative.
class ImageWriter {
 public:
  std::vector<std::uint8_t> bytes;

  // Writes seven bits per byte, lowest first, with the high bit set on each byte but the last:
  // 2161 gives 0x71 | 0x80 = F1, then 2161 >> 7 = 10. Zero still takes one byte.
  void u64(std::uint64_t v) {
    while (v >= 0x80) {
      bytes.push_back(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(v));
  }
  // Moves the sign to the low bit so that small negative values stay short: v >> 63 is 0 or all
  // ones, which turns 4 into 8 and -1 into 1.
  void i64(std::int64_t v) { u64((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63)); }
  // Stays in 32 bits until the call to u64, so a negative value takes at most five bytes.
  void i32(std::int32_t v) { u64((static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31)); }
  void boolean(bool b) { bytes.push_back(b ? 1 : 0); }
  void text(std::string_view s) {
    // The length counts bytes, not characters: "ét" is written with 3.
    u64(s.size());
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  template <class T, class F>
  void sequence(const std::vector<T>& items, F&& write_one) {
    u64(items.size());
    for (const T& item : items) write_one(item);
  }

  void image(const RulesData& d) {
    sequence(d.paragraph_groups, [&](const auto& g) { group(g); });
    sequence(d.sentence_groups, [&](const auto& g) { group(g); });
    sequence(d.graphs, [&](const auto& g) { graph(g); });
    sequence(d.graph_actions, [&](const auto& a) { graph_action(a); });
    sequence(d.links, [&](const auto& l) {
      text(l.number);
      text(l.link);
    });
    sequence(d.option_defaults, [&](const auto& o) {
      text(o.option);
      boolean(o.on);
    });
    sequence(d.option_labels, [&](const auto& l) {
      text(l.key);
      text(l.label);
      text(l.description);
    });
    sequence(d.option_layout, [&](const auto& c) {
      text(c.category);
      sequence(c.rows, [&](const auto& row) { sequence(row, [&](const auto& o) { text(o); }); });
    });
    sequence(d.option_findings, [&](const auto& f) {
      text(f.option);
      text(f.category);
      text(f.severity);
    });
  }

  void group(const GroupData& g) {
    // The index is the alternative's place in the variant, so reordering the alternatives changes
    // the image.
    u64(g.index());
    if (const auto* r = std::get_if<RegexGroupData>(&g)) {
      text(r->option);
      sequence(r->rules, [&](const auto& rule) { regex_rule(rule); });
    } else {
      sequence(std::get<GraphGroupData>(g).graphs, [&](const auto& ref) {
        text(ref.first);
        text(ref.second);
      });
    }
  }

  void regex_rule(const RegexRuleData& r) {
    text(r.pattern);
    boolean(r.case_insensitive);
    text(r.line_id);
    text(r.rule_id);
    i32(r.priority);
    sequence(r.actions, [&](const auto& a) {
      text(a.cond);
      text(a.kind);
      text(a.what);
      i64(a.group);
      text(a.message);
      text(a.url);
    });
  }

  void text_arcs(const std::vector<TextArc>& arcs) {
    sequence(arcs, [&](const auto& a) {
      text(a.text);
      u64(a.target);
    });
  }
  void pattern_arcs(const std::vector<PatternArc>& arcs) {
    sequence(arcs, [&](const auto& a) {
      text(a.pattern);
      boolean(a.exclusion.has_value());
      if (a.exclusion) text(*a.exclusion);
      u64(a.target);
    });
  }

  // An empty list still writes its count, so a node with nothing in it takes twelve zero bytes.
  void node(const NodeData& n) {
    text_arcs(n.values);
    pattern_arcs(n.regex_values);
    text_arcs(n.lemmas);
    text_arcs(n.phonetic);
    text_arcs(n.morphs);
    pattern_arcs(n.regex_morphs);
    pattern_arcs(n.multi_token_morphs);
    text_arcs(n.tags);
    text_arcs(n.token_types);
    // Presence is written apart from the target because 0 is a value too: 01 00 is a jump to 0, a
    // lone 00 is no jump.
    boolean(n.jump.has_value());
    if (n.jump) u64(*n.jump);
    text_arcs(n.rule_arcs);
    sequence(n.action_ids, [&](const auto& id) { text(id); });
  }

  void graph(const GraphData& g) {
    text(g.name);
    sequence(g.nodes, [&](const auto& n) { node(n); });
  }

  void graph_action(const GraphActionData& a) {
    text(a.id);
    text(a.rule.line_id);
    text(a.rule.option);
    text(a.rule.cond);
    text(a.rule.kind);
    text(a.rule.what);
    sequence(a.rule.args, [&](const ArgData& arg) {
      u64(arg.index());
      // get_if gives null for an alternative that is not held, so at most one of these three
      // writes after the index.
      if (const auto* b = std::get_if<bool>(&arg)) boolean(*b);
      if (const auto* i = std::get_if<std::int64_t>(&arg)) i64(*i);
      if (const auto* s = std::get_if<std::string>(&arg)) text(*s);
    });
  }
};

inline std::vector<std::uint8_t> encode(const RulesData& d) {
  ImageWriter w;
  w.image(d);
  // A member is not moved implicitly on return, so without std::move the vector would be copied.
  return std::move(w.bytes);
}

}  // namespace elvarin::grammar::testing

#endif  // ELVARIN_GRAMMAR_TESTS_IMAGE_WRITER_H_

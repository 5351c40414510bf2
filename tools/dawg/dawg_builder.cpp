/*
 * Turns lexicon entries into the bytes of a compact word graph with its value tables. build_image
 * drives the steps: collect filters, sorts and groups the entries under provisional ids,
 * RankedTable turns those ids into final ranks, and TagNodes supplies the morphology arcs that go
 * into MinimalGraph with each form. Ranks depend on use counts, so collection must end before any
 * arc value is computed. The item count then decides the width, the width decides the layout, and
 * serialise writes the result once the statistics are filled in.
 */
#include "tools/dawg/dawg_builder.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "common/little_endian.h"
#include "common/utf8.h"
#include "spell/eldawg_tables.h"
#include "tools/dawg/minimal_graph.h"

namespace elvarin::tools::dawg {

// The third field is the entry code to leave out: fr-classic drops the entries coded 'R',
// fr-reform those coded 'C', and 0 keeps them all.
const std::array<ImageKind, 3> kImages = {{
    {"fr-allvars", "Français (Toutes variantes)", 0, "fr-allvars.eldawg"},
    {"fr-classic", "Français (Classique)", 'R', "fr-classic.eldawg"},
    {"fr-reform", "Français (Réforme 1990)", 'C', "fr-reform.eldawg"},
}};

namespace {

// Texts numbered by descending use, ties in byte order, so the numbering depends only on
// the entries.
template <class K>
class RankedTable {
 public:
  // Gives a key its id in order of first sight and counts one use per call, so how often collect
  // calls this decides the final rank.
  std::uint32_t intern(const K& key) {
    const auto [it, fresh] = index_.try_emplace(key, static_cast<std::uint32_t>(keys_.size()));
    if (fresh) {
      keys_.push_back(key);
      uses_.push_back(0);
    }
    ++uses_[it->second];
    return it->second;
  }
  // Counts no use, and throws for a key that was never interned.
  std::uint32_t id(const K& key) const { return index_.at(key); }
  // Provisional id → rank; and the keys in rank order.
  std::vector<std::uint32_t> ranks(std::vector<K>& ordered) const {
    std::vector<std::uint32_t> order(keys_.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // Keys are distinct, so no two compare equal and the unstable sort still has one possible
    // result.
    std::sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
      return uses_[a] != uses_[b] ? uses_[a] > uses_[b] : keys_[a] < keys_[b];
    });
    std::vector<std::uint32_t> rank(keys_.size());
    ordered.clear();
    // Inverts the order: uses of 1, 5 and 3 give the order 1, 2, 0 and the ranks 2, 0, 1.
    for (std::uint32_t r = 0; r < order.size(); ++r) {
      rank[order[r]] = r;
      ordered.push_back(keys_[order[r]]);
    }
    return rank;
  }

 private:
  std::unordered_map<K, std::uint32_t> index_;
  std::vector<K> keys_;
  std::vector<std::uint64_t> uses_;
};

// One form and its lines, a slice of Collected::readings.
struct FormGroup {
  // Views the entry's text, so the entries must outlive the group.
  std::string_view form;
  std::uint32_t first, count;
};

// Everything the graph is built from, with provisional ids.
struct Collected {
  std::vector<FormGroup> groups;                                  // in code-point order of the forms
  std::vector<std::pair<std::uint32_t, std::uint32_t>> readings;  // (stem id, tag id), line order
  RankedTable<char32_t> chars;
  RankedTable<std::string_view> stems, tags;
  std::uint64_t entries = 0;
};

// Characters are counted once per distinct form, stemming codes and tags once per line. A form
// with ten readings therefore weighs no more in the character ranking than a form with one.
void collect(std::span<const LexiconEntry> entries, char left_out, Collected& c) {
  std::vector<const LexiconEntry*> kept;
  kept.reserve(entries.size());
  for (const LexiconEntry& e : entries) {
    if (!left_out || e.code != left_out) kept.push_back(&e);
  }
  // UTF-8 byte order is code-point order; a stable sort keeps each form's lines in order.
  std::stable_sort(kept.begin(), kept.end(),
                   [](const LexiconEntry* a, const LexiconEntry* b) { return a->form < b->form; });
  c.entries = kept.size();
  c.readings.reserve(kept.size());
  for (const LexiconEntry* e : kept) {
    // Comparing with the last group is enough because the sort has put equal forms side by side.
    if (c.groups.empty() || c.groups.back().form != e->form) {
      c.groups.push_back({e->form, static_cast<std::uint32_t>(c.readings.size()), 0});
      for (std::size_t i = 0; i < e->form.size();) {
        const auto d = utf8::decode_valid(e->form, i);
        c.chars.intern(d.cp);
        i += d.len;
      }
    }
    c.readings.emplace_back(c.stems.intern(e->stem_code), c.tags.intern(e->tag_text));
    ++c.groups.back().count;
  }
}

// Morphology arcs of one form: its stemming codes in order of first line, each leading to
// the tag node of its tags in line order. Tag nodes are shared between forms.
class TagNodes {
 public:
  using Reading = std::pair<std::uint32_t, std::uint32_t>;

  // Readings (s0, t1), (s1, t2), (s0, t3) give two arcs: s0 to the node [t1, t3] and s1 to [t2].
  // The returned span views a scratch buffer that the next call overwrites, so it must be used
  // before then.
  std::span<const Arc> morph_arcs(std::span<const Reading> readings, std::span<const std::uint32_t> stem_value,
                                  std::span<const std::uint32_t> tag_value) {
    stems_.clear();
    arcs_.clear();
    for (const Reading& r : readings) {
      if (std::find(stems_.begin(), stems_.end(), r.first) == stems_.end()) stems_.push_back(r.first);
    }
    for (std::uint32_t s : stems_) {
      tags_.clear();
      for (const Reading& r : readings) {
        if (r.first == s) tags_.push_back(tag_value[r.second]);
      }
      arcs_.push_back({stem_value[s], intern(tags_)});
    }
    return arcs_;
  }
  // Moves the lists out while the index keeps its ids, so call it only after the last morph_arcs.
  std::vector<std::vector<std::uint32_t>> take() { return std::move(nodes_); }

 private:
  // The id is the list's position in nodes_. Order counts: [1, 2] and [2, 1] are two nodes.
  std::uint32_t intern(const std::vector<std::uint32_t>& tags) {
    if (const auto it = index_.find(tags); it != index_.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(nodes_.size());
    index_.emplace(tags, id);
    nodes_.push_back(tags);
    return id;
  }
  std::map<std::vector<std::uint32_t>, std::uint32_t> index_;
  std::vector<std::vector<std::uint32_t>> nodes_;
  std::vector<std::uint32_t> stems_, tags_;  // scratch, reused from form to form
  std::vector<Arc> arcs_;
};

// The arc values and two-grams go after the items (spell/eldawg_tables.h), not in the header.
nlohmann::ordered_json header_of(const ImageKind& kind, const SourceInfo& source, const ImageStats& s) {
  // The ordered JSON type keeps insertion order, so the order of these lines is the order of the
  // keys in the image.
  nlohmann::ordered_json h;
  h["sHeader"] = "/elvarin-fsa/";
  h["sLangCode"] = "fr";
  h["sLangName"] = "French";
  h["sDicName"] = kind.dic_name;
  h["sDescription"] = kind.description;
  h["sFileName"] = source.file_name;
  h["sDate"] = source.date;
  h["nEntry"] = s.entries;
  h["nChar"] = s.chars;
  h["nAff"] = s.affixes;
  h["nTag"] = s.tags;
  h["cStemming"] = "S";
  h["nNode"] = s.nodes;
  h["nArc"] = s.arcs;
  h["nArcVal"] = s.arc_values;
  h["nBytesArc"] = s.arc_bytes;
  h["nBytesNodeAddress"] = s.arc_bytes;
  h["nBytesOffset"] = 0;
  h["nItemBytes"] = kItemBytes;
  return h;
}

// The items go as the graph reads them, 32-bit little-endian numbers from a multiple of four
// bytes (the header padded with spaces), so that a compiled-in image is read in place.
std::vector<unsigned char> serialise(const nlohmann::ordered_json& header, std::span<const std::uint32_t> items,
                                     const spell::eldawg_tables::Tables& tables) {
  // Accents stay as UTF-8, and the strict handler throws on ill-formed text instead of replacing
  // it.
  std::string text = header.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
  // Signature, header length and item count take 16 bytes, so padding the text alone aligns the
  // items. 101 bytes get 3 spaces; the outer remainder keeps 104 from getting 4. The length
  // written below includes the padding.
  text.append((4 - text.size() % 4) % 4, ' ');
  std::vector<unsigned char> out;
  out.reserve(16 + text.size() + items.size() * kItemBytes);
  for (char ch : std::string_view("ELDAWG1\n")) out.push_back(static_cast<unsigned char>(ch));
  append_le32(out, text.size());
  out.insert(out.end(), text.begin(), text.end());
  append_le32(out, items.size());
  for (std::uint32_t v : items) append_le32(out, v);
  spell::eldawg_tables::write(tables, out);
  return out;
}

// Adjacent character pairs of the forms, in code-point order.
std::vector<std::string> two_grams_of(const std::vector<FormGroup>& groups) {
  std::unordered_set<std::uint64_t> seen;
  for (const FormGroup& g : groups) {
    char32_t prev = 0;
    for (std::size_t i = 0; i < g.form.size();) {
      const auto d = utf8::decode_valid(g.form, i);
      // Packs the pair with its first character in the high half, so sorting the numbers sorts by
      // first character, then second. "abc" gives "ab" and "bc"; a form of one character gives
      // none.
      if (i > 0) seen.insert((std::uint64_t{prev} << 32) | d.cp);
      prev = d.cp;
      i += d.len;
    }
  }
  std::vector<std::uint64_t> pairs(seen.begin(), seen.end());
  std::sort(pairs.begin(), pairs.end());
  std::vector<std::string> out;
  out.reserve(pairs.size());
  for (std::uint64_t p : pairs)
    out.push_back(utf8::encode(static_cast<char32_t>(p >> 32)) + utf8::encode(static_cast<char32_t>(p & 0xFFFFFFFF)));
  return out;
}

}  // namespace

// Picks the smallest width of 3 or 4 bytes whose top three bits stay clear of arc values and whose
// full range can number every item. Three bytes allow values up to 2097151 and 16777216 items;
// beyond either limit the width is 4, and past that there is no result.
std::optional<unsigned> arc_width(std::uint64_t max_arc_value, std::uint64_t n_items) {
  for (unsigned w = 3; w <= 4; ++w) {
    const std::uint64_t max_value = (std::uint64_t{1} << (8 * w - 3)) - 1;
    const std::uint64_t max_items = std::uint64_t{1} << (8 * w);
    if (max_arc_value <= max_value && n_items <= max_items) return w;
  }
  return std::nullopt;
}

std::expected<Image, std::string> build_image(std::span<const LexiconEntry> entries, const ImageKind& kind,
                                              const SourceInfo& source) {
  Collected c;
  collect(entries, kind.left_out, c);
  // Also reached when the filter has dropped every entry.
  if (c.groups.empty()) return std::unexpected(fmt::format("{} : aucune entrée", kind.dic_name));

  // Arc values: characters from 1, then stemming codes, then tag texts.
  std::vector<char32_t> chars;
  std::vector<std::string_view> stems, tags;
  const auto char_rank = c.chars.ranks(chars);
  const auto stem_rank = c.stems.ranks(stems);
  const auto tag_rank = c.tags.ranks(tags);
  const auto n_char = static_cast<std::uint32_t>(chars.size());
  const auto n_aff = static_cast<std::uint32_t>(stems.size());
  std::vector<std::uint32_t> stem_value(stem_rank.size()), tag_value(tag_rank.size());
  // The three ranges follow one another without gaps. With 40 characters and 1000 stemming codes,
  // characters take 1 to 40, codes 41 to 1040, and tags start at 1041.
  for (std::size_t i = 0; i < stem_rank.size(); ++i) stem_value[i] = n_char + 1 + stem_rank[i];
  for (std::size_t i = 0; i < tag_rank.size(); ++i) tag_value[i] = n_char + n_aff + 1 + tag_rank[i];

  TagNodes tag_nodes;
  MinimalGraph graph(n_char);
  std::vector<std::uint32_t> codes;
  const std::span<const TagNodes::Reading> readings(c.readings);
  for (const FormGroup& g : c.groups) {
    codes.clear();
    for (std::size_t i = 0; i < g.form.size();) {
      const auto d = utf8::decode_valid(g.form, i);
      codes.push_back(1 + char_rank[c.chars.id(d.cp)]);
      i += d.len;
    }
    // Forms arrive in code-point order, so those that share a prefix follow each other, although
    // their codes, being ranks by use, need not ascend.
    graph.add(codes, tag_nodes.morph_arcs(readings.subspan(g.first, g.count), stem_value, tag_value));
  }
  graph.finish();
  const auto tag_lists = tag_nodes.take();

  ImageStats st{};
  st.entries = c.entries;
  st.chars = n_char;
  st.affixes = n_aff;
  st.tags = tags.size();
  // Counts the empty value at 0, so the highest arc value is one less, as passed to arc_width.
  st.arc_values = 1 + n_char + n_aff + tags.size();
  st.items = graph.item_count(tag_lists);
  const auto width = arc_width(st.arc_values - 1, st.items);
  if (!width) return std::unexpected(fmt::format("{} : graphe trop grand pour des entiers de 4 octets", kind.dic_name));
  st.arc_bytes = *width;
  const unsigned bits = 8 * *width;
  // The two masks are the top bits of the chosen width, 2^23 and 2^22 for three bytes, above the
  // largest arc value that arc_width admits. The items are still written as 32-bit numbers,
  // whatever the width.
  const Layout layout = graph.lay_out(tag_lists, std::uint32_t{1} << (bits - 1), std::uint32_t{1} << (bits - 2));
  st.nodes = layout.nodes;
  st.arcs = layout.arcs;

  std::vector<std::string> arc_values;
  arc_values.reserve(st.arc_values);
  // An arc value is a position in this list, so the empty string holds place 0 and the pushes must
  // follow the numbering above: characters, stemming codes, tags.
  arc_values.emplace_back();
  for (char32_t ch : chars) arc_values.push_back(utf8::encode(ch));
  for (std::string_view t : stems) arc_values.emplace_back(t);
  for (std::string_view t : tags) arc_values.emplace_back(t);
  auto grams = two_grams_of(c.groups);
  st.two_grams = grams.size();

  const spell::eldawg_tables::Tables tables{std::move(arc_values), std::move(grams)};
  return Image{serialise(header_of(kind, source, st), layout.items, tables), st};
}

}  // namespace elvarin::tools::dawg

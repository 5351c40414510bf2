// Decoding an ELDAWG image into an Ibdawg.
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "common/json.h"
#include "common/json_sax.h"
#include "common/little_endian.h"
#include "common/utf8.h"
#include "spell/eldawg_tables.h"
#include "spell/graph_check.h"
#include "spell/ibdawg.h"

namespace elvarin::spell {
namespace {

constexpr std::string_view kSignature = "ELDAWG1\n";

std::uint32_t read_u32(std::span<const unsigned char> bytes, std::size_t at) { return load_le32(bytes.data() + at); }

const json::Value* member(const json::Value& header, std::string_view key) {
  const auto it = header.find(key);
  return it == header.end() ? nullptr : &*it;
}

// A missing or non-string key reads as the empty text.
std::string text_of(const json::Value* v) { return v && v->is_string() ? v->get<std::string>() : std::string(); }

std::optional<std::uint64_t> non_negative_int(const json::Value* v) {
  if (!v) return std::nullopt;
  if (v->is_number_unsigned()) return v->get<std::uint64_t>();
  if (v->is_number_integer() && v->get<std::int64_t>() >= 0) return static_cast<std::uint64_t>(v->get<std::int64_t>());
  return std::nullopt;
}

// A missing key, or anything but a non-negative integer, reads as 0.
std::uint64_t number_of(const json::Value* v) { return non_negative_int(v).value_or(0); }

std::uint64_t number(const json::Value& header, std::string_view key) { return number_of(member(header, key)); }
std::uint32_t number32(const json::Value& header, std::string_view key) {
  return static_cast<std::uint32_t>(number(header, key));
}
std::string text(const json::Value& header, std::string_view key) { return text_of(member(header, key)); }

DicInfo read_info(const json::Value& h) {
  DicInfo i;
  i.s_header = text(h, "sHeader");
  i.s_lang_code = text(h, "sLangCode");
  i.s_lang_name = text(h, "sLangName");
  i.s_dic_name = text(h, "sDicName");
  i.s_description = text(h, "sDescription");
  i.s_file_name = text(h, "sFileName");
  i.s_date = text(h, "sDate");
  i.c_stemming = text(h, "cStemming");
  i.n_entry = number(h, "nEntry");
  i.n_aff = number(h, "nAff");
  i.n_tag = number(h, "nTag");
  i.n_node = number(h, "nNode");
  i.n_arc = number(h, "nArc");
  i.n_arc_val = number(h, "nArcVal");
  i.n_char = number32(h, "nChar");
  i.n_bytes_arc = number32(h, "nBytesArc");
  i.n_bytes_node_address = number32(h, "nBytesNodeAddress");
  return i;
}

char32_t first_char(std::string_view s) { return utf8::decode_valid(s, 0).cp; }

StemmingMode stemming_of(std::string_view c) {
  if (c == "S") return StemmingMode::Suffix;
  if (c == "A") return StemmingMode::Affix;
  return StemmingMode::None;
}

// (character, code) pairs of the alphabet: dChar's when it is an object, else the first
// arc values.
std::expected<std::vector<std::pair<char32_t, std::uint32_t>>, DicError> alphabet(
    const std::optional<std::vector<std::pair<char32_t, std::uint32_t>>>& d_char, const eldawg_tables::View& tables,
    std::uint32_t n_char) {
  if (d_char) return *d_char;
  std::vector<std::pair<char32_t, std::uint32_t>> pairs;
  for (std::uint32_t i = 1; i <= n_char; ++i) {
    if (tables.arc_value(i).empty()) return std::unexpected(DicError("caractère vide"));
    pairs.emplace_back(first_char(tables.arc_value(i)), i);
  }
  return pairs;
}

}  // namespace

// The members of an image's JSON header that the graph reads.
struct EldawgHeader {
  DicInfo info;
  std::uint64_t item_bytes = 0;                                           // nItemBytes, 0 when absent or not a count
  std::optional<std::vector<std::string>> arc_values;                     // lArcVal, when an array
  std::optional<std::vector<std::pair<char32_t, std::uint32_t>>> d_char;  // dChar, when an object
  std::vector<std::string> two_grams;                                     // the texts of l2grams
};

namespace {

EldawgHeader header_of_tree(const json::Value& h) {
  EldawgHeader out;
  out.info = read_info(h);
  out.item_bytes = h.is_object() ? number_of(member(h, "nItemBytes")) : 0;
  if (const json::Value* arcs = member(h, "lArcVal"); arcs && arcs->is_array()) {
    auto& values = out.arc_values.emplace();
    values.reserve(arcs->size());
    for (const auto& v : *arcs) values.push_back(text_of(&v));
  }
  if (const json::Value* d_char = member(h, "dChar"); d_char && d_char->is_object()) {
    auto& pairs = out.d_char.emplace();
    for (const auto& [key, value] : d_char->items()) {
      const auto code = non_negative_int(&value);
      if (key.empty() || !code) continue;
      pairs.emplace_back(first_char(key), static_cast<std::uint32_t>(*code));
    }
  }
  if (const json::Value* grams = member(h, "l2grams"); grams && grams->is_array()) {
    for (const auto& g : *grams)
      if (g.is_string()) out.two_grams.push_back(g.get<std::string>());
  }
  return out;
}

// Reads the header as the image writer lays it out, straight from its JSON text: one object
// of texts, non-negative integers and the arrays of texts lArcVal and l2grams, each member
// once. Answers false on anything else (a dChar, another kind, a member twice), for the tree
// reader to read: what both read they read alike.
class HeaderReader final : public nlohmann::json_sax<json::Value> {
 public:
  explicit HeaderReader(EldawgHeader& out) : out_(out) {}

  bool null() override { return depth_ == 1 && other_; }
  bool boolean(bool) override { return depth_ == 1 && other_; }
  bool number_integer(number_integer_t) override { return depth_ == 1 && other_; }
  bool number_float(number_float_t, const string_t&) override { return false; }
  bool binary(binary_t&) override { return false; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  bool number_unsigned(number_unsigned_t v) override {
    if (depth_ != 1) return false;
    if (number_ != nullptr) *number_ = v;
    return number_ != nullptr || other_;
  }
  bool string(string_t& v) override {
    if (depth_ == 2 && list_ != nullptr) {
      list_->push_back(std::move(v));
      return true;
    }
    if (depth_ != 1) return false;
    if (text_ != nullptr) *text_ = std::move(v);
    return text_ != nullptr || other_;
  }
  bool start_object(std::size_t) override { return depth_++ == 0; }
  bool end_object() override { return --depth_ == 0; }
  bool start_array(std::size_t) override { return depth_ == 1 && list_ != nullptr && ++depth_ == 2; }
  bool end_array() override {
    --depth_;
    list_ = nullptr;
    return true;
  }
  bool key(string_t& k) override {
    if (depth_ != 1 || std::ranges::find(seen_, k) != seen_.end()) return false;
    seen_.push_back(k);
    text_ = nullptr;
    number_ = nullptr;
    list_ = nullptr;
    other_ = false;
    DicInfo& i = out_.info;
    if (k == "lArcVal") {
      list_ = &out_.arc_values.emplace();
    } else if (k == "l2grams") {
      list_ = &out_.two_grams;
    } else if (k == "nItemBytes") {
      number_ = &out_.item_bytes;
    } else if (k == "dChar") {
      return false;
    } else if (std::string* t = k == "sHeader"        ? &i.s_header
                                : k == "sLangCode"    ? &i.s_lang_code
                                : k == "sLangName"    ? &i.s_lang_name
                                : k == "sDicName"     ? &i.s_dic_name
                                : k == "sDescription" ? &i.s_description
                                : k == "sFileName"    ? &i.s_file_name
                                : k == "sDate"        ? &i.s_date
                                : k == "cStemming"    ? &i.c_stemming
                                                      : nullptr) {
      text_ = t;
    } else if (std::uint64_t* n = k == "nEntry"    ? &i.n_entry
                                  : k == "nAff"    ? &i.n_aff
                                  : k == "nTag"    ? &i.n_tag
                                  : k == "nNode"   ? &i.n_node
                                  : k == "nArc"    ? &i.n_arc
                                  : k == "nArcVal" ? &i.n_arc_val
                                                   : nullptr) {
      number_ = n;
    } else if (std::uint64_t* n32 = k == "nChar"               ? &n_char_
                                    : k == "nBytesArc"         ? &n_bytes_arc_
                                    : k == "nBytesNodeAddress" ? &n_bytes_node_address_
                                                               : nullptr) {
      number_ = n32;
    } else {
      other_ = true;  // a scalar the graph does not read
    }
    return true;
  }

  // The 32-bit members, cut as the tree reader cuts them.
  void finish() {
    out_.info.n_char = static_cast<std::uint32_t>(n_char_);
    out_.info.n_bytes_arc = static_cast<std::uint32_t>(n_bytes_arc_);
    out_.info.n_bytes_node_address = static_cast<std::uint32_t>(n_bytes_node_address_);
  }

 private:
  EldawgHeader& out_;
  int depth_ = 0;
  std::vector<std::string> seen_;
  std::string* text_ = nullptr;
  std::uint64_t* number_ = nullptr;
  std::vector<std::string>* list_ = nullptr;
  bool other_ = false;
  std::uint64_t n_char_ = 0, n_bytes_arc_ = 0, n_bytes_node_address_ = 0;
};

std::optional<EldawgHeader> header_of_text(std::string_view text) {
  EldawgHeader out;
  HeaderReader reader(out);
  if (!json::sax_parse_plain(text, reader)) return std::nullopt;
  reader.finish();
  return out;
}

template <unsigned W>
void decode_items_of(const unsigned char* p, std::vector<std::uint32_t>& items) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // One four-byte load per item, masked, while four bytes remain in the array (the byte
    // loop was a third of the word graph's start-up).
    constexpr std::uint32_t kMask = W >= 4 ? ~std::uint32_t{0} : (std::uint32_t{1} << (8 * W)) - 1;
    for (; (items.size() - i) * W >= sizeof(std::uint32_t); ++i, p += W) {
      std::uint32_t x;
      std::memcpy(&x, p, sizeof x);
      items[i] = x & kMask;
    }
  }
  for (; i < items.size(); ++i, p += W) {
    std::uint32_t x = 0;
    for (unsigned b = 0; b < W; ++b) x |= static_cast<std::uint32_t>(p[b]) << (8 * b);
    items[i] = x;
  }
}

// Little-endian items of `w` bytes, widened to 32 bits.
void decode_items(const unsigned char* p, unsigned w, std::vector<std::uint32_t>& items) {
  switch (w) {
    case 1: return decode_items_of<1>(p, items);
    case 2: return decode_items_of<2>(p, items);
    case 3: return decode_items_of<3>(p, items);
    default: return decode_items_of<4>(p, items);
  }
}

}  // namespace

std::string DicError::debug() const { return fmt::format("DicError(\"{}\")", text_); }

Ibdawg::Ibdawg(Key) {
  static std::atomic<std::uint64_t> built{0};
  serial_ = ++built;
}

std::expected<std::shared_ptr<const Ibdawg>, DicError> Ibdawg::from_eldawg(std::span<const unsigned char> image,
                                                                           Items check) {
  if (image.size() < 16 || std::memcmp(image.data(), kSignature.data(), kSignature.size()) != 0)
    return std::unexpected(DicError("signature ELDAWG absente"));
  const std::uint64_t header_len = read_u32(image, 8);
  if (image.size() < header_len + 16) return std::unexpected(DicError("fichier tronqué"));
  const std::string_view header_text(reinterpret_cast<const char*>(image.data()) + 12, header_len);
  std::optional<EldawgHeader> header = header_of_text(header_text);
  if (!header) {
    auto tree = json::parse(header_text);
    if (!tree) return std::unexpected(DicError("en-tête JSON : " + tree.error().message()));
    header = header_of_tree(*tree);
  }

  const std::uint64_t w = header->item_bytes;
  if (w < 1 || w > 4) return std::unexpected(DicError("taille d'entier invalide"));

  const std::uint64_t n = read_u32(image, 12 + header_len);
  const std::size_t items_at = 16 + header_len;
  if (image.size() - items_at < w * n) return std::unexpected(DicError("taille du tableau lByDic incohérente"));
  // The builder lays the arc values and two-grams out after the items; they replace the
  // header's lArcVal and l2grams. Other bytes there break the array's size.
  const auto tables = image.subspan(items_at + w * n);
  if (!tables.empty() && !eldawg_tables::starts_tables(tables))
    return std::unexpected(DicError("taille du tableau lByDic incohérente"));

  const unsigned char* at = image.data() + items_at;
  if (check == Items::CompiledIn && w == sizeof(std::uint32_t) && std::endian::native == std::endian::little &&
      reinterpret_cast<std::uintptr_t>(at) % alignof(std::uint32_t) == 0) {
    // The builder wrote these bytes as the graph's 32-bit items, and the program's own image
    // is never written to: they are read as the array they were laid out to be.
    return build(std::move(*header), {}, {reinterpret_cast<const std::uint32_t*>(at), n}, tables, check);
  }
  std::vector<std::uint32_t> items(n);
  decode_items(at, static_cast<unsigned>(w), items);
  return build(std::move(*header), std::move(items), {}, tables, check);
}

std::expected<std::shared_ptr<const Ibdawg>, DicError> Ibdawg::build(EldawgHeader&& header,
                                                                     std::vector<std::uint32_t> widened,
                                                                     std::span<const std::uint32_t> in_place,
                                                                     std::span<const unsigned char> tables,
                                                                     Items check) {
  auto d = std::make_shared<Ibdawg>(Key{});
  d->info_ = std::move(header.info);
  const std::uint32_t n_char = d->info_.n_char;

  // The image's tables, read where they lie in a compiled-in image, else in a copy; without
  // them, the header's lists laid out the same way.
  if (tables.empty()) {
    if (!header.arc_values) return std::unexpected(DicError("lArcVal absent"));
    eldawg_tables::write({std::move(*header.arc_values), std::move(header.two_grams)}, d->owned_tables_);
    tables = d->owned_tables_;
  } else if (check == Items::Checked) {
    d->owned_tables_.assign(tables.begin(), tables.end());
    tables = d->owned_tables_;
  }
  auto view = eldawg_tables::View::open(tables);
  if (!view) return std::unexpected(DicError(view.error()));
  d->tables_ = *view;
  if (d->tables_.arc_value_count() <= n_char) return std::unexpected(DicError("lArcVal trop court"));

  auto pairs = alphabet(header.d_char, d->tables_, n_char);
  if (!pairs) return std::unexpected(pairs.error());
  d->chars_by_code_.assign(static_cast<std::size_t>(n_char) + 1, U'\0');
  for (const auto& [c, code] : *pairs) {
    d->char_map_.set(c, code);
    if (code <= n_char) d->chars_by_code_[code] = c;
  }

  d->stemming_ = stemming_of(d->info_.c_stemming);
  d->is_french_ = d->info_.s_lang_code == "fr";

  // The arc-word layout: without a valid width the masks would need a negative shift.
  const std::uint32_t b = d->info_.n_bytes_arc;
  if (b < 1 || b > 4) return std::unexpected(DicError("nBytesArc absent ou invalide"));
  d->arc_mask_ = static_cast<std::uint32_t>((std::uint64_t{1} << (8 * b - 3)) - 1);
  d->final_mask_ = std::uint32_t{1} << (8 * b - 1);
  d->last_arc_mask_ = std::uint32_t{1} << (8 * b - 2);

  d->widened_items_ = std::move(widened);
  d->items_ = in_place.data() != nullptr ? in_place : std::span<const std::uint32_t>(d->widened_items_);
  const std::uint64_t n_aff = std::min<std::uint64_t>(d->info_.n_aff, d->tables_.arc_value_count());
  const GraphShape shape{d->arc_mask_, d->last_arc_mask_, n_char, n_aff, d->tables_.arc_value_count()};
  if (auto fault = check == Items::Checked ? check_graph(d->items_, shape) : std::nullopt)
    return std::unexpected(DicError("graphe invalide : " + *fault));
  return std::shared_ptr<const Ibdawg>(std::move(d));
}

}  // namespace elvarin::spell

// conj.json is read twice over only when it is not in the exact shape the generator
// writes: a SAX reader fills the tables straight from the bytes (fast, no document tree);
// anything it does not expect (an unknown member, the record-as-array form, a syntax or
// type error) hands the document to the strict tree reader of common/json.h, which accepts
// every valid variant and gives the French description of a fault.
#include "morph/conj_data.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "common/json.h"
#include "common/json_sax.h"
#include "common/utf8.h"
#include "morph/json_read.h"

namespace elvarin::morph::conj {
namespace {

constexpr std::size_t kTypeCodeLength = 9;

// One dVerb entry. The indexes stay 64 bits wide until finish() has compared them with the table
// sizes; narrowed earlier, 4294967296 would become 0 and pass as valid.
struct RawVerb {
  std::string infinitive;
  std::uint64_t vtyp = 0;
  std::uint64_t tags = 0;
};

// The document's members as read, before the indexes are checked.
struct RawConj {
  std::vector<std::string> vtyps;
  std::vector<TagRow> tag_rows;
  std::array<std::vector<PatternObject>, kTenseColumns> patterns;
  std::vector<RawVerb> verbs;
  StringMap<std::vector<std::string>> verb_names;
};

// The order is shared with Section: key() casts a position in this array to a Section, and
// read_tree() indexes the record's members by Section. Change both together.
constexpr std::array<std::string_view, 5> kMembers = {"lVtyp", "lTags", "dPatternConj", "dVerb", "dVerbNames"};
enum Section : int { kNone = -1, kVtyp = 0, kTags, kPatterns, kVerbs, kNames };

// The position in kTenseKeys is also the index into a TagRow and into the patterns array.
std::optional<std::size_t> tense_column(std::string_view key) {
  auto it = std::find(kTenseKeys.begin(), kTenseKeys.end(), key);
  if (it == kTenseKeys.end()) return std::nullopt;
  return static_cast<std::size_t>(it - kTenseKeys.begin());
}

bool has_person(const PatternObject& object, std::string_view person) {
  return std::any_of(object.begin(), object.end(), [&](const auto& pc) { return pc.first == person; });
}

// Reads the canonical shape only; returns false on anything else (see the file comment).
class FastReader final : public nlohmann::json_sax<json::Value> {
 public:
  // Keeps a reference and fills it as events arrive, so `raw` must outlive the reader.
  explicit FastReader(RawConj& raw) : raw_(raw) {}

  // Returning false from a handler stops the parse; read_fast() then gives nothing and the tree
  // reader takes over. The canonical shape holds only strings and non-negative integers, which
  // arrive at string() and number_unsigned().
  bool null() override { return false; }
  bool boolean(bool) override { return false; }
  bool number_integer(number_integer_t) override { return false; }
  bool number_float(number_float_t, const string_t&) override { return false; }
  bool binary(binary_t&) override { return false; }

  bool number_unsigned(number_unsigned_t v) override {
    // Numbers occur only inside a tag row or a verb entry, both of which are the third open
    // container.
    if (depth_ != 3) return false;
    if (section_ == kTags) {
      // The slot test keeps an eleventh number from being written past the row; the value test
      // keeps the cast lossless, as 65536 would turn into 0.
      if (slot_ >= kTenseColumns || v > 0xFFFF) return false;
      raw_.tag_rows.back()[slot_++] = static_cast<std::uint16_t>(v);
      return true;
    }
    // An entry is infinitive, type code index, tag row index. A number in slot 0 or a fourth value
    // falls through to the refusal below.
    if (section_ == kVerbs && (slot_ == 1 || slot_ == 2)) {
      (slot_ == 1 ? raw_.verbs.back().vtyp : raw_.verbs.back().tags) = v;
      ++slot_;
      return true;
    }
    return false;
  }

  bool string(string_t& s) override {
    if (section_ == kVtyp && depth_ == 2) {
      // The parser hands over its own string buffer, which may be moved from.
      raw_.vtyps.push_back(std::move(s));
    } else if (section_ == kVerbs && depth_ == 3 && slot_ == 0) {
      raw_.verbs.back().infinitive = std::move(s);
      ++slot_;
    } else if (section_ == kPatterns && depth_ == 4) {
      // The last pair of the last object is the one key() has just appended with an empty code.
      raw_.patterns[column_].back().back().second = std::move(s);
    } else if (section_ == kNames && depth_ == 3) {
      // names_ was set by the key() call for the verb whose list is being read.
      names_->push_back(std::move(s));
    } else {
      return false;
    }
    return true;
  }

  bool start_object(std::size_t) override {
    // Objects are allowed in three places: the root, the values of dPatternConj and dVerbNames,
    // and the elements of a tense's list. Only the last kind needs storage of its own.
    const bool ok = depth_ == 0 || (depth_ == 1 && (section_ == kPatterns || section_ == kNames)) ||
                    (depth_ == 3 && section_ == kPatterns);
    if (!ok) return false;
    if (depth_ == 3) raw_.patterns[column_].emplace_back();
    ++depth_;
    return true;
  }

  bool start_array(std::size_t) override {
    if (depth_ == 1 && (section_ == kVtyp || section_ == kTags || section_ == kVerbs)) {
      // Only a capacity hint: a longer list still grows as usual.
      if (section_ == kVerbs) raw_.verbs.reserve(16384);
    } else if (depth_ == 2 && section_ == kTags) {
      // Each row starts with a fresh slot count, which end_array() compares with the expected
      // length.
      raw_.tag_rows.emplace_back();
      slot_ = 0;
    } else if (depth_ == 2 && section_ == kVerbs) {
      raw_.verbs.emplace_back();
      slot_ = 0;
    } else if (!(depth_ == 2 && (section_ == kPatterns || section_ == kNames))) {
      // An array as the document's root ends up here too, since depth_ is still 0.
      return false;
    }
    ++depth_;
    return true;
  }

  bool end_object() override { return close(); }

  bool end_array() override {
    // Rows that are too long were stopped in number_unsigned(); this catches the short ones, such
    // as nine numbers, whose remaining columns would otherwise silently stay 0.
    if (depth_ == 3 && section_ == kTags && slot_ != kTenseColumns) return false;
    // slot_ reaches 3 only after the infinitive and both indexes were read, in that order.
    if (depth_ == 3 && section_ == kVerbs && slot_ != 3) return false;
    return close();
  }

  bool key(string_t& k) override {
    if (depth_ == 1) {
      auto it = std::find(kMembers.begin(), kMembers.end(), k);
      if (it == kMembers.end()) return false;
      const int s = static_cast<int>(it - kMembers.begin());
      // One bit per member: a repeated one leaves the fast path instead of appending to tables
      // already filled.
      if (seen_ & (1u << s)) return false;
      seen_ |= 1u << s;
      section_ = static_cast<Section>(s);
      return true;
    }
    if (depth_ == 2 && section_ == kPatterns) {
      auto column = tense_column(k);
      // An unknown or repeated tense leaves the fast path as well. column_ then holds for all
      // objects and codes up to the next tense key.
      if (!column || (tenses_seen_ & (1u << *column))) return false;
      tenses_seen_ |= 1u << *column;
      column_ = *column;
      return true;
    }
    if (depth_ == 2 && section_ == kNames) {
      auto [it, inserted] = raw_.verb_names.try_emplace(std::move(k));
      // The pointer is used only until the next key replaces it, and nothing is inserted into the
      // map in between.
      names_ = &it->second;
      // False for a verb already present, so its two lists are never merged.
      return inserted;
    }
    if (depth_ == 4 && section_ == kPatterns) {
      PatternObject& object = raw_.patterns[column_].back();
      if (has_person(object, k)) return false;
      // The code is filled in by the string() call that follows; a value of another type fails the
      // read.
      object.emplace_back(std::move(k), std::string());
      return true;
    }
    return false;
  }

  // The fault is not reported here, because the tree reader meets it again and words the message.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  // With five members the full mask is 31. Missing tenses are not looked at: their columns simply
  // stay empty, as they do in read_patterns().
  bool complete() const { return seen_ == (1u << kMembers.size()) - 1; }

 private:
  bool close() {
    // Being back at depth 1 means that a member has ended; the next key() sets the section again.
    if (--depth_ == 1) section_ = kNone;
    return true;
  }

  RawConj& raw_;
  Section section_ = kNone;
  // Number of open containers. Inside a tag row it is 3 (root, lTags, row); inside a suffix-code
  // object it is 4 (root, dPatternConj, tense list, object).
  int depth_ = 0;
  unsigned seen_ = 0;
  unsigned tenses_seen_ = 0;
  // Next position in the current tag row or verb entry.
  std::size_t slot_ = 0;
  std::size_t column_ = 0;
  std::vector<std::string>* names_ = nullptr;
};

// Tables filled before a refusal are dropped with `raw`, so the tree reader starts from nothing.
std::optional<RawConj> read_fast(std::string_view document) {
  RawConj raw;
  FastReader reader(raw);
  if (!json::sax_parse_plain(document, reader) || !reader.complete()) return std::nullopt;
  return raw;
}

// ---- The strict tree reader, for every other document. ----

using json_read::in_member;
using json_read::read_strings;
using json_read::read_uint;
template <typename T>
using Result = json_read::Result<T>;

Result<std::vector<TagRow>> read_tag_rows(const json::Value& v) {
  auto rows = json::get_array(v);
  if (!rows) return std::unexpected(in_member("lTags", rows.error()));
  std::vector<TagRow> out;
  out.reserve(rows->get().size());
  for (const auto& row : rows->get()) {
    auto values = json::get_array(row);
    if (!values) return std::unexpected(in_member("lTags", values.error()));
    if (values->get().size() != kTenseColumns)
      return std::unexpected(
          in_member("lTags", fmt::format("ligne de {} nombres au lieu de 10", values->get().size())));
    TagRow& tags = out.emplace_back();
    for (std::size_t c = 0; c < kTenseColumns; ++c) {
      // The limit passed here is what makes the narrowing to 16 bits lossless.
      auto n = read_uint(values->get()[c], "lTags", 0xFFFF);
      if (!n) return std::unexpected(n.error());
      tags[c] = static_cast<std::uint16_t>(*n);
    }
  }
  return out;
}

Result<std::vector<PatternObject>> read_pattern_list(const json::Value& v, std::string_view tense) {
  auto objects = json::get_array(v);
  if (!objects) return std::unexpected(in_member(tense, objects.error()));
  std::vector<PatternObject> out;
  for (const auto& object : objects->get()) {
    if (!object.is_object()) return std::unexpected(in_member(tense, "objet attendu"));
    // The reference stays valid while the pairs are added, as the next emplace_back comes only
    // with the next object.
    PatternObject& codes = out.emplace_back();
    for (const auto& [person, code] : object.items()) {
      auto s = json::get_string(code);
      if (!s) return std::unexpected(in_member(tense, s.error()));
      codes.emplace_back(person, *s);
    }
  }
  return out;
}

Result<std::array<std::vector<PatternObject>, kTenseColumns>> read_patterns(const json::Value& v) {
  if (!v.is_object()) return std::unexpected(in_member("dPatternConj", "objet attendu"));
  std::array<std::vector<PatternObject>, kTenseColumns> out;
  for (std::size_t c = 0; c < kTenseColumns; ++c) {
    auto it = v.find(kTenseKeys[c]);
    // An absent tense is no error and leaves an empty column. Since the loop goes over the known
    // keys, other keys of the object are ignored.
    if (it == v.end()) continue;
    auto list = read_pattern_list(*it, kTenseKeys[c]);
    if (!list) return std::unexpected(list.error());
    out[c] = std::move(*list);
  }
  return out;
}

Result<std::vector<RawVerb>> read_verbs(const json::Value& v) {
  auto entries = json::get_array(v);
  if (!entries) return std::unexpected(in_member("dVerb", entries.error()));
  std::vector<RawVerb> out;
  out.reserve(entries->get().size());
  for (const auto& entry : entries->get()) {
    auto fields = json::get_array(entry);
    if (!fields) return std::unexpected(in_member("dVerb", fields.error()));
    if (fields->get().size() != 3)
      return std::unexpected(
          in_member("dVerb", fmt::format("entrée de {} valeurs au lieu de 3", fields->get().size())));
    auto infinitive = json::get_string(fields->get()[0]);
    if (!infinitive) return std::unexpected(in_member("dVerb", infinitive.error()));
    // This only bounds the values to 32 bits; whether they point into the tables is decided in
    // finish(), once all members are read.
    auto vtyp = read_uint(fields->get()[1], "dVerb", UINT32_MAX);
    auto tags = read_uint(fields->get()[2], "dVerb", UINT32_MAX);
    if (!vtyp) return std::unexpected(vtyp.error());
    if (!tags) return std::unexpected(tags.error());
    out.push_back({std::string(*infinitive), *vtyp, *tags});
  }
  return out;
}

// Reads the members in the order of kMembers and stops at the first fault, so a document with
// several faults reports the earliest member's.
Result<RawConj> read_tree(std::string_view document) {
  auto doc = json::parse(document);
  if (!doc) return std::unexpected(doc.error().message());
  static constexpr json::Member kRecord[] = {{kMembers[0]}, {kMembers[1]}, {kMembers[2]}, {kMembers[3]}, {kMembers[4]}};
  auto members = json::record(*doc, kRecord);
  if (!members) return std::unexpected(members.error());
  RawConj raw;
  auto vtyps = read_strings(*(*members)[kVtyp], "lVtyp");
  if (!vtyps) return std::unexpected(vtyps.error());
  auto rows = read_tag_rows(*(*members)[kTags]);
  if (!rows) return std::unexpected(rows.error());
  auto patterns = read_patterns(*(*members)[kPatterns]);
  if (!patterns) return std::unexpected(patterns.error());
  auto verbs = read_verbs(*(*members)[kVerbs]);
  if (!verbs) return std::unexpected(verbs.error());
  auto names = json_read::read_string_lists(*(*members)[kNames], "dVerbNames");
  if (!names) return std::unexpected(names.error());
  return RawConj{std::move(*vtyps), std::move(*rows), std::move(*patterns), std::move(*verbs), std::move(*names)};
}

// ---- Checks shared by both readers. ----

std::optional<std::string> check_codes(const RawConj& raw) {
  // The first fault found is returned as text; none means that every code passed.
  for (const auto& code : raw.vtyps)
    if (code.size() != kTypeCodeLength || !utf8::is_ascii(code))
      return fmt::format("« lVtyp » : code de type « {} » invalide (9 caractères ASCII attendus)", code);
  // Applying a suffix code subtracts "0" from its first character, so a lower one has no meaning
  // as a count. The cast matters where char is signed: the first byte of "é" would be negative
  // there and be refused. An empty code is allowed and stands for a form that does not exist.
  for (std::size_t c = 0; c < kTenseColumns; ++c)
    for (const auto& object : raw.patterns[c])
      for (const auto& [person, code] : object)
        if (!code.empty() && static_cast<unsigned char>(code[0]) < '0')
          return fmt::format("« dPatternConj » : code de suffixe invalide « {} » ({} {})", code, kTenseKeys[c], person);
  return std::nullopt;
}

// Takes the raw tables by value, checks them and moves them into the result, so nothing is
// returned unless everything passed.
Result<ConjData> finish(RawConj raw) {
  if (auto error = check_codes(raw)) return std::unexpected(*error);
  ConjData data;
  data.verb_index.reserve(raw.verbs.size());
  for (auto& verb : raw.verbs) {
    // Must come before the casts below, which would cut off the high bits. The message needs the
    // infinitive, so it is built before the string is moved away.
    if (verb.vtyp >= raw.vtyps.size() || verb.tags >= raw.tag_rows.size())
      return std::unexpected(fmt::format("« dVerb » : indice hors limites pour « {} »", verb.infinitive));
    // For an infinitive listed twice, the later entry wins.
    data.verb_index.insert_or_assign(std::move(verb.infinitive), VerbEntry{static_cast<std::uint32_t>(verb.vtyp),
                                                                           static_cast<std::uint32_t>(verb.tags)});
  }
  // Moved only after the loop, which compares every index with the sizes of these tables.
  data.vtyps = std::move(raw.vtyps);
  data.tag_rows = std::move(raw.tag_rows);
  data.patterns = std::move(raw.patterns);
  data.verb_names = std::move(raw.verb_names);
  return data;
}

}  // namespace

// Both readers end in finish(), so a document meets the same index and code checks whichever one
// read it.
std::expected<ConjData, std::string> parse_data(std::string_view document) {
  if (auto raw = read_fast(document)) return finish(std::move(*raw));
  auto raw = read_tree(document);
  if (!raw) return std::unexpected(raw.error());
  return finish(std::move(*raw));
}

}  // namespace elvarin::morph::conj

/*
 * Parses JSON into a document under strict rules, then offers checked reads of its values. Parsing
 * first tries a quick reader for plain documents; if that gives up for whatever reason, the text
 * is parsed again from the start by the general parser, whose byte offsets become a line and
 * column. Both feed the same kind of builder, so repeated members and deep nesting are refused on
 * either route. The typed reads return a French error rather than convert between kinds.
 */
#include "common/json.h"

#include "common/json_sax.h"

#include <iterator>
#include <optional>

#include <fmt/format.h>

namespace elvarin::json {
namespace {

// French name of a syntax error, from the parser's own description.
std::string describe(std::string_view what) {
  struct Kind {
    std::string_view needle, french;
  } kinds[] = {
      {"unexpected end of input", "fin de texte inattendue"},
      {"invalid literal", "littéral invalide"},
      {"invalid number", "nombre invalide"},
      {"number overflow", "nombre hors limites"},
      {"invalid string", "texte invalide"},
      {"ill-formed UTF-8", "UTF-8 invalide"},
  };
  // The first needle found wins, so the order of the table counts. A description matching none
  // gets the general wording below.
  for (const auto& k : kinds)
    if (what.find(k.needle) != std::string_view::npos) return std::string(k.french);
  return "syntaxe JSON invalide";
}

// Input iterator that counts the bytes the parser has consumed, so that events which carry
// no position (a repeated member) can still be placed.
class CountingIterator {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  // The counter lives outside the iterator, so copies made by the parser all add to the same total
  // and the builder can read it during an event.
  CountingIterator(const char* p, std::size_t* consumed) : p_(p), consumed_(consumed) {}
  reference operator*() const { return *p_; }
  CountingIterator& operator++() {
    ++p_;
    ++*consumed_;
    return *this;
  }
  CountingIterator operator++(int) {
    CountingIterator old = *this;
    // Goes through the prefix form, so the byte is counted exactly once.
    ++*this;
    return old;
  }
  bool operator==(const CountingIterator& o) const { return p_ == o.p_; }
  bool operator!=(const CountingIterator& o) const { return p_ != o.p_; }

 private:
  const char* p_;
  std::size_t* consumed_;
};

// Builds the document, refusing repeated members and deep nesting.
class StrictBuilder final : public nlohmann::json_sax<Value> {
 public:
  explicit StrictBuilder(const std::size_t* consumed) : consumed_(consumed) {}

  bool null() override { return put(Value(nullptr)); }
  bool boolean(bool v) override { return put(Value(v)); }
  bool number_integer(number_integer_t v) override { return put(Value(v)); }
  bool number_unsigned(number_unsigned_t v) override { return put(Value(v)); }
  // The general parser turns an integer that fits no 64-bit type into a float.
  // 18446744073709551616 (2^64) arrives here with neither point nor exponent in `raw` and is
  // refused, while 1e3 is kept as a float.
  bool number_float(number_float_t v, const string_t& raw) override {
    // Written as an integer but too large for 64 bits: no reader could take it.
    if (raw.find_first_of(".eE") == string_t::npos) return fail("nombre hors limites", *consumed_);
    return put(Value(v));
  }
  bool string(string_t& v) override { return put(Value(std::move(v))); }
  bool binary(binary_t&) override { return fail("valeur binaire inattendue", *consumed_); }

  bool start_object(std::size_t) override { return open(Value::object()); }
  bool start_array(std::size_t) override { return open(Value::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }

  bool key(string_t& k) override {
    Value& obj = *stack_.back();
    // Checked before the value is read: earlier members of this object are already in it, and the
    // later emplace() would otherwise keep the old value without a word.
    if (obj.contains(k)) return fail(fmt::format("membre en double « {} »", k), *consumed_);
    // Held until the value's event. A container takes the name when it opens, before its own
    // members arrive, so one slot is enough at any depth.
    pending_key_ = std::move(k);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    // done_ is set as soon as the root is stored, even if it is a container still open. Only with
    // an empty stack as well is the document complete, and the error then lies in what follows it.
    if (done_ && stack_.empty()) return fail("texte après la fin du document", position);
    return fail(describe(ex.what()), position);
  }

  Value take_root() { return std::move(root_); }
  const std::optional<std::pair<std::string, std::size_t>>& error() const { return error_; }

 private:
  bool fail(std::string what, std::size_t offset) {
    // The first error is kept; returning false tells the parser to stop.
    if (!error_) error_.emplace(std::move(what), offset);
    return false;
  }

  // Stores a value in the innermost open container, or as the root, and returns its address for
  // open() to push. Adding to an array may move its elements, but an element that is a container
  // has been closed and popped by then, so the pointers on the stack stay valid.
  Value* insert(Value&& v) {
    if (stack_.empty()) {
      root_ = std::move(v);
      done_ = true;
      return &root_;
    }
    Value& parent = *stack_.back();
    if (parent.is_array()) {
      parent.push_back(std::move(v));
      return &parent.back();
    }
    auto [it, inserted] = parent.emplace(std::move(pending_key_), std::move(v));
    return &*it;
  }

  bool put(Value&& v) {
    insert(std::move(v));
    return true;
  }

  bool open(Value&& container) {
    // With 126 containers open, one more is accepted as the 127th; the next makes 127 + 1 = 128
    // and is refused.
    if (stack_.size() + 1 >= kMaxDepth) return fail("imbrication trop profonde", *consumed_);
    stack_.push_back(insert(std::move(container)));
    return true;
  }

  bool close() {
    stack_.pop_back();
    return true;
  }

  const std::size_t* consumed_;
  Value root_;
  // The open containers, outermost first, each pointing into root_ or being root_ itself. They are
  // not owned.
  std::vector<Value*> stack_;
  string_t pending_key_;
  bool done_ = false;
  std::optional<std::pair<std::string, std::size_t>> error_;
};

ParseError place(std::string_view text, std::string what, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return ParseError{std::move(what), line, column};
}

std::string type_name(const Value& v) {
  switch (v.type()) {
    case Value::value_t::null: return "null";
    case Value::value_t::boolean: return "booléen";
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned: return "entier";
    case Value::value_t::number_float: return "nombre à virgule";
    case Value::value_t::string: return "texte";
    case Value::value_t::array: return "tableau";
    case Value::value_t::object: return "objet";
    default: return "valeur";
  }
}

std::string expected_but(std::string_view wanted, const Value& v) {
  return fmt::format("{} attendu, {} trouvé", wanted, type_name(v));
}

}  // namespace

std::string ParseError::message() const { return fmt::format("{} à la ligne {}, colonne {}", what, line, column); }

std::expected<Value, ParseError> parse(std::string_view text) {
  // Plain documents (the compiled-in headers and tables) take the quick reader; any
  // other, and any error, the general parser, which places and words the error.
  std::size_t unplaced = 0;
  // Offsets from this builder are never shown, so its counter can stay at 0.
  StrictBuilder quick(&unplaced);
  // A failed quick run may leave a half-built document; it is dropped with `quick`, and the
  // general parser starts with a new builder.
  if (sax_parse_plain(text, quick) && !quick.error()) return quick.take_root();
  std::size_t consumed = 0;
  StrictBuilder builder(&consumed);
  CountingIterator first(text.data(), &consumed);
  CountingIterator last(text.data() + text.size(), &consumed);
  // The final `true` makes the parser refuse text after the document.
  const bool ok = Value::sax_parse(first, last, &builder, nlohmann::detail::input_format_t::json, true);
  if (!ok || builder.error()) {
    if (builder.error()) {
      const auto& [what, offset] = *builder.error();
      // The lexer reports one past the offending byte.
      return std::unexpected(place(text, what, offset == 0 ? 0 : offset - 1));
    }
    return std::unexpected(place(text, "JSON invalide", consumed));
  }
  return builder.take_root();
}

std::expected<std::vector<const Value*>, std::string> record(const Value& value, std::span<const Member> members) {
  std::vector<const Value*> out(members.size(), nullptr);
  if (value.is_array()) {
    // An array is matched by position, so it may be shorter than `members` only by as many values
    // as there are optional members. With three members, the last one optional, arrays of two or
    // three values pass, and two values leave the third slot null. This form therefore needs
    // optional members last.
    const std::size_t required = static_cast<std::size_t>(
        std::count_if(members.begin(), members.end(), [](const Member& m) { return !m.optional; }));
    if (value.size() < required || value.size() > members.size())
      return std::unexpected(fmt::format("tableau de {} valeurs attendu, {} trouvées", members.size(), value.size()));
    for (std::size_t i = 0; i < value.size(); ++i) out[i] = &value[i];
    return out;
  }
  if (!value.is_object()) return std::unexpected(expected_but("objet ou tableau", value));
  for (std::size_t i = 0; i < members.size(); ++i) {
    auto it = value.find(members[i].name);
    if (it != value.end()) {
      out[i] = &*it;
    } else if (!members[i].optional) {
      return std::unexpected(fmt::format("membre manquant « {} »", members[i].name));
    }
  }
  return out;
}

std::expected<std::int64_t, std::string> get_int(const Value& v) {
  // is_number_integer() is true of unsigned values as well, and the parser stores integers without
  // a minus sign as unsigned, so both kinds must be handled.
  if (v.is_number_integer() && !v.is_number_unsigned()) return v.get<std::int64_t>();
  if (v.is_number_unsigned()) {
    const auto u = v.get<std::uint64_t>();
    // 9223372036854775807 still fits; one more is refused rather than wrapped to a negative
    // number.
    if (u <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(u);
    return std::unexpected(std::string("entier trop grand"));
  }
  return std::unexpected(expected_but("entier", v));
}

std::expected<std::uint64_t, std::string> get_uint(const Value& v) {
  if (v.is_number_unsigned()) return v.get<std::uint64_t>();
  // What remains is stored as signed. In a parsed document that means a minus sign was written, so
  // -5 is refused, and -0 too.
  if (v.is_number_integer()) return std::unexpected(std::string("entier positif attendu"));
  return std::unexpected(expected_but("entier", v));
}

std::expected<double, std::string> get_float(const Value& v) {
  // Integers are converted, and beyond 2^53 may be rounded to the nearest double.
  if (v.is_number()) return v.get<double>();
  return std::unexpected(expected_but("nombre", v));
}

std::expected<bool, std::string> get_bool(const Value& v) {
  if (v.is_boolean()) return v.get<bool>();
  return std::unexpected(expected_but("booléen", v));
}

std::expected<std::string_view, std::string> get_string(const Value& v) {
  // The view points into `v` and holds only while `v` lives unchanged.
  if (v.is_string()) return std::string_view(v.get_ref<const Value::string_t&>());
  return std::unexpected(expected_but("texte", v));
}

std::expected<std::reference_wrapper<const Value::array_t>, std::string> get_array(const Value& v) {
  // Wrapped because std::expected cannot hold a plain reference; the array still belongs to `v`.
  if (v.is_array()) return std::cref(v.get_ref<const Value::array_t&>());
  return std::unexpected(expected_but("tableau", v));
}

}  // namespace elvarin::json

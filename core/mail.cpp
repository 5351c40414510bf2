/*
 * Reads a mail message from JSON text into a Message, and writes alerts out as JSON. Reading goes
 * top down: read_message splits the parsed value into slots, one per field, and assign hands each
 * slot that is present to the reader for its type, which may split a nested record or list in the
 * same way. A failure travels up as the error of a std::expected, and nested readers extend the
 * path so that the text names the exact place. Writing builds an ordered array and prints it with
 * dump_pretty.
 */
#include "core/mail.h"

#include <fmt/format.h>

#include "common/json.h"
#include "core/json_output.h"

namespace elvarin::core {
namespace {

using json::Value;
// Either the value read or the French text of the first error met.
template <typename T>
using Read = std::expected<T, std::string>;

std::string kind_of(const Value& v) {
  switch (v.type()) {
    case Value::value_t::null: return "null";
    case Value::value_t::boolean: return "un booléen";
    case Value::value_t::number_integer:
    case Value::value_t::number_unsigned: return "un entier";
    case Value::value_t::number_float: return "un nombre à virgule";
    case Value::value_t::string: return "un texte";
    case Value::value_t::array: return "un tableau";
    case Value::value_t::object: return "un objet";
    default: return "une valeur";
  }
}

// For a number given as the name of the third recipient, the text reads « type invalide pour «
// to[2].name » : un entier au lieu d’un texte ». `wanted` must therefore begin with a vowel, as
// the elided « d’ » stands before it.
std::unexpected<std::string> invalid_type(std::string_view path, const Value& v, std::string_view wanted) {
  return std::unexpected(fmt::format("type invalide pour « {} » : {} au lieu d’{}", path, kind_of(v), wanted));
}

Read<std::string> read_text(const Value& v, std::string_view path) {
  if (!v.is_string()) return invalid_type(path, v, "un texte");
  return v.get<std::string>();
}

template <typename T>
Read<T> read_unsigned(const Value& v, std::string_view path) {
  // Negative integers and numbers with a decimal point, even 3.0, fail this test and get the type
  // error.
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    // Compared at 64 bits before the cast, which would otherwise wrap: 4294967296 read as 32 bits
    // would become 0. A value too large falls through to the same error as a wrong type.
    if (n <= std::numeric_limits<T>::max()) return static_cast<T>(n);
  }
  return invalid_type(path, v, fmt::format("un entier positif de {} bits", 8 * sizeof(T)));
}

// The values of a record's members, each absent member a null slot.
Read<std::vector<const Value*>> record_slots(const Value& v, std::string_view path, std::string_view record,
                                             std::span<const json::Member> members) {
  // Checked here so that a plain value is reported with its path and the expected record's name.
  if (!v.is_object() && !v.is_array()) return invalid_type(path, v, record);
  auto slots = json::record(v, members);
  if (!slots) return std::unexpected(fmt::format("« {} » : {}", path, slots.error()));
  return *slots;
}

// A null slot counts as success and leaves `out` with its default. `out` is written only once the
// reader has succeeded, so a failed read leaves it unchanged.
template <typename T, typename F>
std::expected<void, std::string> assign(const Value* slot, std::string path, T& out, F reader) {
  if (slot == nullptr) return {};
  auto r = reader(*slot, path);
  if (!r) return std::unexpected(r.error());
  out = std::move(*r);
  return {};
}

Read<Address> read_address(const Value& v, std::string_view path) {
  static constexpr json::Member kMembers[] = {{"name", true}, {"address", true}};
  // Slots follow the order of kMembers, so the indexes below must change together with that table.
  auto slots = record_slots(v, path, "un objet Address", kMembers);
  if (!slots) return std::unexpected(slots.error());
  Address a;
  if (auto r = assign(slots->at(0), fmt::format("{}.name", path), a.name, read_text); !r)
    return std::unexpected(r.error());
  if (auto r = assign(slots->at(1), fmt::format("{}.address", path), a.address, read_text); !r)
    return std::unexpected(r.error());
  return a;
}

Read<Attachment> read_attachment(const Value& v, std::string_view path) {
  static constexpr json::Member kMembers[] = {{"name", true}, {"size", true}, {"type", true}};
  auto slots = record_slots(v, path, "un objet Attachment", kMembers);
  if (!slots) return std::unexpected(slots.error());
  Attachment a;
  if (auto r = assign(slots->at(0), fmt::format("{}.name", path), a.name, read_text); !r)
    return std::unexpected(r.error());
  if (auto r = assign(slots->at(1), fmt::format("{}.size", path), a.size, read_unsigned<std::uint64_t>); !r)
    return std::unexpected(r.error());
  if (auto r = assign(slots->at(2), fmt::format("{}.type", path), a.type, read_text); !r)
    return std::unexpected(r.error());
  return a;
}

// Stops at the first item that fails and drops those already read. Each item's path carries its
// index from 0, as in « attachments[1] ».
template <typename T>
Read<std::vector<T>> read_list(const Value& v, std::string_view path, Read<T> (*item)(const Value&, std::string_view)) {
  if (!v.is_array()) return invalid_type(path, v, "une liste");
  std::vector<T> out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto r = item(v[i], fmt::format("{}[{}]", path, i));
    if (!r) return std::unexpected(r.error());
    out.push_back(std::move(*r));
  }
  return out;
}

// Gives the list reader the two-parameter form that assign calls.
Read<std::vector<Address>> read_addresses(const Value& v, std::string_view path) {
  return read_list<Address>(v, path, read_address);
}
Read<std::vector<Attachment>> read_attachments(const Value& v, std::string_view path) {
  return read_list<Attachment>(v, path, read_attachment);
}

}  // namespace

std::expected<Message, std::string> read_message(std::string_view json_text) {
  auto doc = json::parse(json_text);
  if (!doc) return std::unexpected(doc.error().message());
  // This order is also the field order of the array form, and the indexes s[0] to s[10] below
  // depend on it.
  static constexpr json::Member kMembers[] = {
      {"version", true}, {"language", true}, {"mode", true}, {"from", true},   {"to", true},          {"cc", true},
      {"bcc", true},     {"subject", true},  {"body", true}, {"quoted", true}, {"attachments", true},
  };
  auto slots = record_slots(*doc, "message", "un objet Message", kMembers);
  if (!slots) return std::unexpected(slots.error());
  const auto& s = *slots;
  Message m;
  // The initialisers run from first to last and all of them run, even after one has failed. The
  // loop below then returns the earliest failure in field order, and the partly filled message is
  // discarded.
  std::expected<void, std::string> steps[] = {
      assign(s[0], "version", m.version, read_unsigned<std::uint32_t>),
      assign(s[1], "language", m.language, read_text),
      assign(s[2], "mode", m.mode, read_text),
      assign(s[3], "from", m.from, read_address),
      assign(s[4], "to", m.to, read_addresses),
      assign(s[5], "cc", m.cc, read_addresses),
      assign(s[6], "bcc", m.bcc, read_addresses),
      assign(s[7], "subject", m.subject, read_text),
      assign(s[8], "body", m.body, read_text),
      assign(s[9], "quoted", m.quoted, read_text),
      assign(s[10], "attachments", m.attachments, read_attachments),
  };
  for (auto& step : steps)
    if (!step) return std::unexpected(step.error());
  return m;
}

std::string alerts_to_json(std::span<const Alert> alerts) {
  // Starts as an array, so that an empty list of alerts still prints as one.
  OrderedJson array = OrderedJson::array();
  for (const auto& a : alerts) {
    OrderedJson o = OrderedJson::object();
    // Members print in the order they are added here.
    o["kind"] = std::string(a.kind);
    severity_json_entry(o, a.severity);
    o["message"] = a.message;
    if (a.field) o["field"] = std::string(*a.field);
    if (a.text) o["text"] = *a.text;
    array.push_back(std::move(o));
  }
  return dump_pretty(array);
}

}  // namespace elvarin::core

/*
 * Turns the engine's enums, options and findings into text. A finding goes through to_json into an
 * ordered tree, then through dump_pretty into a string, which the writer indents and hands to its
 * sink. The writer keeps one bit of state between calls, whether anything was added yet, which
 * decides both the separators and the closing text.
 */
#include "core/types.h"

#include <fmt/format.h>

#include "core/json_output.h"

namespace elvarin::core {

// The enumerator's value indexes the table, so the names must stay in the enum's order, and a new
// enumerator needs its name here or the read runs past the end. The overloads below work the same
// way.
std::string_view name(Category c) {
  static constexpr std::string_view kNames[] = {"Spelling", "Grammar", "Typography", "Style", "Regional"};
  return kNames[static_cast<std::size_t>(c)];
}

std::string_view name(Severity s) {
  static constexpr std::string_view kNames[] = {"Error", "Warning", "Suggestion"};
  return kNames[static_cast<std::size_t>(s)];
}

std::string_view name(Register r) {
  static constexpr std::string_view kNames[] = {"QuebecStandard", "Regional",  "Familiar",
                                                "Slang",          "Anglicism", "Dated"};
  return kNames[static_cast<std::size_t>(r)];
}

std::string_view name(SpellingVariant v) {
  static constexpr std::string_view kNames[] = {"All", "Classic", "Reform1990"};
  return kNames[static_cast<std::size_t>(v)];
}

std::string_view name(Profile p) {
  static constexpr std::string_view kNames[] = {"Quebec", "International"};
  return kNames[static_cast<std::size_t>(p)];
}

std::string options_text(const AnalysisOptions& o) {
  std::string rules;
  for (const auto& [key, on] : o.rule_options) {
    if (!rules.empty()) rules += ", ";
    // Quoting the key as JSON keeps a comma or colon inside it from looking like a separator: a on
    // and b off give "a": true, "b": false.
    rules += OrderedJson(key).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    rules += on ? ": true" : ": false";
  }
  return fmt::format(
      "AnalysisOptions {{ profile: {}, variant: {}, check_spelling: {}, check_grammar: {}, "
      "check_typography: {}, check_style: {}, show_regional: {}, long_sentence_words: {}, "
      "rule_options: {{{}}} }}",
      name(o.profile), name(o.variant), o.check_spelling, o.check_grammar, o.check_typography, o.check_style,
      o.show_regional, o.long_sentence_words, rules);
}

void severity_json_entry(OrderedJson& object, Severity severity) { object["severity"] = std::string(name(severity)); }

namespace {

OrderedJson optional_text(const std::optional<std::string>& s) { return s ? OrderedJson(*s) : OrderedJson(nullptr); }

}  // namespace

// The keys come out in the order they are assigned here, so moving a line changes the output.
OrderedJson to_json(const Diagnostic& d) {
  OrderedJson o = OrderedJson::object();
  o["start"] = d.start;
  o["end"] = d.end;
  o["start_char"] = d.start_char;
  o["end_char"] = d.end_char;
  o["category"] = std::string(name(d.category));
  severity_json_entry(o, d.severity);
  o["rule_id"] = d.rule_id;
  o["message"] = d.message;
  o["explanation"] = optional_text(d.explanation);
  o["url"] = optional_text(d.url);
  // Set before the loop so that a finding without suggestions still gets an empty array.
  o["suggestions"] = OrderedJson::array();
  for (const auto& s : d.suggestions) o["suggestions"].push_back(s);
  o["register"] = d.register_ ? OrderedJson(std::string(name(*d.register_))) : OrderedJson(nullptr);
  o["text"] = d.text;
  return o;
}

std::string dump_pretty(const OrderedJson& value) {
  // Characters outside ASCII are written as they are, and bytes that are not UTF-8 become the
  // replacement character instead of making dump throw.
  return value.dump(2, ' ', false, OrderedJson::error_handler_t::replace);
}

void DiagnosticsJsonWriter::add(const Diagnostic& d) {
  // An element of the pretty array is the element pretty-printed alone, every line
  // indented one level more; strings hold no raw line feed, JSON escapes them.
  const std::string alone = dump_pretty(to_json(d));
  // The separator goes before each element because the writer cannot know whether another will
  // follow. Reusing item_ keeps its capacity from one finding to the next.
  item_.assign(empty_ ? "[\n  " : ",\n  ");
  for (const char c : alone) {
    item_.push_back(c);
    if (c == '\n') item_.append("  ");
  }
  empty_ = false;
  sink_(item_);
}

// The last element ends without a line feed, so the bracket brings its own.
void DiagnosticsJsonWriter::finish() { sink_(empty_ ? "[]" : "\n]"); }

std::string diagnostics_to_json(std::span<const Diagnostic> diagnostics) {
  std::string out;
  DiagnosticsJsonWriter writer([&out](std::string_view piece) { out.append(piece); });
  for (const Diagnostic& d : diagnostics) writer.add(d);
  writer.finish();
  return out;
}

}  // namespace elvarin::core

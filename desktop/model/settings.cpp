/*
 * Turns the preferences into JSON text and back. On the way in, read_settings parses the text and
 * hands each member to a Reader, which checks its type, stores it in the Settings being filled and
 * notes the key when the value cannot be used. On the way out, to_json lays the members out by
 * hand through Writer and block, so order and indentation are its own. Both directions share the
 * name tables for enum values, and members Reader does not recognise travel through `unknown` back
 * into the text.
 */
#include "desktop/model/settings.h"

#include "common/utf8.h"
#include "common/white_space.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace elvarin::desktop {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

template <class E>
struct Named {
  E value;
  std::string_view name;
};

// The names are the file's own words: after a rename, value_of would refuse files that hold the
// former name. The first entry of a table is also what name_of falls back to.
constexpr std::array<Named<core::Profile>, 2> kProfiles{
    {{core::Profile::Quebec, "Quebec"}, {core::Profile::International, "International"}}};
constexpr std::array<Named<core::SpellingVariant>, 3> kVariants{{{core::SpellingVariant::All, "All"},
                                                                 {core::SpellingVariant::Classic, "Classic"},
                                                                 {core::SpellingVariant::Reform1990, "Reform1990"}}};
constexpr std::array<Named<Theme>, 3> kThemes{{{Theme::Light, "Light"}, {Theme::Dark, "Dark"}, {Theme::Auto, "Auto"}}};

template <class E, std::size_t N>
std::string_view name_of(const std::array<Named<E>, N>& table, E value) {
  for (const auto& n : table)
    if (n.value == value) return n.name;
  // Reached only by a value that no entry holds, such as a number cast to the enum; the text then
  // still carries a name that value_of can read.
  return table.front().name;
}

// The match is exact: "Dark" gives Theme::Dark, "dark" gives none.
template <class E, std::size_t N>
std::optional<E> value_of(const std::array<Named<E>, N>& table, const json::Value& v) {
  if (!v.is_string()) return std::nullopt;
  const auto& s = v.get_ref<const std::string&>();
  for (const auto& n : table)
    if (n.name == s) return n.value;
  return std::nullopt;
}

// A JSON string; the text must be valid UTF-8.
std::string json_string(std::string_view text) { return json::Value(std::string(text)).dump(); }

std::string float_text(float value) {
  if (!std::isfinite(value)) value = 12.0F;
  std::array<char, 32> buffer{};
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), ec == std::errc{} ? end : buffer.data());
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Writes the lines of one key: `value_lines` is the value's text, its later lines already
// indented relative to the key.
class Writer {
 public:
  // The comma goes before each key but the first, so no caller needs to know whether another key
  // follows. `value` is copied in as it stands and must already be JSON.
  void key(std::string_view name, std::string_view value) {
    if (!first_) out_ += ",\n";
    first_ = false;
    out_ += "  ";
    out_ += json_string(name);
    out_ += ": ";
    out_ += value;
  }
  std::string finish() && { return std::move(out_) + "\n}"; }

 private:
  std::string out_ = "{\n";
  bool first_ = true;
};

// A list or object of the given member lines: "[]" or "{}" when empty, else one member per
// line indented two spaces deeper than `indent`, the closing bracket at `indent`.
std::string block(char open, char close, const std::vector<std::string>& members, std::string_view indent) {
  if (members.empty()) return std::string{open, close};
  std::string out(1, open);
  // With an `indent` of two spaces, members sit at four and the closing bracket at two, in line
  // with the key.
  for (std::size_t i = 0; i < members.size(); ++i) {
    out += "\n";
    out += indent;
    out += "  ";
    out += members[i];
    if (i + 1 < members.size()) out += ",";
  }
  out += "\n";
  out += indent;
  out.push_back(close);
  return out;
}

// A value of an unknown key, pretty-printed and indented to sit after the key.
std::string unknown_value_text(const json::Value& value) {
  const std::string dumped = value.dump(2, ' ', false, json::Value::error_handler_t::replace);
  std::string out;
  for (char c : dumped) {
    out.push_back(c);
    // dump escapes line feeds inside strings, so a '\n' met here is layout: a nested line at two
    // spaces moves to four.
    if (c == '\n') out += "  ";
  }
  return out;
}

// --- Reading, key by key ---

struct Reader {
  Settings& settings;
  std::vector<std::string>& rejected;

  void reject(std::string_view key) {
    if (std::find(rejected.begin(), rejected.end(), key) == rejected.end()) rejected.emplace_back(key);
  }

  void flag(std::string_view key, const json::Value& v, bool& field) {
    if (v.is_boolean()) {
      field = v.get<bool>();
    } else {
      reject(key);
    }
  }

  template <class E, std::size_t N>
  void named(std::string_view key, const json::Value& v, const std::array<Named<E>, N>& table, E& field) {
    if (auto e = value_of(table, v)) {
      field = *e;
    } else {
      reject(key);
    }
  }

  void sentence_words(const json::Value& v) {
    // -3, 40.5 and "40" are refused, while 0 becomes 5 and 9000 becomes 500. The clamp works on 64
    // bits before the cast, so the cast cannot cut a large number short.
    if (!v.is_number_unsigned()) return reject("long_sentence_words");
    settings.long_sentence_words = static_cast<std::size_t>(std::clamp<std::uint64_t>(v.get<std::uint64_t>(), 5, 500));
  }

  void font_size(const json::Value& v) {
    if (!v.is_number()) return reject("font_size");
    const double d = v.get<double>();
    // Converting a double beyond the float range is undefined, so the range is tested first. 1e300
    // gives 12, whereas 100 fits and is clamped to 72; neither is rejected.
    const bool fits = std::isfinite(d) && std::abs(d) <= std::numeric_limits<float>::max();
    settings.font_size = std::clamp(fits ? static_cast<float>(d) : 12.0F, 6.0F, 72.0F);
  }

  void recent(const json::Value& v) {
    if (!v.is_array()) return reject("recent_files");
    for (const auto& item : v) {
      if (!item.is_string()) {
        reject("recent_files");
        continue;
      }
      // Paths past the tenth are dropped without a rejection, but a non-string among them is still
      // reported.
      if (settings.recent_files.size() < Settings::kMaxRecentFiles)
        settings.recent_files.push_back(item.get<std::string>());
    }
  }

  void ignored(const json::Value& v) {
    if (!v.is_array()) return reject("ignored");
    for (const auto& item : v) {
      // item.end() stands for "not found" when the item is no object, so one test handles a wrong
      // type and a missing member alike. That test must compare with end() before it dereferences
      // either iterator.
      const auto rule = item.is_object() ? item.find("rule_id") : item.end();
      const auto text = item.is_object() ? item.find("text") : item.end();
      if (rule == item.end() || text == item.end() || !rule->is_string() || !text->is_string()) {
        reject("ignored");
        continue;
      }
      settings.ignored.push_back({rule->get<std::string>(), text->get<std::string>()});
    }
  }

  void rule_options(const json::Value& v) {
    if (!v.is_object()) return reject("rule_options");
    for (const auto& [id, on] : v.items()) {
      if (on.is_boolean()) {
        settings.rule_options[id] = on.get<bool>();
      } else {
        reject("rule_options");
      }
    }
  }

  void member(const std::string& key, const json::Value& v) {
    Settings& s = settings;
    if (key == "profile") return named(key, v, kProfiles, s.profile);
    if (key == "variant") return named(key, v, kVariants, s.variant);
    if (key == "realtime") return flag(key, v, s.realtime);
    if (key == "check_spelling") return flag(key, v, s.check_spelling);
    if (key == "check_grammar") return flag(key, v, s.check_grammar);
    if (key == "check_typography") return flag(key, v, s.check_typography);
    if (key == "check_style") return flag(key, v, s.check_style);
    if (key == "show_regional") return flag(key, v, s.show_regional);
    if (key == "long_sentence_words") return sentence_words(v);
    if (key == "theme") return named(key, v, kThemes, s.theme);
    if (key == "font_size") return font_size(v);
    if (key == "wrap") return flag(key, v, s.wrap);
    if (key == "show_panel") return flag(key, v, s.show_panel);
    if (key == "recent_files") return recent(v);
    if (key == "ignored") return ignored(v);
    if (key == "rule_options") return rule_options(v);
    // A key that to_json writes needs its line above; otherwise it would land here and be written
    // a second time after the known ones.
    s.unknown.emplace(key, v);
  }
};

}  // namespace

int window_theme(Theme theme) {
  switch (theme) {
    case Theme::Light: return 1;
    case Theme::Dark: return 2;
    case Theme::Auto: return 0;
  }
  return 0;
}

std::string Settings::to_json() const {
  const auto flag = [](bool b) { return b ? "true" : "false"; };
  Writer w;
  w.key("profile", json_string(name_of(kProfiles, profile)));
  w.key("variant", json_string(name_of(kVariants, variant)));
  w.key("realtime", flag(realtime));
  w.key("check_spelling", flag(check_spelling));
  w.key("check_grammar", flag(check_grammar));
  w.key("check_typography", flag(check_typography));
  w.key("check_style", flag(check_style));
  w.key("show_regional", flag(show_regional));
  w.key("long_sentence_words", fmt::format("{}", long_sentence_words));
  w.key("theme", json_string(name_of(kThemes, theme)));
  w.key("font_size", float_text(font_size));
  w.key("wrap", flag(wrap));
  w.key("show_panel", flag(show_panel));

  // json_string dumps in strict mode, which throws on text that is not UTF-8, so the paths, items
  // and ids below pass through is_valid first.
  std::vector<std::string> members;
  for (const auto& path : recent_files)
    if (utf8::is_valid(path)) members.push_back(json_string(path));
  w.key("recent_files", block('[', ']', members, "  "));

  members.clear();
  for (const auto& item : ignored) {
    if (!utf8::is_valid(item.rule_id) || !utf8::is_valid(item.text)) continue;
    members.push_back(
        block('{', '}', {"\"rule_id\": " + json_string(item.rule_id), "\"text\": " + json_string(item.text)}, "    "));
  }
  w.key("ignored", block('[', ']', members, "  "));

  members.clear();
  for (const auto& [id, on] : rule_options)
    if (utf8::is_valid(id)) members.push_back(json_string(id) + ": " + flag(on));
  w.key("rule_options", block('{', '}', members, "  "));

  for (const auto& [key, value] : unknown) w.key(key, unknown_value_text(value));
  return std::move(w).finish();
}

void Settings::push_recent(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path resolved = std::filesystem::canonical(path, error);
  // canonical fails for a file that does not exist; the path is then kept as given.
  if (error) resolved = path;
  const std::filesystem::path normal = resolved.lexically_normal();
  // Earlier entries for the path go before the new one is inserted, so opening a listed file again
  // moves it to the head. A full list of ten loses its last entry only when the path is new.
  std::erase_if(recent_files,
                [&](const std::string& entry) { return std::filesystem::path(entry).lexically_normal() == normal; });
  recent_files.insert(recent_files.begin(), resolved.string());
  if (recent_files.size() > kMaxRecentFiles) recent_files.resize(kMaxRecentFiles);
}

void Settings::set_rule_option(const std::string& id, bool value, bool default_value) {
  if (value != default_value) {
    rule_options[id] = value;
  } else {
    rule_options.erase(id);
  }
}

// Fields left out here, such as the theme, the ignored items and the recent files, do not count in
// same_analysis, which compares these options. The threshold is clamped again because the field
// can be set without passing through read_settings.
core::AnalysisOptions Settings::analysis_options() const {
  core::AnalysisOptions options;
  options.profile = profile;
  options.variant = variant;
  options.check_spelling = check_spelling;
  options.check_grammar = check_grammar;
  options.check_typography = check_typography;
  options.check_style = check_style;
  options.show_regional = show_regional;
  options.long_sentence_words = std::clamp<std::size_t>(long_sentence_words, 5, 500);
  options.rule_options = rule_options;
  return options;
}

std::expected<SettingsReading, std::string> read_settings(std::string_view text) {
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  SettingsReading reading;
  // An empty file gives the defaults with nothing rejected, where the parser would report an
  // error.
  if (is_blank(text)) return reading;
  auto document = json::parse(text);
  if (!document) return std::unexpected(document.error().message());
  if (!document->is_object()) return std::unexpected(std::string("objet JSON attendu"));
  Reader reader{reading.settings, reading.rejected};
  for (const auto& [key, value] : document->items()) reader.member(key, value);
  return reading;
}

}  // namespace elvarin::desktop

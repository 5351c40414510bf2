// Result and option types of the analysis engine, and their JSON form.
#ifndef ELVARIN_CORE_TYPES_H_
#define ELVARIN_CORE_TYPES_H_

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <functional>

namespace elvarin::core {

enum class Category : std::uint8_t { Spelling, Grammar, Typography, Style, Regional };
enum class Severity : std::uint8_t { Error, Warning, Suggestion };
enum class Register : std::uint8_t { QuebecStandard, Regional, Familiar, Slang, Anglicism, Dated };
enum class SpellingVariant : std::uint8_t { All, Classic, Reform1990 };
enum class Profile : std::uint8_t { Quebec, International };

// English names, as written in JSON.
std::string_view name(Category c);
std::string_view name(Severity s);
std::string_view name(Register r);
std::string_view name(SpellingVariant v);
std::string_view name(Profile p);

// One finding. Byte offsets into the checked text, and the same positions in characters.
struct Diagnostic {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  std::uint64_t start_char = 0;
  std::uint64_t end_char = 0;
  Category category = Category::Spelling;
  Severity severity = Severity::Error;
  std::string rule_id;
  std::string message;
  std::optional<std::string> explanation;
  std::optional<std::string> url;
  std::vector<std::string> suggestions;  // an empty text means: remove the flagged text
  std::optional<Register> register_;
  std::string text;

  bool operator==(const Diagnostic&) const = default;
};

struct AnalysisOptions {
  Profile profile = Profile::Quebec;
  SpellingVariant variant = SpellingVariant::All;
  bool check_spelling = true;
  bool check_grammar = true;
  bool check_typography = true;
  bool check_style = true;
  bool show_regional = true;
  std::size_t long_sentence_words = 40;
  std::map<std::string, bool> rule_options;  // ascending byte order of the keys

  bool operator==(const AnalysisOptions&) const = default;
};

// One grammar rule option offered to the user.
struct RuleOption {
  std::string id;                // key of AnalysisOptions::rule_options
  std::string label;             // the rule base's label, else the identifier
  std::string description;       // the rule base's description, else empty
  std::string group;             // label of its layout group, else the group's identifier
  bool default_enabled = false;  // its effective default; off when it has none
  bool operator==(const RuleOption&) const = default;
};

// The canonical one-line text of every field: equal options, equal text; any difference in
// any field, a different text. Hashed into the paragraph-cache key.
std::string options_text(const AnalysisOptions& options);

// The pretty-printed array of findings (two-space indentation, thirteen keys in order,
// absent values as null, only the escapes JSON requires). No trailing line feed.
std::string diagnostics_to_json(std::span<const Diagnostic> diagnostics);

// Writes the text of diagnostics_to_json to `sink` in pieces, one finding at a time, so
// that a long list never exists whole as a JSON tree or a string, nor needs to exist whole
// at all: findings can be added as they come. Not thread-safe.
class DiagnosticsJsonWriter {
 public:
  explicit DiagnosticsJsonWriter(std::function<void(std::string_view)> sink) : sink_(std::move(sink)) {}
  void add(const Diagnostic& d);
  // Closes the array ("[]" when nothing was added); call once, after the last add.
  void finish();

 private:
  std::function<void(std::string_view)> sink_;
  std::string item_;
  bool empty_ = true;
};

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_TYPES_H_

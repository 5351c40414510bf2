// Regional findings: the words the engine hands in and the annotations that come out.
#ifndef ELVARIN_QUEBEC_ANNOTATION_H_
#define ELVARIN_QUEBEC_ANNOTATION_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quebec/sense.h"

namespace elvarin::quebec {

// One word token of a paragraph, as the analysis engine prepares it.
struct WordToken {
  std::string text;                 // as written
  std::vector<std::string> lemmas;  // from the spelling lexicon; empty for unknown words
  std::size_t start = 0;            // byte offsets in the paragraph
  std::size_t end = 0;
  // The spelling lexicon knows the word and reads it as no verb (« tuner », a noun): a verb of
  // the regional table written the same is a standard reading there.
  bool known_not_verb = false;
};

// A byte range of the paragraph, end excluded.
struct ByteSpan {
  std::size_t start = 0;
  std::size_t end = 0;
};

// Severity codes of an annotation (the engine adds one to get its own severity).
inline constexpr std::uint8_t kSeverityWarning = 0;     // anglicisms
inline constexpr std::uint8_t kSeveritySuggestion = 1;  // everything else

struct Annotation {
  std::string message;
  std::string explanation;  // the sense, the alternatives, the source line
  std::vector<std::string> suggestions;
  std::string url;  // may be empty: no link
  std::size_t start = 0;
  std::size_t end = 0;
  // The text the regional reading rests on: the whole match of a context pattern (« elle
  // texte »), else the annotated span itself.
  std::size_t context_start = 0;
  std::size_t context_end = 0;
  std::uint8_t severity = kSeveritySuggestion;
  QcRegister register_class = QcRegister::Regional;
};

// The annotation of one hit, or none when the hit is not reported in this profile. The best
// sense is the one of highest rank (anglicism, popular, familiar, Québec-standard — high only
// in the international profile —, regional, dated), the first on a tie.
// `word_has_non_regional_sense` is the entry's flag for single words, false otherwise.
std::optional<Annotation> make_annotation(std::size_t start, std::size_t end, std::string_view word,
                                          std::span<const QcSense> senses, bool international,
                                          bool word_has_non_regional_sense);

}  // namespace elvarin::quebec

#endif  // ELVARIN_QUEBEC_ANNOTATION_H_

// Plain views of what the Dictionary and Settings windows list: dictionary entries, groups
// of related words, conjugation grids and integrated products, as the application prepares
// them before they become the windows' row records. Plain values; any thread.
#ifndef ELVARIN_DESKTOP_MODEL_VIEW_DATA_H_
#define ELVARIN_DESKTOP_MODEL_VIEW_DATA_H_

#include "dictionary/types.h"
#include "morph/table.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace elvarin::desktop::views {

struct SenseView {
  std::uint32_t number = 0;
  std::string label;  // usage labels then topic labels, joined with ", "; may be empty
  std::string text;
  std::vector<std::string> examples;  // "text — source" when the example has a source
};

struct EntryView {
  std::string word;
  std::string pos;
  std::string tags;           // joined with ", "
  std::string pronunciation;  // framed by backslashes unless stored with its own delimiters
  std::string variants;       // joined with ", "
  std::string source;         // source name, then " — " and the page link when there is one
  std::vector<SenseView> senses;
};

// The display texts of one dictionary entry.
EntryView entry_view(const dictionary::Entry& entry);

// One group of related words: its title, its source and its lines of (word, note) chips.
struct GroupView {
  std::string title;
  std::string source;
  std::vector<std::vector<std::pair<std::string, std::string>>> lines;
};

// The line budget of the relations tabs, in weight units (see group_views).
inline constexpr std::size_t kChipLineBudget = 48;

// Weight of one chip in its line: the word's characters + 4, and the note's characters + 3
// when there is a note (Unicode scalar values, not bytes).
std::size_t chip_weight(std::string_view word, std::string_view note);

// One view per group, in order. The words are packed into lines greedily, in order: a word
// starts a new line when the line already holds one and their weights together would pass
// `budget`; a word heavier than the budget stands alone. A group without words has no line.
std::vector<GroupView> group_views(const std::vector<dictionary::RelatedGroup>& groups,
                                   std::size_t budget = kChipLineBudget);

struct TenseView {
  std::string name;
  std::vector<std::string> forms;
};

// One mood of a conjugation: lines of one tense, or two side by side.
struct MoodView {
  struct Line {
    TenseView left;
    std::optional<TenseView> right;
  };
  std::string name;
  std::vector<Line> lines;
};

// The texts and grid of the conjugation tab.
struct ConjView {
  std::string infinitive;
  std::string group_line;
  std::string participles;  // "Participe présent : …   ·   Participe passé : …", parts left out when empty
  std::vector<MoodView> moods;
};

// Tenses without forms are dropped; the others pair up two by two in table order.
ConjView conj_view(const morph::table::ConjugationTable& table);

}  // namespace elvarin::desktop::views

namespace elvarin::desktop::integration {

// One product of the integration page as its detection describes it.
struct Product {
  std::string name;
  std::string note;                 // help or state sentence
  std::optional<std::string> path;  // where it is installed
  bool enabled = false;             // the integration is in effect
  bool switchable = false;          // the user can switch it from the page
  std::optional<bool> option;       // the pre-send checks of the mail client only
  std::string key;                  // "ulmora", "ormane-office", "ambrel" or "odrisk"
};

}  // namespace elvarin::desktop::integration

#endif  // ELVARIN_DESKTOP_MODEL_VIEW_DATA_H_

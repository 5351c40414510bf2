// Plain views of what the Dictionary and Settings windows list: dictionary entries, groups
// of related words, conjugation grids and integrated products, as the application prepares
// them before they become the windows' row records. Plain values; any thread.
#ifndef ELVARIN_DESKTOP_MODEL_VIEW_DATA_H_
#define ELVARIN_DESKTOP_MODEL_VIEW_DATA_H_

#include "dictionary/types.h"

#include <cstdint>
#include <optional>
#include <string>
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

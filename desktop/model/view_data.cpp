/*
 * Turns dictionary entries, related words and conjugation tables into texts and rows ready for
 * display. The three public functions copy what they need into plain values and keep no state, so
 * the views do not depend on the source data afterwards. Small helpers join lists, frame
 * pronunciations and pair tenses; their common rule is that an empty part brings no separator or
 * label with it.
 */
#include "desktop/model/view_data.h"

#include "common/utf8.h"

#include <string_view>

namespace elvarin::desktop::views {

namespace {

// The separator goes in only once there is text before it, so a single item comes out bare and an
// empty list gives "".
std::string joined(const std::vector<std::string>& items, std::string_view separator = ", ") {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += separator;
    out += item;
  }
  return out;
}

std::string pronunciation_of(const std::optional<std::string>& ipa) {
  // Must come first: front() below needs a string that is not empty.
  if (!ipa || ipa->empty()) return "";
  const char first = ipa->front();
  // Looking at the opening character is enough to tell that the text brings its own delimiters.
  if (first == '/' || first == '[' || first == '\\') return *ipa;
  return "\\" + *ipa + "\\";
}

SenseView sense_view(const dictionary::Sense& sense) {
  // A copy, because the topics are appended to it and the entry is const.
  std::vector<std::string> labels = sense.labels;
  labels.insert(labels.end(), sense.topics.begin(), sense.topics.end());
  SenseView view{sense.number, joined(labels), sense.gloss, {}};
  for (const auto& example : sense.examples)
    view.examples.push_back(example.source && !example.source->empty() ? example.text + " — " + *example.source
                                                                       : example.text);
  return view;
}

}  // namespace

EntryView entry_view(const dictionary::Entry& entry) {
  // Filled by position, and several neighbours are strings, so a swapped pair would still compile:
  // keep the order of the struct.
  EntryView view{entry.word,
                 entry.pos_title,
                 joined(entry.gram_tags),
                 pronunciation_of(entry.ipa),
                 joined(entry.variants),
                 entry.url.empty() ? entry.source : entry.source + " — " + entry.url,
                 {}};
  for (const auto& sense : entry.senses) view.senses.push_back(sense_view(sense));
  return view;
}

std::size_t chip_weight(std::string_view word, std::string_view note) {
  std::size_t weight = utf8::count_chars(word) + 4;
  if (!note.empty()) weight += utf8::count_chars(note) + 3;
  return weight;
}

std::vector<GroupView> group_views(const std::vector<dictionary::RelatedGroup>& groups, std::size_t budget) {
  std::vector<GroupView> out;
  out.reserve(groups.size());
  for (const auto& group : groups) {
    GroupView view;
    view.title = group.label && !group.label->empty() ? *group.label + " (" + group.pos + ")"
                                                      : "Sens général (" + group.pos + ")";
    view.source = group.source;
    std::vector<std::pair<std::string, std::string>> line;
    std::size_t line_weight = 0;
    for (const auto& related : group.words) {
      std::string note = joined(related.labels);
      // Weighed before the note is moved into the line below.
      const std::size_t weight = chip_weight(related.word, note);
      // An empty line takes any word, so an overlong one never leaves an empty line behind it. The
      // strict comparison lets an exact fit stay: 36 + 12 = 48 fits, 45 + 9 = 54 does not.
      if (!line.empty() && line_weight + weight > budget) {
        view.lines.push_back(std::move(line));
        // A moved-from vector has no promised content, so it is emptied before reuse.
        line.clear();
        line_weight = 0;
      }
      line.emplace_back(related.word, std::move(note));
      line_weight += weight;
    }
    // The loop stores a line only when the next word overflows it, so the last one is stored here.
    if (!line.empty()) view.lines.push_back(std::move(line));
    out.push_back(std::move(view));
  }
  return out;
}

namespace {

std::string participles_line(const morph::table::ConjugationTable& table) {
  std::string line;
  if (!table.present_participle.empty()) line = "Participe présent : " + table.present_participle;
  std::vector<std::string> past;
  for (const auto& form : table.past_participles)
    if (!form.empty()) past.push_back(form);
  if (!past.empty()) {
    if (!line.empty()) line += "   ·   ";
    line += "Participe passé : " + joined(past);
  }
  return line;
}

MoodView mood_view(const morph::table::Mood& mood) {
  MoodView view{mood.name, {}};
  std::optional<TenseView> pending;  // the left tense of a line still open
  for (const auto& tense : mood.tenses) {
    // Skipped before pairing, so an empty tense leaves no hole in the grid.
    if (tense.forms.empty()) continue;
    TenseView shown{tense.label, tense.forms};
    if (!pending) {
      pending = std::move(shown);
      continue;
    }
    view.lines.push_back({std::move(*pending), std::move(shown)});
    // Moving the value out leaves the optional engaged. Without the reset, the next tense would be
    // taken for a right half and paired with a moved-from left one.
    pending.reset();
  }
  // With an odd count, the last tense gets a line of its own.
  if (pending) view.lines.push_back({std::move(*pending), std::nullopt});
  return view;
}

}  // namespace

ConjView conj_view(const morph::table::ConjugationTable& table) {
  ConjView view{table.infinitive, table.description, participles_line(table), {}};
  // A mood whose tenses were all dropped is still added, with its name and no lines.
  for (const auto& mood : table.moods) view.moods.push_back(mood_view(mood));
  return view;
}

}  // namespace elvarin::desktop::views

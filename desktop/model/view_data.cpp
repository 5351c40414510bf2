#include "desktop/model/view_data.h"

#include <string_view>

namespace elvarin::desktop::views {

namespace {

std::string joined(const std::vector<std::string>& items, std::string_view separator = ", ") {
  std::string out;
  for (const auto& item : items) {
    if (!out.empty()) out += separator;
    out += item;
  }
  return out;
}

std::string pronunciation_of(const std::optional<std::string>& ipa) {
  if (!ipa || ipa->empty()) return "";
  const char first = ipa->front();
  if (first == '/' || first == '[' || first == '\\') return *ipa;
  return "\\" + *ipa + "\\";
}

SenseView sense_view(const dictionary::Sense& sense) {
  std::vector<std::string> labels = sense.labels;
  labels.insert(labels.end(), sense.topics.begin(), sense.topics.end());
  SenseView view{sense.number, joined(labels), sense.gloss, {}};
  for (const auto& example : sense.examples)
    view.examples.push_back(example.source ? example.text + " — " + *example.source : example.text);
  return view;
}

}  // namespace

EntryView entry_view(const dictionary::Entry& entry) {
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

}  // namespace elvarin::desktop::views

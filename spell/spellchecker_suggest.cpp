// Spelling suggestions of a SpellChecker: built-in suggestions, then the graph searches.
#include <algorithm>
#include <optional>

#include "common/case_map.h"
#include "common/utf8.h"
#include "spell/irregular_form.h"
#include "spell/lexgraph_fr.h"
#include "common/pystr.h"
#include "spell/spellchecker.h"

namespace elvarin::spell {
namespace {

using Transform = std::string (*)(std::string_view);

std::string as_is(std::string_view s) { return std::string(s); }

// The pieces of a "|"-joined list, each through `transform`.
std::vector<std::string> split_defaults(std::string_view joined, Transform transform) {
  std::vector<std::string> out;
  for (;;) {
    const std::size_t bar = joined.find('|');
    // On the last piece `bar` is npos and substr takes all that remains. "a|b" gives two pieces,
    // and an empty text gives one empty piece, so the result is never empty.
    out.push_back(transform(joined.substr(0, bar)));
    if (bar == std::string_view::npos) return out;
    joined.remove_prefix(bar + 1);
  }
}

// The built-in suggestions of the word as typed, else of its lower-case form for a word
// in title case or in capitals, in that case.
std::optional<std::vector<std::string>> default_suggestions(std::string_view word) {
  if (const auto d = lexgraph_fr::get_default_sugg(word)) return split_defaults(*d, as_is);
  // Title case is tested first and wins for a word that is both, such as a single capital letter.
  const bool title = pystr::istitle(word);
  if (!title && !pystr::isupper(word)) return std::nullopt;
  const auto d = lexgraph_fr::get_default_sugg(case_map::lower(word));
  if (!d) return std::nullopt;
  // The case is applied to each piece: for a list "foo|bar", a title-case word gets "Foo" and
  // "Bar", one in capitals "FOO" and "BAR".
  return split_defaults(*d, title ? Transform(case_map::upper_first) : Transform(case_map::upper));
}

}  // namespace

std::vector<std::vector<std::string>> SpellChecker::suggest(std::string_view word, std::size_t limit) const {
  // `repaired` stays empty for valid input, the empty word included, and `w` then views the
  // caller's text. Otherwise `w` views `repaired`, which must live until the searches end.
  const std::string repaired = utf8::is_valid(word) ? std::string() : utf8::decode_lossy(word);
  const std::string_view w = repaired.empty() ? word : std::string_view(repaired);

  std::vector<std::vector<std::string>> lists;
  if (!is_french_) {
    lists.push_back(main_->suggest(w, limit, true));
  } else if (auto defaults = built_in_suggestions(w)) {
    // These go out as they are, without the validity filter or the limit applied to the searched
    // ones below.
    lists.push_back(std::move(*defaults));
  } else {
    const lexgraph_fr::MorphTest has_morph = [this](std::string_view m, std::string_view pattern) {
      return morph(m, pattern, "");
    };
    // The right form of an irregular paradigm first: edit distance cannot find « pris »
    // for « prendu ».
    std::vector<std::string> kept;
    // The limit is tested first, so once the list is full no more morphology look-ups are made.
    // Duplicates keep their first place, which lets irregular forms stay ahead of the same word
    // found by the graph.
    auto keep = [&](std::string s) {
      if (kept.size() >= limit || !lexgraph_fr::is_valid_sugg(s, has_morph)) return;
      if (std::find(kept.begin(), kept.end(), s) == kept.end()) kept.push_back(std::move(s));
    };
    for (std::string& s : irregular_form::suggest(*this, w)) keep(std::move(s));
    for (std::string& s : main_->suggest(w, limit, true)) keep(std::move(s));
    lists.push_back(std::move(kept));
  }
  // The added one keeps side graphs in play for small limits: 10 gives 6, and 0 still gives 1.
  const std::size_t side_limit = limit / 2 + 1;
  if (community_) lists.push_back(community_->suggest(w, side_limit, false));
  // Without a community graph this is the second list, not the third, so a position alone does not
  // tell the source.
  if (personal_) lists.push_back(personal_->suggest(w, side_limit, false));
  return lists;
}

std::optional<std::vector<std::string>> SpellChecker::built_in_suggestions(std::string_view word) const {
  if (!is_french_) return std::nullopt;
  return default_suggestions(word);
}

bool SpellChecker::may_suggest_one_edit_from(std::string_view word) const {
  if (!utf8::is_valid(word)) return true;
  // Answers "maybe" as soon as either source has something, without measuring how far its words
  // are from the input.
  if (is_french_ && (default_suggestions(word) || !irregular_form::suggest(*this, word).empty())) return true;
  // suggest() takes candidates from each graph present, so false needs a no from all of them.
  for (const Ibdawg* graph : {main_.get(), community_.get(), personal_.get()}) {
    if (graph != nullptr && graph->may_suggest_one_edit_from(word)) return true;
  }
  return false;
}

std::vector<std::string> SpellChecker::suggest_flat(std::string_view word, std::size_t limit) const {
  std::vector<std::string> flat;
  // The loop keeps the returned lists alive to its end, so their strings can be moved out rather
  // than copied.
  for (std::vector<std::string>& list : suggest(word, limit)) {
    flat.insert(flat.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  }
  return flat;
}

}  // namespace elvarin::spell

// Searching the editor's text for the find bar: exact, or by simple lower case (accents
// kept: "É" matches "é", never "e"), without building a folded copy of the text.
//
// `Finder` knows one search text: where a match may start (the lead bytes of every
// character whose lower case is the search's first) and how long the match at a position
// is. `Search` keeps the result of the last search of a text revision, and every position
// where that search text matches (overlapping ones too): when the search text grows by
// what the user types, only those positions are looked at again. Its result is one shared,
// unchanging list, so the editor can hold it without a copy.
// Value types; one thread at a time, the holders of a shared list on that thread too (the
// search tells whether someone else holds its list by the list's use count).
#ifndef ELVARIN_DESKTOP_EDITOR_SEARCH_H_
#define ELVARIN_DESKTOP_EDITOR_SEARCH_H_

#include "desktop/editor/text_util.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::desktop::editor {

class Finder {
 public:
  // An empty search text matches nowhere.
  Finder(std::string_view search, bool case_sensitive);
  // Every match, overlapping ones included, by start.
  std::vector<Range> all_matches(std::string_view text) const;
  // The same into `out` (emptied first, its room kept); whether any two overlap. With
  // [from, to): only matches that start there (they may end past `to`).
  bool collect(std::string_view text, std::vector<Range>& out, std::size_t from = 0,
               std::size_t to = std::string_view::npos) const;
  // The longest a match can be, in bytes.
  std::size_t longest_match() const;
  // The end of the match that starts at `pos` (a character boundary), or 0 when none.
  std::size_t match_end(std::string_view text, std::size_t pos) const;
  // The same when the text up to `at` already matched the search's first `skip` characters
  // (bytes, with case).
  std::size_t match_end_after(std::string_view text, std::size_t at, std::size_t skip) const;
  bool empty() const { return search_.empty(); }

 private:
  std::string search_;
  bool case_sensitive_;
  std::vector<char32_t> folded_;      // the search text's characters in lower case
  std::array<bool, 256> lead_{};      // bytes a match may start with
  std::vector<unsigned char> leads_;  // the same, listed (a few: each found with memchr)
  bool single_byte_ = false;          // every lead byte is a whole match
  // collect() when every lead byte is a whole match.
  bool collect_bytes(std::string_view text, std::vector<Range>& out, std::size_t from, std::size_t to) const;
};

// The occurrences of one search in one revision of a text, kept for the next keystroke.
class Search {
 public:
  // Non-overlapping occurrences, left to right. When the text revision and the case
  // setting are the ones of the previous call and the new search text starts with the
  // previous one, only the previous match positions are tried.
  const std::vector<Range>& update(std::string_view text, std::uint64_t revision, std::string_view search,
                                   bool case_sensitive);
  const std::vector<Range>& matches() const;
  // The same list, shared: it never changes; the next update or edit makes a new one unless
  // no one else holds it any more (its room is then kept). Null before the first update.
  std::shared_ptr<const std::vector<Range>> shared_matches() const { return overlapping_ ? matches_ : all_; }
  // No match is longer, in bytes.
  std::size_t longest_match() const { return longest_; }
  // One edit of the text, which made `revision` (the one after the last search's):
  // [start, old_end) became `inserted` bytes. Only the matches near the edit are looked for
  // again; the others move with the text. Any other revision: the next update starts anew.
  void edited(std::string_view text, std::uint64_t revision, std::size_t start, std::size_t old_end,
              std::size_t inserted);
  // Forgets everything (the next update searches the whole text). The list's room stays for
  // the next search when no one else holds the list.
  void clear();

 private:
  bool valid_ = false;
  std::uint64_t revision_ = 0;
  bool case_sensitive_ = false;
  std::string search_;
  std::size_t longest_ = 0;
  using List = std::shared_ptr<std::vector<Range>>;
  List all_;                  // every match, overlapping ones included
  bool overlapping_ = false;  // some of all_ overlap: the result is matches_, else all_
  List matches_;              // the non-overlapping ones, when they differ from all_
  void narrow(std::string_view text, const Finder& finder, std::size_t skip);
  void pick_leftmost();
};

}  // namespace elvarin::desktop::editor

#endif  // ELVARIN_DESKTOP_EDITOR_SEARCH_H_

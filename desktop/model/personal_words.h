// The application's copy of the personal word list (personal-dictionary.txt).
//
// The file has one writer, the engine's (core/personal_dictionary.h): under a lock it
// re-reads the file, merges the change into what it holds, writes a unique temporary file,
// flushes it and renames it over the file. Before the engine has loaded this list calls
// that writer itself; afterwards the engine does, and this list becomes the engine's
// (merged) words. A file that exists but cannot be read (a bad byte, no permission) is kept
// apart from a missing one: its words are left out, the reason is kept, and since every
// write re-reads the file first, it is never written over.
//
// UI thread only.
#ifndef ELVARIN_DESKTOP_MODEL_PERSONAL_WORDS_H_
#define ELVARIN_DESKTOP_MODEL_PERSONAL_WORDS_H_

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::core {
class Engine;
}

namespace elvarin::desktop {

// What became of one change of the list.
struct WordListChange {
  std::optional<std::string> refused;     // nothing changed; the French reason (for a dialog)
  std::optional<std::string> save_error;  // changed in memory, but the file was not written
};

class PersonalWords {
 public:
  static constexpr std::string_view kFileName = "personal-dictionary.txt";

  // `path`: the file; none keeps the words in memory only.
  explicit PersonalWords(std::optional<std::filesystem::path> path) : path_(std::move(path)) {}

  // Reads the file. A missing file is an empty list; an unreadable one too, with the reason
  // in unreadable().
  void load();

  // The words in ascending byte order, each once.
  const std::vector<std::string>& words() const { return words_; }
  bool contains(std::string_view word) const;
  // Why the file could not be read (at load, or by the engine when it was handed over), in
  // French, or null; a change written since (the file readable again) clears it.
  const std::optional<std::string>& unreadable() const { return unreadable_; }
  const std::optional<std::filesystem::path>& path() const { return path_; }

  // From now on changes go through this engine (which must outlive the list).
  void attach(core::Engine& engine) { engine_ = &engine; }

  // Adds or removes one word (trimmed; the caller refuses inner white space). Through the
  // engine, a failure changes nothing; before it, the list keeps a change the file did not,
  // except on a list the user made read-only, which is refused like a bad word.
  WordListChange add(std::string_view word);
  WordListChange remove(std::string_view word);

  // Right after the engine has loaded: gives it, in one write, every word of this list it
  // lacks, then attaches it and takes its words. The French reason when the write failed
  // (this list then keeps its words).
  std::optional<std::string> hand_over(core::Engine& engine);

 private:
  WordListChange change(bool add, std::string_view word);

  std::optional<std::filesystem::path> path_;
  std::vector<std::string> words_;
  std::optional<std::string> unreadable_;
  core::Engine* engine_ = nullptr;
};

// The status-bar text of a word list that could not be read at start.
std::string unreadable_word_list_notice(std::string_view reason);
// The Settings page's text in place of the words of a list that could not be read.
std::string unreadable_word_list_page_text(std::string_view reason);
// The status-bar text of a failed write of the word list.
std::string word_list_save_failure(std::string_view reason);

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_MODEL_PERSONAL_WORDS_H_

#include "core/personal_dictionary.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "common/atomic_write.h"
#include "common/regular_file.h"
#include "common/system_error.h"
#include "common/utf8.h"
#include "common/white_space.h"

namespace elvarin::core {

namespace {

// Closes a descriptor when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

EngineError os_error(int err) { return EngineError(system_error_text(err)); }

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The bytes of the file, "" when it is missing; errors as read_personal_dictionary says.
std::expected<std::string, EngineError> read_list_text(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::string();  // missing, or unreachable: no personal words
  auto file = read_regular_file(path, {.cap = kMaxPersonalDictionaryBytes});
  if (!file) {
    const ReadError& e = file.error();
    const std::string text = read_error_text(e, kMaxPersonalDictionaryBytes);
    if (e.kind == ReadFailure::NotRegular || e.kind == ReadFailure::TooLarge)
      return std::unexpected(EngineError(fmt::format("{} : {}", utf8::decode_lossy(path.string()), text)));
    return std::unexpected(EngineError(text));
  }
  if (const auto bad = utf8::first_invalid(file->bytes))
    return std::unexpected(
        EngineError(fmt::format("le fichier {} n'est pas un texte UTF-8 valide (octet {})", path.string(), *bad)));
  return std::move(file->bytes);
}

// The word a line of the file holds, or "" for a blank or comment line.
std::string_view word_of(std::string_view line) {
  line = trim_white_space(line);
  return line.starts_with('#') ? std::string_view() : line;
}

// The lines of a list's text, each without its line feed (a carriage return before it
// stays), and whether the text ends its lines with CR LF.
struct ListLines {
  std::vector<std::string> lines;
  bool crlf = false;
};

ListLines split_lines(std::string_view text) {
  ListLines list;
  const std::size_t first_end = text.find('\n');
  list.crlf = first_end != std::string_view::npos && first_end > 0 && text[first_end - 1] == '\r';
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t nl = std::min(text.find('\n', start), text.size());
    list.lines.emplace_back(text.substr(start, nl - start));
    start = nl + 1;
  }
  if (list.crlf && !text.ends_with('\n') && !list.lines.back().ends_with('\r')) list.lines.back().push_back('\r');
  return list;
}

// A line for `word` unless one holds it: before the first word that sorts after it, else
// after the last word, else at the end.
void add_line(ListLines& list, const std::string& word) {
  auto& lines = list.lines;
  const auto holds = [&](const std::string& line) { return word_of(line) == word; };
  if (std::any_of(lines.begin(), lines.end(), holds)) return;
  auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    const std::string_view other = word_of(line);
    return !other.empty() && other > word;
  });
  if (at == lines.end()) {
    const auto last =
        std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return !word_of(l).empty(); });
    if (last != lines.rend()) at = last.base();
  }
  lines.insert(at, word + (list.crlf ? "\r" : ""));
}

// Why the list at `file` may not be written, when the user made it read-only or this
// process may not write it.
std::optional<EngineError> read_only_refusal(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;  // a new list
  const bool no_write_bit = (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (!no_write_bit && ::access(file.c_str(), W_OK) == 0) return std::nullopt;
  return EngineError::read_only(fmt::format(
      "Le dictionnaire personnel « {} » est en lecture seule : il n'a pas été modifié. Rendez-le modifiable "
      "pour y ajouter ou en retirer des mots.",
      utf8::decode_lossy(file.string())));
}

// Why the list at `file` may not be written: it cannot be read as a list (a pipe, a device,
// bad UTF-8…) or it is read-only.
std::optional<EngineError> write_refusal(const std::filesystem::path& file) {
  if (auto readable = read_list_text(file); !readable) return std::move(readable.error());
  return read_only_refusal(file);
}

}  // namespace

WordSet parse_personal_words(std::string_view text) {
  WordSet words;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  while (true) {
    const std::size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    if (nl != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    line = trim_white_space(line);
    if (!line.empty() && line.front() != '#') words.emplace(line);
    if (nl == std::string_view::npos) return words;
    text.remove_prefix(nl + 1);
  }
}

std::expected<WordSet, EngineError> read_personal_dictionary(const std::filesystem::path& path) {
  auto text = read_list_text(path);
  if (!text) return std::unexpected(std::move(text.error()));
  return parse_personal_words(*text);
}

std::string personal_dictionary_text(const WordSet& words) {
  std::string text(kPersonalDictionaryHeader);
  text.push_back('\n');
  for (const auto& w : words) {
    text += w;
    text.push_back('\n');
  }
  return text;
}

std::string edit_personal_dictionary(std::string_view text, std::span<const WordChange> changes) {
  // A byte-order mark stays first and is no part of the first line's word.
  const std::string_view mark = text.starts_with(kByteOrderMark) ? kByteOrderMark : std::string_view();
  text.remove_prefix(mark.size());
  if (std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; })) {
    WordSet words;
    apply_word_changes(changes, words);
    return personal_dictionary_text(words);
  }
  ListLines list = split_lines(text);
  for (const WordChange& change : changes) {
    if (change.word.empty()) continue;
    if (change.op == WordChange::Op::Remove) {
      std::erase_if(list.lines, [&](const std::string& line) { return word_of(line) == change.word; });
    } else {
      add_line(list, change.word);
    }
  }
  std::string out(mark);
  out.reserve(mark.size() + text.size() + changes.size() * 16);
  for (const std::string& line : list.lines) {
    out += line;
    out.push_back('\n');
  }
  // A mark that began a later line, now first, would be read as the file's own and dropped
  // from its word: a file's mark before it keeps that word whole.
  if (mark.empty() && std::string_view(out).starts_with(kByteOrderMark)) out.insert(0, kByteOrderMark);
  return out;
}

std::optional<EngineError> refuse_word(std::string_view word) {
  word = trim_white_space(word);
  if (word.starts_with('#'))
    return EngineError::refused_word(
        fmt::format("« {} » ne peut pas être ajouté au dictionnaire personnel : un mot ne peut pas commencer par « # »",
                    utf8::decode_lossy(word)));
  if (word.find('\n') != std::string_view::npos)
    return EngineError::refused_word(
        "ce mot ne peut pas être ajouté au dictionnaire personnel : "
        "un mot ne peut pas contenir de saut de ligne");
  return std::nullopt;
}

std::filesystem::path personal_dictionary_lock(const std::filesystem::path& path) {
  std::filesystem::path lock = write_target(path);
  lock.replace_extension("lock");
  return lock;
}

void apply_word_changes(std::span<const WordChange> changes, WordSet& words) {
  for (const WordChange& change : changes) {
    if (change.op == WordChange::Op::Add) {
      words.insert(change.word);
    } else if (const auto it = words.find(change.word); it != words.end()) {
      words.erase(it);
    }
  }
}

std::expected<WordSet, EngineError> save_word_change(const WordChange& change, const std::filesystem::path& path) {
  return save_word_changes({&change, 1}, path);
}

std::expected<WordSet, EngineError> save_word_changes(std::span<const WordChange> changes,
                                                      const std::filesystem::path& path) {
  // The list is the file a link leads to: its lock, its text and its replacement are there,
  // so that a writer through the link and one through the real path wait for each other.
  const std::filesystem::path file = write_target(path);
  // Refused before a lock file is made beside it.
  if (auto refusal = write_refusal(file)) return std::unexpected(std::move(*refusal));
  if (file.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return std::unexpected(EngineError(system_error_text(ec)));
  }
  const Fd lock(::open(personal_dictionary_lock(file).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
  if (lock.get() < 0) return std::unexpected(os_error(errno));
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return std::unexpected(os_error(errno));
  }
  // Closing the descriptor at the end of the scope releases the lock.
  auto text = read_list_text(file);
  if (!text) return std::unexpected(std::move(text.error()));
  if (auto refusal = read_only_refusal(file)) return std::unexpected(std::move(*refusal));
  std::string edited = edit_personal_dictionary(*text, changes);
  auto written = atomic_write(file, edited, {.sync = true, .temp_extension = {}, .follow_links = false});
  if (!written) return std::unexpected(EngineError(written.error()));
  return parse_personal_words(edited);
}

}  // namespace elvarin::core

#include "core/personal_dictionary.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "common/atomic_write.h"
#include "common/read_file.h"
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
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return WordSet{};  // missing, or unreachable: no personal words
  auto text = read_file(path);
  if (!text) return std::unexpected(os_error(text.error()));
  if (const auto bad = utf8::first_invalid(*text))
    return std::unexpected(
        EngineError(fmt::format("le fichier {} n'est pas un texte UTF-8 valide (octet {})", path.string(), *bad)));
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
  std::filesystem::path lock = path;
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
  if (path.has_parent_path()) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return std::unexpected(EngineError(system_error_text(ec)));
  }
  const Fd lock(::open(personal_dictionary_lock(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
  if (lock.get() < 0) return std::unexpected(os_error(errno));
  while (::flock(lock.get(), LOCK_EX) != 0) {
    if (errno != EINTR) return std::unexpected(os_error(errno));
  }
  // Closing the descriptor at the end of the scope releases the lock.
  auto words = read_personal_dictionary(path);
  if (!words) return words;
  apply_word_changes(changes, *words);
  auto written = atomic_write(path, personal_dictionary_text(*words), {.sync = true, .temp_extension = {}});
  if (!written) return std::unexpected(EngineError(written.error()));
  return words;
}

}  // namespace elvarin::core

// The personal words of an engine: listing, adding, removing and publishing them.
#include <utility>

#include "core/engine_impl.h"
#include "common/white_space.h"

namespace elvarin::core {

std::vector<std::string> EngineImpl::user_words() const {
  std::shared_lock lock(words_mutex_);
  return {personal_words_.begin(), personal_words_.end()};
}

// A blank word is a success that changes nothing: no save and no publication.
std::expected<void, EngineError> EngineImpl::add_user_word(std::string_view word) {
  const std::string_view trimmed = trim_white_space(word);
  if (trimmed.empty()) return {};
  if (auto refused = refuse_word(trimmed)) return std::unexpected(std::move(*refused));
  const WordChange change{WordChange::Op::Add, std::string(trimmed)};
  return change_user_words({&change, 1});
}

std::expected<void, EngineError> EngineImpl::remove_user_word(std::string_view word) {
  const WordChange change{WordChange::Op::Remove, std::string(trim_white_space(word))};
  return change_user_words({&change, 1});
}

// All or nothing: the changes are gathered before one is applied, so a refused word leaves the set
// and the file as they were. The whole list costs one save and one publication.
std::expected<void, EngineError> EngineImpl::add_user_words(std::span<const std::string> words) {
  std::vector<WordChange> changes;
  for (const std::string& word : words) {
    const std::string_view trimmed = trim_white_space(word);
    if (trimmed.empty()) continue;
    if (auto refused = refuse_word(trimmed)) return std::unexpected(std::move(*refused));
    changes.push_back({WordChange::Op::Add, std::string(trimmed)});
  }
  if (changes.empty()) return {};
  return change_user_words(changes);
}

std::expected<void, EngineError> EngineImpl::change_user_words(std::span<const WordChange> changes) {
  {
    // Held during the save too, so that two changes cannot interleave. The block ends before
    // sync_user_words, which locks the same mutex again and could otherwise deadlock.
    std::unique_lock lock(words_mutex_);
    if (personal_path_) {
      auto saved = save_word_changes(changes, *personal_path_);
      if (!saved) return std::unexpected(std::move(saved.error()));
      personal_words_ = std::move(*saved);
    } else {
      apply_word_changes(changes, personal_words_);
    }
  }
  sync_user_words();
  return {};
}

void EngineImpl::sync_user_words() {
  std::lock_guard publishing(sync_mutex_);
  std::vector<std::string> words;
  {
    // Copied, then released before the map of variants is locked: holding both would reverse the
    // engine's lock order.
    std::shared_lock read(words_mutex_);
    words.assign(personal_words_.begin(), personal_words_.end());
  }
  speller_->set_user_words(words);
  {
    std::lock_guard map(variants_mutex_);
    for (auto& [variant, checker] : variant_spellers_) checker->set_user_words(words);
  }
  user_generation_.fetch_add(1);
  // Comes after the checkers have the new list: cleared earlier, the caches could be refilled with
  // results from the old words.
  clear_cache();
}

}  // namespace elvarin::core

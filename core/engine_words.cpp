// The personal words of an engine: listing, adding, removing and publishing them.
#include <utility>

#include "core/engine.h"
#include "core/text_util.h"

namespace elvarin::core {

std::vector<std::string> Engine::user_words() const {
  std::shared_lock lock(words_mutex_);
  return {personal_words_.begin(), personal_words_.end()};
}

std::expected<void, EngineError> Engine::add_user_word(std::string_view word) {
  const std::string_view trimmed = trim(word);
  if (trimmed.empty()) return {};
  std::unique_lock lock(words_mutex_);
  personal_words_.emplace(trimmed);
  return save_locked_then_sync(std::move(lock));
}

std::expected<void, EngineError> Engine::remove_user_word(std::string_view word) {
  std::unique_lock lock(words_mutex_);
  if (const auto it = personal_words_.find(trim(word)); it != personal_words_.end()) personal_words_.erase(it);
  return save_locked_then_sync(std::move(lock));
}

std::expected<void, EngineError> Engine::save_locked_then_sync(std::unique_lock<std::shared_mutex> lock) {
  auto saved = save_user_words(personal_words_, personal_path_);
  lock.unlock();
  if (!saved) return saved;
  sync_user_words();
  return {};
}

void Engine::sync_user_words() {
  std::lock_guard publishing(sync_mutex_);
  std::vector<std::string> words;
  {
    std::shared_lock read(words_mutex_);
    words.assign(personal_words_.begin(), personal_words_.end());
  }
  speller_->set_user_words(words);
  {
    std::lock_guard map(variants_mutex_);
    for (auto& [variant, checker] : variant_spellers_) checker->set_user_words(words);
  }
  user_generation_.fetch_add(1);
  driver_.clear_cache();
}

}  // namespace elvarin::core

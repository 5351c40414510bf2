/*
 * Counts words on one worker thread fed through a single-request slot. submit fills the slot under
 * the mutex and raises the cancel flag; run empties it and lowers the flag under the same mutex,
 * then counts and calls done_ with the mutex released.
 */
#include "desktop/app/word_counter.h"

#include "desktop/editor/text_util.h"

#include <pthread.h>

#include <string_view>

namespace elvarin::desktop::app {

namespace {

// Lines counted between two looks at the cancel flag.
constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

WordCounter::WordCounter(Done done) : done_(std::move(done)), thread_([this] { run(); }) {
  pthread_setname_np(thread_.native_handle(), "elvarin-mots");
}

WordCounter::~WordCounter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void WordCounter::submit(std::uint64_t revision, std::string text) {
  {
    std::lock_guard lock(mutex_);
    waiting_ = Request{revision, std::move(text)};
    cancel_ = true;
  }
  wake_.notify_all();
}

void WordCounter::run() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
      if (stopping_) return;
      request = std::move(*waiting_);
      waiting_.reset();
      // Lowered under the mutex that submit holds to raise it, so a later request both stops this
      // count and is still waiting when the loop comes round.
      cancel_ = false;
    }
    if (const auto words = count(request.text)) done_(request.revision, *words);
  }
}

std::optional<std::size_t> WordCounter::count(const std::string& text) const {
  // Pieces end at a line feed: no word crosses one.
  const std::string_view all(text);
  std::size_t words = 0;
  for (std::size_t start = 0; start < all.size();) {
    // A piece runs on to the next line feed, so one very long line is counted whole before the
    // flag is read.
    std::size_t end = all.find('\n', std::min(all.size(), start + kChunk));
    end = end == std::string_view::npos ? all.size() : end + 1;
    words += editor::text_util::word_count(all.substr(start, end - start));
    if (cancel_) return std::nullopt;
    start = end;
  }
  return words;
}

}  // namespace elvarin::desktop::app

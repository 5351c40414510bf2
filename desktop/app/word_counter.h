// The status bar's word count, made on the thread "elvarin-mots": counting a long text
// segments all of it, which must not hold the UI thread.
//
// One request waits at most: a newer one replaces it and stops the running count (checked
// between lines), so a burst of edits costs one count. The result goes to `done` on the
// worker thread with the request's revision; the owner checks the revision is still the
// text's. The destructor stops and joins the thread. Thread-safe.
#ifndef ELVARIN_DESKTOP_APP_WORD_COUNTER_H_
#define ELVARIN_DESKTOP_APP_WORD_COUNTER_H_

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace elvarin::desktop::app {

class WordCounter {
 public:
  using Done = std::function<void(std::uint64_t revision, std::size_t words)>;
  // Starts the thread; throws std::system_error when it cannot.
  explicit WordCounter(Done done);
  ~WordCounter();
  WordCounter(const WordCounter&) = delete;
  WordCounter& operator=(const WordCounter&) = delete;

  // Counts a copy of the text.
  void submit(std::uint64_t revision, std::string text);

 private:
  struct Request {
    std::uint64_t revision;
    std::string text;
  };
  void run();
  // The words of the text, or nullopt when a newer request or the end stopped the count.
  std::optional<std::size_t> count(const std::string& text) const;

  Done done_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> waiting_;
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;  // last: started once the rest exists
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_WORD_COUNTER_H_

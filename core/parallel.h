// Worker threads of the text driver: how many, how the work is cut, and the scoped maps.
#ifndef ELVARIN_CORE_PARALLEL_H_
#define ELVARIN_CORE_PARALLEL_H_

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

namespace elvarin::core {

inline constexpr std::size_t kMaxWorkers = 8;

// Processors available to the process (its affinity mask), at most kMaxWorkers; 2 when the
// number cannot be read.
std::size_t worker_count();

// Paragraphs per thread for `misses` paragraphs on `workers` threads: 0 means analyse them
// one after the other on the calling thread (fewer than 4, or a single worker).
std::size_t chunk_size(std::size_t misses, std::size_t workers);

// Starts `work` on a new thread, or gives nullopt when no thread can be started.
using ThreadLauncher = std::function<std::optional<std::jthread>(std::function<void()> work)>;

// The default launcher: a std::jthread, nullopt when the system refuses one.
std::optional<std::jthread> launch_thread(std::function<void()> work);

// Maps `fn` over `items`, one thread per contiguous chunk of `chunk` items (the last may
// be shorter), and returns the results in item order. A chunk whose thread cannot be started
// runs on the calling thread instead. Every thread has ended when the call returns; an
// exception thrown by `fn` on a worker is rethrown here after all threads are joined.
template <class T, class Fn>
auto parallel_map(std::span<const T> items, std::size_t chunk, Fn&& fn, const ThreadLauncher& launch = launch_thread)
    -> std::vector<decltype(fn(items.front()))> {
  using R = decltype(fn(items.front()));
  struct Job {
    std::span<const T> items;
    std::vector<R> out;
    std::exception_ptr error;
  };
  if (chunk == 0) chunk = items.size() == 0 ? 1 : items.size();
  std::vector<Job> jobs;
  for (std::size_t i = 0; i < items.size(); i += chunk)
    jobs.push_back({items.subspan(i, std::min(chunk, items.size() - i)), {}, {}});
  auto run = [&fn](Job& job) {
    try {
      job.out.reserve(job.items.size());
      for (const T& item : job.items) job.out.push_back(fn(item));
    } catch (...) {
      job.error = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> threads;
    threads.reserve(jobs.size());
    for (Job& job : jobs) {
      if (auto t = launch([&run, &job] { run(job); })) {
        threads.push_back(std::move(*t));
      } else {
        run(job);
      }
    }
  }  // joins every thread
  std::vector<R> results;
  results.reserve(items.size());
  for (Job& job : jobs) {
    if (job.error) std::rethrow_exception(job.error);
    for (R& r : job.out) results.push_back(std::move(r));
  }
  return results;
}

// Maps `fn` over `items` on `threads` threads that each take the next item not yet taken,
// and returns the results in item order: a slow item holds up only its own thread, where
// contiguous chunks would hold up the rest of its chunk. When a thread cannot be started, the
// calling thread takes items too, so every item is done. Every thread has ended when the call
// returns; once `fn` throws, no further item is taken, and the exception of the first item
// that threw is rethrown here.
template <class T, class Fn>
auto parallel_map_pulled(std::span<const T> items, std::size_t threads, Fn&& fn,
                         const ThreadLauncher& launch = launch_thread) -> std::vector<decltype(fn(items.front()))> {
  using R = decltype(fn(items.front()));
  std::vector<std::optional<R>> out(items.size());
  std::vector<std::exception_ptr> errors(items.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  auto pull = [&] {
    while (!failed.load(std::memory_order_relaxed)) {
      const std::size_t i = next.fetch_add(1, std::memory_order_relaxed);
      if (i >= items.size()) break;
      try {
        out[i].emplace(fn(items[i]));
      } catch (...) {
        errors[i] = std::current_exception();
        failed.store(true, std::memory_order_relaxed);
      }
    }
  };
  {
    std::vector<std::jthread> started;
    started.reserve(threads);
    bool caller_pulls = threads == 0;
    for (std::size_t t = 0; t < threads; ++t) {
      if (auto thread = launch(pull)) {
        started.push_back(std::move(*thread));
      } else {
        caller_pulls = true;
      }
    }
    if (caller_pulls) pull();
  }  // joins every thread
  for (const std::exception_ptr& e : errors) {
    if (e) std::rethrow_exception(e);
  }
  std::vector<R> results;
  results.reserve(items.size());
  for (std::optional<R>& r : out) results.push_back(std::move(*r));
  return results;
}

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_PARALLEL_H_

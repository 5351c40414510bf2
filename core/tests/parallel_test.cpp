/*
 * Checks the helpers that spread work over threads: the chunk size, the worker count, a map that
 * gives each fixed chunk its own thread, and a map whose threads pull the next item as they become
 * free. Both maps must return results in input order, do the work of threads that cannot start,
 * and pass a worker's exception to the caller. Some tests swap in their own launcher to count
 * launches or make them fail.
 */
#include "core/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace elvarin::core {
namespace {

// The expected chunk is 0 for three misses or fewer and for a single worker. Otherwise it is the
// misses divided by the workers, rounded up: 17 over 8 gives 3, and 5 over 2 gives 3.
TEST(Parallel, ChunkSize) {
  struct Case {
    std::size_t misses, workers, chunk;
  } cases[] = {
      {3, 8, 0}, {4, 8, 1}, {10, 8, 2}, {16, 8, 2}, {17, 8, 3}, {100, 1, 0}, {5, 2, 3}, {0, 8, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(chunk_size(c.misses, c.workers), c.chunk) << c.misses << "/" << c.workers;
}

TEST(Parallel, WorkerCountIsBetweenOneAndEight) {
  const std::size_t n = worker_count();
  EXPECT_GE(n, 1u);
  EXPECT_LE(n, kMaxWorkers);
}

std::vector<int> numbers(int n) {
  std::vector<int> v(static_cast<std::size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

TEST(Parallel, OneThreadPerChunkResultsInOrder) {
  const auto items = numbers(10);
  std::atomic<int> launched{0};
  const ThreadLauncher counting = [&](std::function<void()> work) {
    ++launched;
    return launch_thread(std::move(work));
  };
  const auto out = parallel_map(
      std::span<const int>(items), 2, [](int x) { return x * x; }, counting);
  // Ten items in chunks of two make five chunks, each with its own launch.
  EXPECT_EQ(launched.load(), 5);
  ASSERT_EQ(out.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], i * i);
}

TEST(Parallel, ChunkWhoseThreadCannotStartRunsOnTheCallingThread) {
  const auto items = numbers(9);
  int calls = 0;
  // Calls 0 and 2 fail and call 1 starts a thread. Nine items in chunks of three therefore leave
  // six items to the calling thread.
  const ThreadLauncher every_other_fails = [&](std::function<void()> work) -> std::optional<std::jthread> {
    if (calls++ % 2 == 0) return std::nullopt;
    return launch_thread(std::move(work));
  };
  const auto caller = std::this_thread::get_id();
  std::atomic<int> on_caller{0};
  const auto out = parallel_map(
      std::span<const int>(items), 3,
      [&](int x) {
        if (std::this_thread::get_id() == caller) ++on_caller;
        return x + 1;
      },
      every_other_fails);
  EXPECT_EQ(on_caller.load(), 6);  // chunks 0 and 2
  ASSERT_EQ(out.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], i + 1);
}

TEST(Parallel, WorkerExceptionReachesTheCaller) {
  const auto items = numbers(8);
  EXPECT_THROW(parallel_map(std::span<const int>(items), 2,
                            [](int x) {
                              // With chunks of two, item 5 falls in the third chunk. An exception
                              // that escaped a thread's function would end the program through
                              // std::terminate, so the map has to carry it back.
                              if (x == 5) throw std::runtime_error("boom");
                              return x;
                            }),
               std::runtime_error);
}

TEST(Parallel, PulledResultsInOrderOnAnyNumberOfThreads) {
  // The cases include no items, more threads than items, and zero threads, where all seven results
  // are still expected.
  struct Case {
    int items;
    std::size_t threads;
  } cases[] = {{0, 3}, {1, 8}, {10, 3}, {100, 8}, {7, 0}};
  for (const Case& c : cases) {
    const auto items = numbers(c.items);
    const auto out = parallel_map_pulled(std::span<const int>(items), c.threads, [](int x) { return x * x; });
    ASSERT_EQ(out.size(), items.size()) << c.items << "/" << c.threads;
    for (int i = 0; i < c.items; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], i * i);
  }
}

TEST(Parallel, PulledItemsOfThreadsThatCannotStartAreDoneByTheCaller) {
  const auto items = numbers(12);
  const auto caller = std::this_thread::get_id();
  for (const bool every_launch_fails : {true, false}) {
    int calls = 0;
    const ThreadLauncher launcher = [&](std::function<void()> work) -> std::optional<std::jthread> {
      if (every_launch_fails || calls++ % 2 == 0) return std::nullopt;
      return launch_thread(std::move(work));
    };
    std::atomic<int> on_caller{0};
    const auto out = parallel_map_pulled(
        std::span<const int>(items), 4,
        [&](int x) {
          if (std::this_thread::get_id() == caller) ++on_caller;
          return x + 1;
        },
        launcher);
    ASSERT_EQ(out.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(out[static_cast<std::size_t>(i)], i + 1);
    // When only every other launch fails, the caller's share depends on timing, so just the
    // results are checked. When none succeeds, the caller must have done all twelve items.
    if (every_launch_fails) {
      EXPECT_EQ(on_caller.load(), 12);
    }
  }
}

// Item 0 waits until every other item is done: on two threads, the other one must take them
// all (a fixed share of half the items each would leave four behind item 0).
TEST(Parallel, PulledSlowItemHoldsUpOnlyItsOwnThread) {
  const auto items = numbers(10);
  std::mutex m;
  std::condition_variable others_done;
  int done = 0;
  // Starts at -1 so that the final check also fails if item 0 never ran.
  int done_when_first_ended = -1;
  parallel_map_pulled(std::span<const int>(items), 2, [&](int x) {
    std::unique_lock lock(m);
    if (x == 0) {
      // Waiting releases the mutex, which the other items need in order to count themselves. The
      // time limit turns a map that strands items behind item 0 into a failed check instead of a
      // test that hangs.
      others_done.wait_for(lock, std::chrono::seconds(30), [&] { return done == 9; });
      done_when_first_ended = done;
    } else {
      ++done;
      others_done.notify_all();
    }
    return x;
  });
  EXPECT_EQ(done_when_first_ended, 9);
}

// Which thread pulls item 5 is not fixed, so the exception must come out of the map whichever one
// it is.
TEST(Parallel, PulledExceptionReachesTheCaller) {
  const auto items = numbers(8);
  EXPECT_THROW(parallel_map_pulled(std::span<const int>(items), 3,
                                   [](int x) {
                                     if (x == 5) throw std::runtime_error("cinq");
                                     return x;
                                   }),
               std::runtime_error);
}

}  // namespace
}  // namespace elvarin::core

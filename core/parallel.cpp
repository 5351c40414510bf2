/*
 * Sizes the work for threads and starts them; a refused start comes back as a value, not an
 * exception.
 */
#include "core/parallel.h"

#include <sched.h>

#include <system_error>

namespace elvarin::core {

std::size_t worker_count() {
  std::size_t n = 0;
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) n = static_cast<std::size_t>(CPU_COUNT(&set));
  if (n == 0) n = std::thread::hardware_concurrency();
  if (n == 0) return 2;
  return std::min(n, kMaxWorkers);
}

std::size_t chunk_size(std::size_t misses, std::size_t workers) {
  if (misses < 4 || workers <= 1) return 0;
  // Rounds up, so there are never more chunks than workers: 10 misses on 4 workers give chunks of
  // 3, 3, 3 and 1.
  return (misses + workers - 1) / workers;
}

std::optional<std::jthread> launch_thread(std::function<void()> work) {
  try {
    return std::jthread(std::move(work));
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

}  // namespace elvarin::core

// Wall-clock helpers of the desktop benchmarks.
#ifndef ELVARIN_DESKTOP_BENCH_TIMING_H_
#define ELVARIN_DESKTOP_BENCH_TIMING_H_

#include <algorithm>
#include <chrono>
#include <vector>

namespace elvarin::desktop::bench {

using Clock = std::chrono::steady_clock;

// Milliseconds from `start` to now.
inline double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The middle value (the upper one of an even count); `v` must not be empty.
inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace elvarin::desktop::bench

#endif  // ELVARIN_DESKTOP_BENCH_TIMING_H_

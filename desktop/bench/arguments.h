// The count arguments of the desktop benchmarks.
#ifndef ELVARIN_DESKTOP_BENCH_ARGUMENTS_H_
#define ELVARIN_DESKTOP_BENCH_ARGUMENTS_H_

#include <cstdlib>

namespace elvarin::desktop::bench {

// argv[index] read as a number, or `fallback` when it is not given.
inline int int_argument(int argc, char** argv, int index, int fallback) {
  return argc > index ? std::atoi(argv[index]) : fallback;
}

}  // namespace elvarin::desktop::bench

#endif  // ELVARIN_DESKTOP_BENCH_ARGUMENTS_H_

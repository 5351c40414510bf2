// Resident memory of this process, for the desktop benchmarks (Linux).
#ifndef ELVARIN_DESKTOP_BENCH_RESIDENT_MEMORY_H_
#define ELVARIN_DESKTOP_BENCH_RESIDENT_MEMORY_H_

#include <fstream>
#include <unistd.h>

namespace elvarin::desktop::bench {

// Resident set size in MiB, from /proc/self/statm.
inline double resident_mib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace elvarin::desktop::bench

#endif  // ELVARIN_DESKTOP_BENCH_RESIDENT_MEMORY_H_

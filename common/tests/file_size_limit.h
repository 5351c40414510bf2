// A full disk for one scope: the process may not write files past `bytes` (writes then fail
// with EFBIG instead of raising SIGXFSZ). No superuser rights needed; restored on leaving.
#ifndef ELVARIN_COMMON_TESTS_FILE_SIZE_LIMIT_H_
#define ELVARIN_COMMON_TESTS_FILE_SIZE_LIMIT_H_

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace elvarin::testing {

class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::size_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old_;
    small.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  struct rlimit old_ {};
  void (*handler_)(int) = nullptr;
  bool ok_ = false;
};

}  // namespace elvarin::testing

#endif  // ELVARIN_COMMON_TESTS_FILE_SIZE_LIMIT_H_

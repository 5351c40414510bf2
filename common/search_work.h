// The work of a search, counted for the tests that check it grows with the length of what is
// searched and not with its square. Nothing reads it in production: callers pass none.
#ifndef ELVARIN_COMMON_SEARCH_WORK_H_
#define ELVARIN_COMMON_SEARCH_WORK_H_

#include <cstddef>

namespace elvarin {

struct SearchWork {
  std::size_t bytes = 0;  // bytes read
};

}  // namespace elvarin

#endif  // ELVARIN_COMMON_SEARCH_WORK_H_

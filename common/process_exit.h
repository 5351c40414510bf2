// Values that a program leaves to its exit instead of destroying them.
//
// A command-line program that ends right after its work gets its memory back at once from
// the exit; destroying a large value first (the engine: its graphs, patterns and tables)
// only walks it. A build with the sanitizers destroys the value as usual, so that the leak
// check at exit still finds every allocation freed.
#ifndef ELVARIN_COMMON_PROCESS_EXIT_H_
#define ELVARIN_COMMON_PROCESS_EXIT_H_

#include <type_traits>
#include <utility>

#include "common/build_kind.h"

namespace elvarin {

// Takes `value` and keeps it alive until the process exits (destroys it now in a sanitized
// build). For the last owner of a value in a program's main path only.
template <class T>
void leave_to_process_exit(T&& value) {
  using Value = std::remove_cvref_t<T>;
  if constexpr (kSanitizedBuild) {
    [[maybe_unused]] const Value dropped = std::forward<T>(value);
  } else {
    static_cast<void>(new Value(std::forward<T>(value)));  // never deleted: the exit frees it
  }
}

}  // namespace elvarin

#endif  // ELVARIN_COMMON_PROCESS_EXIT_H_

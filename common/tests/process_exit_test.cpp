#include "common/process_exit.h"

#include <memory>

#include <gtest/gtest.h>

#include "common/build_kind.h"

namespace elvarin {
namespace {

// The value leaves the caller's hands; an ordinary build keeps it alive to the exit, a
// sanitized one (whose leak check runs at the exit) destroys it at once.
TEST(ProcessExit, KeepsTheValueAliveUnlessSanitized) {
  auto value = std::make_shared<int>(7);
  const std::weak_ptr<int> watch = value;
  leave_to_process_exit(std::move(value));
  EXPECT_EQ(watch.expired(), kSanitizedBuild);
}

}  // namespace
}  // namespace elvarin

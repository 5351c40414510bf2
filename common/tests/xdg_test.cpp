/*
 * Checks how the per-user folders are chosen from the environment. Each test sets the variables it
 * depends on through ScopedEnv, whose destructor puts back the earlier state.
 */
#include "common/xdg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace elvarin::xdg {
namespace {

// Sets or clears an environment variable for the scope of a test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, since setenv may invalidate what getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Xdg, AbsoluteVariableWins) {
  ScopedEnv home("HOME", "/home/lea");
  ScopedEnv config("XDG_CONFIG_HOME", "/etc/conf-lea");
  ScopedEnv data("XDG_DATA_HOME", "/srv/data-lea");
  EXPECT_EQ(config_home(), std::filesystem::path("/etc/conf-lea"));
  EXPECT_EQ(data_home(), std::filesystem::path("/srv/data-lea"));
}

// Both ways of being unusable are covered: a relative path for one variable, an empty value for
// the other.
TEST(Xdg, RelativeOrEmptyVariableFallsBackToHome) {
  ScopedEnv home("HOME", "/home/lea");
  ScopedEnv config("XDG_CONFIG_HOME", "relatif/conf");
  ScopedEnv data("XDG_DATA_HOME", "");
  EXPECT_EQ(config_home(), std::filesystem::path("/home/lea/.config"));
  EXPECT_EQ(data_home(), std::filesystem::path("/home/lea/.local/share"));
}

}  // namespace
}  // namespace elvarin::xdg

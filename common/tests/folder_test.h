// A test fixture with a fresh folder of its own, removed after the test.
#ifndef ELVARIN_COMMON_TESTS_FOLDER_TEST_H_
#define ELVARIN_COMMON_TESTS_FOLDER_TEST_H_

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace elvarin::testing {

class FolderTest : public ::testing::Test {
 protected:
  // The folder is named after the process and the test, so parallel runs never share it.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("elvarin-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path dir_;
};

}  // namespace elvarin::testing

#endif  // ELVARIN_COMMON_TESTS_FOLDER_TEST_H_

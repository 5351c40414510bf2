#include "common/atomic_write.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace elvarin {
namespace {

namespace fs = std::filesystem;

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("elvarin-aw-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {})); }

  fs::path dir_;
};

TEST_F(AtomicWrite, CreatesAndReplacesLeavingNoTemporaryFile) {
  const fs::path target = dir_ / "réglages.json";
  ASSERT_TRUE(atomic_write(target, "{}"));
  EXPECT_EQ(read(target), "{}");
  ASSERT_TRUE(atomic_write(target, std::string("a\0b", 3)));
  EXPECT_EQ(read(target), std::string("a\0b", 3));
  EXPECT_EQ(entries(), 1u);
}

TEST_F(AtomicWrite, NamedTemporaryExtensionWithoutSync) {
  const fs::path target = dir_ / "mots.txt";
  ASSERT_TRUE(atomic_write(target, "chum\n", {.sync = false, .temp_extension = "tmp"}));
  EXPECT_EQ(read(target), "chum\n");
  EXPECT_FALSE(fs::exists(dir_ / "mots.tmp"));
}

TEST_F(AtomicWrite, FailureLeavesTargetAndRemovesTemporary) {
  const fs::path target = dir_ / "garde.txt";
  ASSERT_TRUE(atomic_write(target, "ancien"));
  // A folder in the way of the rename makes it fail after the temporary file was written.
  const fs::path blocked = dir_ / "dossier";
  fs::create_directories(blocked / "plein");
  auto r = atomic_write(blocked, "nouveau");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("dossier"), std::string::npos);
  EXPECT_EQ(read(target), "ancien");
  EXPECT_EQ(entries(), 2u);  // garde.txt and dossier, no temporary file

  auto missing = atomic_write(dir_ / "absent" / "f.txt", "x");
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().find("impossible de créer"), std::string::npos);
}

}  // namespace
}  // namespace elvarin

// A test suite's shared copy of the reader's test database.
#ifndef ELVARIN_DICTIONARY_TESTS_DATABASE_H_
#define ELVARIN_DICTIONARY_TESTS_DATABASE_H_

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "dictionary/dictionary.h"
#include "dictionary/tests/fixture.h"

namespace elvarin::dictionary::testing {

// Opens a database written from the fixture and a patch; fails the test when it cannot.
inline std::optional<Dictionary> open_patched(const TempDir& dir, std::string_view patch = {}) {
  auto d = Dictionary::open(write_fixture(dir, patch));
  EXPECT_TRUE(d) << d.error().message();
  if (!d) return std::nullopt;
  return std::move(*d);
}

// One database for every test of the suite, written once.
class FixtureTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<TempDir>();
    db_ = open_patched(*dir_);
  }
  static void TearDownTestSuite() {
    db_.reset();
    dir_.reset();
  }
  static const Dictionary& db() { return *db_; }

 private:
  static inline std::unique_ptr<TempDir> dir_;
  static inline std::optional<Dictionary> db_;
};

}  // namespace elvarin::dictionary::testing

#endif  // ELVARIN_DICTIONARY_TESTS_DATABASE_H_

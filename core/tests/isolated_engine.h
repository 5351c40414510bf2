// Engines for the tests that find no lexical database: every search place is an empty
// temporary folder, so the tests do not depend on what the machine has installed.
#ifndef ELVARIN_CORE_TESTS_ISOLATED_ENGINE_H_
#define ELVARIN_CORE_TESTS_ISOLATED_ENGINE_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_impl.h"
#include "core/tests/engine_database.h"

namespace elvarin::core::testing {

// `hooks` with every data search place inside `dir`.
EngineHooks isolated_hooks(const TempDir& dir, EngineHooks hooks = {});

// The engine, never null: when it cannot be built this throws std::runtime_error with the
// engine's message, which fails the test that asked for it cleanly.
std::shared_ptr<EngineImpl> make_engine(const EngineConfig& config, EngineHooks hooks);

// A suite of tests sharing one isolated engine with the default configuration. When the
// engine cannot be built, every test of the suite fails with the engine's message before
// its body runs.
class IsolatedEngineTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // Valid inside a test body.
  static const EngineImpl& engine() { return *shared().engine; }

 private:
  struct Shared {
    std::unique_ptr<TempDir> dir;
    std::shared_ptr<EngineImpl> engine;
    std::string error;
  };
  static Shared& shared();
};

// The grammar and typography findings of `text` (spelling, style and regional annotations
// off), in order, each written "rule_id « text »".
std::vector<std::string> rule_findings(const Engine& engine, std::string_view text);

}  // namespace elvarin::core::testing

#endif  // ELVARIN_CORE_TESTS_ISOLATED_ENGINE_H_

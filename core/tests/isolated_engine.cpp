/*
 * Builds engines whose data search places all lie in one temporary folder, and shares one such
 * engine across a test suite. Suite set-up stores either the engine or its error message in a
 * shared state, each test's set-up checks that state before the body runs, and suite tear-down
 * empties it for the next suite.
 */
#include "core/tests/isolated_engine.h"

#include <stdexcept>

namespace elvarin::core::testing {

EngineHooks isolated_hooks(const TempDir& dir, EngineHooks hooks) {
  hooks.data_places = DataPlaces{dir / "env", dir / "bin", dir / "user", dir / "build"};
  return hooks;
}

std::shared_ptr<EngineImpl> make_engine(const EngineConfig& config, EngineHooks hooks) {
  auto engine = EngineImpl::create(config, std::move(hooks));
  if (!engine) throw std::runtime_error("moteur impossible à construire : " + engine.error().message());
  return *engine;
}

IsolatedEngineTest::Shared& IsolatedEngineTest::shared() {
  static Shared* state = new Shared;  // never freed: read until the last suite ends
  return *state;
}

void IsolatedEngineTest::SetUpTestSuite() {
  Shared& s = shared();
  s.dir = std::make_unique<TempDir>();
  auto engine = EngineImpl::create({}, isolated_hooks(*s.dir));
  if (engine)
    s.engine = *engine;
  else
    s.error = engine.error().message();
}

void IsolatedEngineTest::TearDownTestSuite() {
  Shared& s = shared();
  // The engine reference is dropped before the folder its search places point into.
  s.engine.reset();
  s.dir.reset();
  s.error.clear();
}

void IsolatedEngineTest::SetUp() {
  // A fatal failure in SetUp makes GoogleTest skip the test body, where engine() would dereference
  // a null pointer.
  ASSERT_NE(shared().engine, nullptr) << "moteur impossible à construire : " << shared().error;
}

std::vector<std::string> rule_findings(const Engine& engine, std::string_view text) {
  AnalysisOptions options;
  options.check_spelling = options.check_style = options.show_regional = false;
  std::vector<std::string> out;
  for (const Diagnostic& d : engine.analyze_text(text, options)) out.push_back(d.rule_id + " « " + d.text + " »");
  return out;
}

}  // namespace elvarin::core::testing

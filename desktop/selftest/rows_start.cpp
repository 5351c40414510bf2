// Rows 1 to 3: the first frame and the engine loading in the background.
#include "common/build_kind.h"
#include "desktop/selftest/script.h"

#include <fmt/format.h>

namespace elvarin::desktop::selftest {

namespace {

constexpr std::chrono::seconds kEngineWait{20};

// The limit of the first complete frame; the sanitizers' build is several times slower.
constexpr std::chrono::seconds kFirstFrameLimit = per_build(std::chrono::seconds{2}, std::chrono::seconds{20});

}  // namespace

RowResult row_main_render(Script& s) {
  s.report.check("rendu de la fenêtre principale", s.first_render);
  return {};
}

RowResult row_first_frame(Script& s) {
  s.report.check(fmt::format("premier rendu en moins de {} s", kFirstFrameLimit.count()),
                 s.first_frame < kFirstFrameLimit);
  return {};
}

RowResult row_engine_loaded(Script& s) {
  const Clock::time_point began = Clock::now();
  s.wait_for(kEngineWait, [&s] { return s.state().checking().engine() != nullptr; });
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
  s.report.line(fmt::format("  moteur chargé en {} ms", waited.count()));
  s.report.check("chargement du moteur en arrière-plan", s.state().checking().engine() != nullptr);
  return {};
}

}  // namespace elvarin::desktop::selftest

// The start every desktop benchmark with a window shares.
#ifndef ELVARIN_DESKTOP_BENCH_HEADLESS_APP_H_
#define ELVARIN_DESKTOP_BENCH_HEADLESS_APP_H_

#include <QGuiApplication>

#include "desktop/headless.h"
#include "desktop/ui/program_setup.h"

namespace elvarin::desktop::bench {

// The headless platform chosen before Qt starts, the application, then what every run of
// the program sets on it (program_setup.h).
// `argc` and `argv` must outlive it (Qt keeps them).
class HeadlessApp {
 public:
  HeadlessApp(int& argc, char** argv) : app_((use_headless_platform(), argc), argv) { ui::prepare_application(); }

 private:
  QGuiApplication app_;
};

}  // namespace elvarin::desktop::bench

#endif  // ELVARIN_DESKTOP_BENCH_HEADLESS_APP_H_

// The headless platform of the desktop tests and the self-test: Qt's offscreen platform and
// the software scene graph, so that windows render without a display and can be grabbed.
// Call before the application object is built. Thread safety: main thread, once.
#ifndef ELVARIN_DESKTOP_HEADLESS_H
#define ELVARIN_DESKTOP_HEADLESS_H

namespace elvarin::desktop {

void use_headless_platform();

}  // namespace elvarin::desktop

#endif  // ELVARIN_DESKTOP_HEADLESS_H

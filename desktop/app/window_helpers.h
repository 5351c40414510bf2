// Small helpers of the state's window commands. UI thread only.
#ifndef ELVARIN_DESKTOP_APP_WINDOW_HELPERS_H_
#define ELVARIN_DESKTOP_APP_WINDOW_HELPERS_H_

#include "desktop/app/app_window.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <string>
#include <vector>

namespace elvarin::desktop::app {

// Runs `action` on the window on the next event-loop turn, unless the window is gone.
inline void on_next_turn(AppWindow* window, void (AppWindow::*action)()) {
  if (window == nullptr) return;
  QTimer::singleShot(0, window, [window, action] { (window->*action)(); });
}

inline QStringList to_qt(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list;
}

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_WINDOW_HELPERS_H_

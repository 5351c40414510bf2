// An action that would throw the editor's text away (a new document, opening one, quitting):
// it waits for the answer to the unsaved-changes question when the text is modified. Moved,
// never shared: a dropped action does not happen.
#ifndef ELVARIN_DESKTOP_APP_PENDING_ACTION_H_
#define ELVARIN_DESKTOP_APP_PENDING_ACTION_H_

#include <filesystem>

namespace elvarin::desktop::app {

struct PendingAction {
  enum class Kind { New, Open, OpenPath, Quit };
  Kind kind = Kind::New;
  std::filesystem::path path;  // OpenPath's file
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_PENDING_ACTION_H_

// The editor's clipboard: plain text through the system's clipboard (Qt's, the clipboard
// selection, not the primary one), or a copy kept by the program when there is none (no
// GUI application, as under some tests and tools).
//
// Opened on first use; the outcome is kept for the run. No error reaches the caller: a
// clipboard that holds no text gives nothing to paste. UI thread only (Qt's clipboard is).
#ifndef ELVARIN_DESKTOP_APP_CLIPBOARD_H_
#define ELVARIN_DESKTOP_APP_CLIPBOARD_H_

#include <optional>
#include <string>
#include <string_view>

class QClipboard;

namespace elvarin::desktop::app {

class Clipboard {
 public:
  // Puts the text on the system clipboard and keeps a copy of it.
  void set_text(std::string_view text);
  // The text to paste: the system clipboard's text (nothing when it holds no text, even
  // after a copy here), else the program's own copy (nothing when it is empty).
  std::optional<std::string> text();
  const std::string& local_text() const { return local_text_; }

 private:
  QClipboard* system();

  bool tried_ = false;
  QClipboard* system_ = nullptr;  // owned by the GUI application
  std::string local_text_;
};

}  // namespace elvarin::desktop::app

#endif  // ELVARIN_DESKTOP_APP_CLIPBOARD_H_

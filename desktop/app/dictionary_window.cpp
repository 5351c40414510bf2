/*
 * Creates the QML dictionary window and links it to the object it reads its properties from;
 * create() must succeed before item() or focus_search() can use the window.
 */
#include "desktop/app/dictionary_window.h"

#include "desktop/app/redo_key.h"

#include <QMetaObject>
#include <QQmlContext>

namespace elvarin::desktop::app {

DictionaryWindow::DictionaryWindow() : globals_("import Elvarin.Ui\nDictionaryWindow {}") {
  connect(this, &DictionaryWindow::completions_changed, this,
          [this] { completion_model_.setStringList(completions_); });
}

DictionaryWindow::~DictionaryWindow() = default;

std::expected<std::unique_ptr<DictionaryWindow>, QString> DictionaryWindow::create() {
  std::unique_ptr<DictionaryWindow> dict(new DictionaryWindow());
  dict->globals_.init_globals();
  // Set before the window is requested, because its QML looks up `dict`.
  dict->globals_.engine().rootContext()->setContextProperty("dict", dict.get());
  auto window = dict->globals_.window_adapter_ref();
  // The half-built object is destroyed on return, so callers never receive one without a window.
  if (!window) return std::unexpected(window.error());
  dict->window_ = *window;
  redo_with_ctrl_y(*dict->window_);
  return dict;
}

QQuickItem* DictionaryWindow::item(const QString& name) const { return find_item(window_->contentItem(), name); }

void DictionaryWindow::focus_search() { QMetaObject::invokeMethod(window_, "focus_search"); }

}  // namespace elvarin::desktop::app

// The program's icon: one artwork (icons/elvarin.svg) rendered at build time to a 64 × 64
// RGBA PNG, the icon of every window, and a 128 × 128 one, the About window's logo
// (`kLogoUrl`). Thread safety: UI thread (QIcon is not shared across threads here).
#ifndef ELVARIN_DESKTOP_UI_APP_ICON_H
#define ELVARIN_DESKTOP_UI_APP_ICON_H

#include <QIcon>

namespace elvarin::desktop::ui {

// Resource paths of the two renderings.
inline constexpr const char* kIconPath = ":/elvarin/icons/elvarin-64.png";
inline constexpr const char* kLogoPath = ":/elvarin/icons/elvarin-128.png";

// The window icon (the 64 × 64 image); null only if the resource is missing.
QIcon app_icon();

}  // namespace elvarin::desktop::ui

#endif  // ELVARIN_DESKTOP_UI_APP_ICON_H

#include "desktop/app/system_fonts.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include <algorithm>
#include <thread>

namespace elvarin::desktop::app {

namespace {

template <class T>
void sort_unique(std::vector<T>& values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

SystemFonts scan_system_fonts() {
  SystemFonts fonts;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return fonts;
  FcPattern* pattern = FcPatternCreate();
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FAMILY, nullptr);
  if (FcFontSet* set = FcFontList(config, pattern, objects)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* value = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &value) == FcResultMatch)
        fonts.files.emplace_back(reinterpret_cast<const char*>(value));
      for (int n = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, n, &value) == FcResultMatch; ++n)
        fonts.families.emplace_back(reinterpret_cast<const char*>(value));
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  FcConfigDestroy(config);
  sort_unique(fonts.files);
  sort_unique(fonts.families);
  return fonts;
}

QStringList fallback_families(const SystemFonts& fonts) {
  QStringList noto, others;
  for (const std::string& family : fonts.families)
    (family.starts_with("Noto ") ? noto : others) << QString::fromStdString(family);
  noto.sort();
  others.sort();
  QStringList all = noto + others;
  all.removeDuplicates();
  return all;
}

void start_system_fonts_loading(std::weak_ptr<AppCell> cell, FontsLoader scan, std::chrono::milliseconds delay) {
  std::thread thread([cell = std::move(cell), scan = std::move(scan), delay] {
    std::this_thread::sleep_for(delay);  // resumed after interruptions until the whole delay has passed
    post<AppState, SystemFonts>(cell, scan(), [](AppState& s, SystemFonts f) { s.on_system_fonts(std::move(f)); });
  });
  pthread_setname_np(thread.native_handle(), "elvarin-polices");
  thread.detach();
}

}  // namespace elvarin::desktop::app

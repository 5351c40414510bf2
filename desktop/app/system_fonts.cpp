/*
 * Asks fontconfig for the installed font files and for the families to fall back on, and runs that
 * scan on a delayed, detached thread. A scan loads one configuration, queries it twice and copies
 * every string out before the configuration is released. The thread passes the result to the
 * callback it was given and keeps nothing.
 */
#include "desktop/app/system_fonts.h"

#include "desktop/editor/layout.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>

#include <algorithm>
#include <string>
#include <thread>

namespace elvarin::desktop::app {

namespace {

// Turns a fontconfig destroy function into a unique_ptr deleter, so each handle is released on
// every return path; unique_ptr does not call it for null.
template <class T, void (*Destroy)(T*)>
struct Deleter {
  void operator()(T* value) const { Destroy(value); }
};
using Config = std::unique_ptr<FcConfig, Deleter<FcConfig, FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Deleter<FcPattern, FcPatternDestroy>>;
using ObjectSet = std::unique_ptr<FcObjectSet, Deleter<FcObjectSet, FcObjectSetDestroy>>;
using FontSet = std::unique_ptr<FcFontSet, Deleter<FcFontSet, FcFontSetDestroy>>;

// An empty pattern matches every font, and the object set limits the answer to the file property.
// A null set leaves the list empty.
std::vector<std::filesystem::path> font_files(FcConfig* config) {
  std::vector<std::filesystem::path> files;
  const Pattern any(FcPatternCreate());
  const ObjectSet objects(FcObjectSetBuild(FC_FILE, nullptr));
  if (const FontSet set{FcFontList(config, any.get(), objects.get())}) {
    for (int i = 0; i < set->nfont; ++i) {
      // Points into the pattern, which keeps ownership: the text has to be copied before the set
      // is destroyed.
      FcChar8* value = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &value) == FcResultMatch)
        files.emplace_back(reinterpret_cast<const char*>(value));
    }
  }
  // unique drops only equal neighbours, hence the sort first: b, a, b becomes a, b, b and then a,
  // b.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

// fontconfig's sort for the family, as the platform's own fallback asks it (the
// configuration's substitutions, the default language and style), trimmed to the fonts that
// add characters; the first family name of each font, each once.
std::vector<std::string> fallback_order(FcConfig* config, std::string_view family) {
  std::vector<std::string> families;
  const Pattern pattern(FcPatternCreate());
  // A string_view need not end in a zero byte, which the C call below requires.
  const std::string name(family);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  // The configuration's rules go first; the default substitution then fills in only what is still
  // unset.
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultMatch;
  if (const FontSet set{FcFontSort(config, pattern.get(), FcTrue, nullptr, &result)}) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* value = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &value) != FcResultMatch) continue;
      std::string found(reinterpret_cast<const char*>(value));
      // A linear search rather than a sort, because the order is the result: A, B, A gives A, B.
      if (std::find(families.begin(), families.end(), found) == families.end()) families.push_back(std::move(found));
    }
  }
  return families;
}

}  // namespace

SystemFonts scan_system_fonts(std::string_view family) {
  SystemFonts fonts;
  const Config config(FcInitLoadConfigAndFonts());
  // Without a configuration both lists stay empty, and the caller gets no other sign of failure.
  if (config == nullptr) return fonts;
  fonts.files = font_files(config.get());
  fonts.families = fallback_order(config.get(), family);
  return fonts;
}

SystemFonts scan_system_fonts() { return scan_system_fonts(editor::kTextFamily); }

QStringList fallback_families(const SystemFonts& fonts) {
  QStringList all;
  for (const std::string& family : fonts.families) all << QString::fromStdString(family);
  all.removeDuplicates();
  return all;
}

void start_system_fonts_loading(FontsLoader scan, std::chrono::milliseconds delay,
                                std::function<void(SystemFonts)> deliver) {
  // The thread is never joined, so both callables are moved into it and must own, or safely
  // outlive, whatever they use.
  std::thread thread([scan = std::move(scan), delay, deliver = std::move(deliver)] {
    std::this_thread::sleep_for(delay);  // resumed after interruptions until the whole delay has passed
    deliver(scan());
  });
  // Named before detach, after which the handle no longer refers to the thread. The name has 15
  // characters, the most Linux accepts.
  pthread_setname_np(thread.native_handle(), "elvarin-polices");
  thread.detach();
}

}  // namespace elvarin::desktop::app

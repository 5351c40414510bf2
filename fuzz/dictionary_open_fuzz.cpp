// A corrupted database file: opening it gives a Dictionary or a French error, and every query
// on an opened one answers (possibly empty) without crashing. Seed the corpus with databases
// written by elvarin-dictionnaire (see README.md).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dictionary/dictionary.h"

namespace {

// The file the inputs are written to, removed when the process ends.
struct ScratchFile {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("elvarin-fuzz-" + std::to_string(::getpid()) + ".sqlite");
  ~ScratchFile() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
};

const std::filesystem::path& scratch_file() {
  static const ScratchFile file;
  return file.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(scratch_file(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto d = elvarin::dictionary::Dictionary::open(scratch_file());
  if (!d) {
    if (d.error().message().empty()) std::abort();
    return 0;
  }
  for (const char* word : {"chat", "Chats", "été", "aujourd'hui", "mangeait", "Paris", ""}) {
    (void)d->lookup(word);
    (void)d->relations(word, "syn");
    (void)d->relations(word, "ant");
    (void)d->analyze_form(word);
    (void)d->is_proper_noun(word);
    (void)d->is_attested_word(word);
    (void)d->search(word, 60);
  }
  (void)d->prefixes();
  (void)d->provenance();
  return 0;
}

// A fresh folder for one test, removed with everything in it afterwards.
#ifndef ELVARIN_DESKTOP_MODEL_TESTS_TEMP_FOLDER_H_
#define ELVARIN_DESKTOP_MODEL_TESTS_TEMP_FOLDER_H_

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace elvarin::desktop::testing {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X in place, so it needs a writable string.
    std::string templ = (std::filesystem::temp_directory_path() / "elvarin-model-XXXXXX").string();
    path_ = ::mkdtemp(templ.data());
  }
  ~TempFolder() {
    std::error_code ec;
    // A test may have taken away rights on the folder, which would block the removal. The error
    // code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Replaces any earlier content; the stream closes before the function returns.
inline void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string file_text(const std::filesystem::path& path) {
  // Binary mode keeps line ends as stored. A missing file reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace elvarin::desktop::testing

#endif  // ELVARIN_DESKTOP_MODEL_TESTS_TEMP_FOLDER_H_

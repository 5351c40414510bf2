// Reads a file line by line while computing its SHA-256 digest, in one pass.
#ifndef ELVARIN_TOOLS_DICTIONARY_LINE_READER_H_
#define ELVARIN_TOOLS_DICTIONARY_LINE_READER_H_

#include <filesystem>
#include <fstream>
#include <string>

#include "tools/dictionary/sha256.h"

namespace elvarin::tools::dictionary {

class LineReader {
 public:
  explicit LineReader(const std::filesystem::path& path);
  bool is_open() const { return in_.is_open(); }

  // The next line without its line end ("\n" or "\r\n") and, on the first line, without a
  // UTF-8 byte-order mark; false after the last line.
  bool next(std::string& line);

  // Whether reading stopped on an input error rather than at the end of the file.
  bool failed() const { return in_.bad(); }

  // The digest of every byte read; call once, after the last line.
  std::string digest() { return sha_.hex_digest(); }

 private:
  bool fill();

  std::ifstream in_;
  Sha256 sha_;
  std::string buf_;
  std::size_t pos_ = 0;
  bool first_ = true;
};

}  // namespace elvarin::tools::dictionary

#endif  // ELVARIN_TOOLS_DICTIONARY_LINE_READER_H_

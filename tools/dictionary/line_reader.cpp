/*
 * Serves lines from a buffer refilled in blocks of 1,048,576 bytes, hashing each block as it
 * arrives, so the digest is complete once next() has returned false.
 */
#include "tools/dictionary/line_reader.h"

namespace elvarin::tools::dictionary {

LineReader::LineReader(const std::filesystem::path& path) : in_(path, std::ios::binary) {}

bool LineReader::fill() {
  constexpr std::size_t kBlock = 1 << 20;
  // Dropping the consumed bytes keeps the buffer to the unfinished line plus one block.
  buf_.erase(0, pos_);
  pos_ = 0;
  const std::size_t old = buf_.size();
  buf_.resize(old + kBlock);
  in_.read(buf_.data() + old, static_cast<std::streamsize>(kBlock));
  const auto got = static_cast<std::size_t>(in_.gcount());
  buf_.resize(old + got);
  sha_.update(std::string_view(buf_).substr(old));
  return got > 0;
}

bool LineReader::next(std::string& line) {
  std::size_t scanned = pos_;
  while (true) {
    const std::size_t nl = buf_.find('\n', scanned);
    if (nl != std::string::npos) {
      line.assign(buf_, pos_, nl - pos_);
      pos_ = nl + 1;
      break;
    }
    // Measured before fill() resets pos_, so the search resumes after bytes already known to hold
    // no newline.
    const std::size_t unread = buf_.size() - pos_;
    if (!in_ || !fill()) {
      // A last line without a newline is still returned; the following call returns false.
      if (pos_ >= buf_.size()) return false;
      line.assign(buf_, pos_, std::string::npos);
      pos_ = buf_.size();
      break;
    }
    scanned = unread;  // fill() moved the unread bytes to the front
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (first_ && line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
  first_ = false;
  return true;
}

}  // namespace elvarin::tools::dictionary

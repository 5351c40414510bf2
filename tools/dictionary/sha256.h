// SHA-256 (FIPS 180-4), for the digests of the provenance rows.
#ifndef ELVARIN_TOOLS_DICTIONARY_SHA256_H_
#define ELVARIN_TOOLS_DICTIONARY_SHA256_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace elvarin::tools::dictionary {

class Sha256 {
 public:
  Sha256();
  void update(std::string_view bytes);
  // The digest in lower-case hexadecimal; the object is spent afterwards.
  std::string hex_digest();

 private:
  void block(const std::uint8_t* p);
  std::array<std::uint32_t, 8> h_;
  std::array<std::uint8_t, 64> buffer_{};
  std::size_t buffered_ = 0;
  std::uint64_t length_ = 0;
};

// The digest of a file's content, or a French error naming the file.
std::expected<std::string, std::string> sha256_file(const std::filesystem::path& path);

}  // namespace elvarin::tools::dictionary

#endif  // ELVARIN_TOOLS_DICTIONARY_SHA256_H_

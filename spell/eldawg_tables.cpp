#include "spell/eldawg_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "common/little_endian.h"

namespace elvarin::spell::eldawg_tables {
namespace {

constexpr std::string_view kSignature = "ELDAWGT\n";

// Reads forward through the bytes; a read past the end sets `short_` and gives nothing.
class Cursor {
 public:
  explicit Cursor(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  std::uint32_t u32() {
    if (bytes_.size() - at_ < 4) {
      fail();
      return 0;
    }
    const unsigned char* p = bytes_.data() + at_;
    at_ += 4;
    return load_le32(p);
  }
  void texts(std::uint32_t count, std::vector<std::string>& out) {
    // Each text takes four bytes at least: a corrupt count reserves little.
    out.reserve(std::min<std::size_t>(count, (bytes_.size() - at_) / 4));
    for (std::uint32_t i = 0; i < count && !short_; ++i) {
      const std::uint32_t n = u32();
      if (short_ || bytes_.size() - at_ < n) return fail();
      out.emplace_back(reinterpret_cast<const char*>(bytes_.data() + at_), n);
      at_ += n;
    }
  }
  bool truncated() const { return short_; }
  std::size_t left() const { return bytes_.size() - at_; }
  void skip(std::size_t n) { at_ += n; }

 private:
  void fail() {
    short_ = true;
    at_ = bytes_.size();
  }
  std::span<const unsigned char> bytes_;
  std::size_t at_ = 0;
  bool short_ = false;
};

}  // namespace

void write(const Tables& tables, std::vector<unsigned char>& out) {
  out.insert(out.end(), kSignature.begin(), kSignature.end());
  append_le32(out, kVersion);
  append_le32(out, tables.arc_values.size());
  append_le32(out, tables.two_grams.size());
  for (const auto* list : {&tables.arc_values, &tables.two_grams}) {
    for (const std::string& t : *list) {
      append_le32(out, t.size());
      out.insert(out.end(), t.begin(), t.end());
    }
  }
}

bool starts_tables(std::span<const unsigned char> bytes) {
  return bytes.size() >= kSignature.size() && std::memcmp(bytes.data(), kSignature.data(), kSignature.size()) == 0;
}

std::expected<Tables, std::string> read(std::span<const unsigned char> bytes) {
  if (!starts_tables(bytes)) return std::unexpected(std::string("tables : signature absente"));
  Cursor c(bytes);
  c.skip(kSignature.size());
  const std::uint32_t version = c.u32();
  if (!c.truncated() && version != kVersion)
    return std::unexpected(fmt::format("tables : version {} (ce programme lit la version {})", version, kVersion));
  const std::uint32_t arc_values = c.u32();
  const std::uint32_t two_grams = c.u32();
  Tables t;
  c.texts(arc_values, t.arc_values);
  c.texts(two_grams, t.two_grams);
  if (c.truncated()) return std::unexpected(std::string("tables : fichier tronqué"));
  if (c.left() != 0) return std::unexpected(std::string("tables : octets en trop"));
  return t;
}

}  // namespace elvarin::spell::eldawg_tables

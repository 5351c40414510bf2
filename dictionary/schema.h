// Stored form of the usage-example chunks of the lexical database.
//
// A chunk (column example_chunks.data) is a raw DEFLATE stream (no zlib or gzip wrapper) of
// UTF-8 text: records separated by U+001E, each made of four fields separated by U+001F:
// entry id (signed 64-bit decimal), sense number (unsigned 32-bit decimal), example text, and
// the source, which runs to the end of the record (empty: no source).
#ifndef ELVARIN_DICTIONARY_SCHEMA_H_
#define ELVARIN_DICTIONARY_SCHEMA_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::dictionary::schema {

struct ExampleRecord {
  std::int64_t entry_id = 0;
  std::uint32_t sense = 0;
  std::string text;
  std::optional<std::string> source;

  friend bool operator==(const ExampleRecord&, const ExampleRecord&) = default;
};

inline constexpr char kRecordSeparator = '\x1E';
inline constexpr char kUnitSeparator = '\x1F';

// Largest inflated chunk accepted; a stream that inflates beyond it counts as corrupt.
inline constexpr std::size_t kMaxInflatedChunk = 32u << 20;

// The records of an inflated chunk text, in order. Records with fewer than three unit
// separators or with a malformed number are left out; nothing else fails.
std::vector<ExampleRecord> decode_examples(std::string_view text);

// The same, keeping only the records of one entry; the texts of the others are not copied.
std::vector<ExampleRecord> decode_examples(std::string_view text, std::int64_t entry_id);

// Inflates a raw DEFLATE stream. A corrupt or truncated stream, or an output longer than `cap`
// bytes, gives nullopt; bytes after the end of the stream are ignored.
std::optional<std::string> inflate_raw(std::span<const std::byte> data, std::size_t cap = kMaxInflatedChunk);

}  // namespace elvarin::dictionary::schema

#endif  // ELVARIN_DICTIONARY_SCHEMA_H_

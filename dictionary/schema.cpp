/*
 * Reads usage-example chunks in two separate steps: inflate_raw unpacks the compressed bytes into
 * text of bounded size, and decode_examples splits such text into records. Both decode_examples
 * overloads share one loop and differ only in the filter on the entry id. Failures differ in
 * reach: a malformed record is dropped alone, while a bad stream gives no text at all.
 */
#include "dictionary/schema.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace elvarin::dictionary::schema {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Digits only, accumulated below `limit`; nullopt on anything else or on overflow.
std::optional<std::uint64_t> parse_digits(std::string_view s, std::uint64_t limit) {
  if (s.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : s) {
    if (!is_digit(c)) return std::nullopt;
    const auto d = static_cast<std::uint64_t>(c - '0');
    // Tests before multiplying, so nothing can wrap. With limit 4294967295 and value 429496729, a
    // next digit 5 passes (4294967290 / 10 is 429496729) but 6 fails (4294967289 / 10 is
    // 429496728). The limit itself is accepted; it must be at least 9 for the subtraction to hold.
    if (value > (limit - d) / 10) return std::nullopt;
    value = value * 10 + d;
  }
  return value;
}

// "+" or "-" then digits, within the signed 64-bit range.
std::optional<std::int64_t> parse_entry_id(std::string_view s) {
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  // The negative range reaches one further than the positive one, hence the larger limit.
  const auto magnitude = parse_digits(s, negative ? kMax + 1 : kMax);
  if (!magnitude) return std::nullopt;
  if (!negative) return static_cast<std::int64_t>(*magnitude);
  // -(2^63) has no positive counterpart: negate in unsigned arithmetic.
  return static_cast<std::int64_t>(~*magnitude + 1);
}

// Optional "+" then digits, within the unsigned 32-bit range.
std::optional<std::uint32_t> parse_sense(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const auto value = parse_digits(s, std::numeric_limits<std::uint32_t>::max());
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

// The record when it is well formed and `keep` accepts its entry id.
template <typename Keep>
std::optional<ExampleRecord> decode_record(std::string_view record, Keep&& keep) {
  std::size_t cut[3];
  std::size_t from = 0;
  // Only the first three separators are located, so any further one stays in the source. Writing |
  // for the separator, "7|2|abc|xy" has cuts at 1, 3 and 7.
  for (auto& c : cut) {
    c = record.find(kUnitSeparator, from);
    if (c == std::string_view::npos) return std::nullopt;
    from = c + 1;
  }
  const auto id = parse_entry_id(record.substr(0, cut[0]));
  // The filter runs as soon as the id is known, before the sense is parsed or any text is copied.
  if (!id || !keep(*id)) return std::nullopt;
  const auto sense = parse_sense(record.substr(cut[0] + 1, cut[1] - cut[0] - 1));
  if (!sense) return std::nullopt;
  ExampleRecord out;
  out.entry_id = *id;
  out.sense = *sense;
  out.text = std::string(record.substr(cut[1] + 1, cut[2] - cut[1] - 1));
  if (const auto source = record.substr(cut[2] + 1); !source.empty()) out.source = std::string(source);
  return out;
}

template <typename Keep>
std::vector<ExampleRecord> decode_kept(std::string_view text, Keep&& keep) {
  std::vector<ExampleRecord> out;
  std::size_t start = 0;
  // The <= allows one last empty piece, after a trailing separator or for empty text; it holds no
  // unit separator, so decode_record rejects it.
  while (start <= text.size()) {
    std::size_t end = text.find(kRecordSeparator, start);
    if (end == std::string_view::npos) end = text.size();
    if (auto r = decode_record(text.substr(start, end - start), keep)) out.push_back(std::move(*r));
    start = end + 1;
  }
  return out;
}

// Ends the inflate stream whatever happens.
struct InflateStream {
  z_stream z{};
  bool open = false;
  ~InflateStream() {
    if (open) inflateEnd(&z);
  }
};

}  // namespace

std::vector<ExampleRecord> decode_examples(std::string_view text) {
  return decode_kept(text, [](std::int64_t) { return true; });
}

std::vector<ExampleRecord> decode_examples(std::string_view text, std::int64_t entry_id) {
  return decode_kept(text, [entry_id](std::int64_t id) { return id == entry_id; });
}

std::optional<std::string> inflate_raw(std::span<const std::byte> data, std::size_t cap) {
  InflateStream s;
  // Negative window bits tell zlib to expect raw DEFLATE without header or checksum, with a window
  // of up to 2^15 bytes.
  if (inflateInit2(&s.z, -15) != Z_OK) return std::nullopt;
  s.open = true;
  constexpr std::size_t kStep = 64 * 1024;
  // zlib counts its input in a uInt, which can be narrower than size_t, so larger data is fed in
  // slices.
  constexpr std::size_t kMaxIn = std::numeric_limits<uInt>::max();
  std::string out;
  const auto* in = reinterpret_cast<const Bytef*>(data.data());
  std::size_t in_left = data.size();
  while (true) {
    if (s.z.avail_in == 0 && in_left > 0) {
      const std::size_t take = std::min(in_left, kMaxIn);
      s.z.next_in = const_cast<Bytef*>(in);
      s.z.avail_in = static_cast<uInt>(take);
      in += take;
      in_left -= take;
    }
    // One byte of room past the cap tells an over-long stream from one that just fits.
    const std::size_t used = out.size();
    // Never zero, because the output was at most `cap` after the previous round. With a cap of 10
    // and 10 bytes written, one byte of room is left; if it gets filled, the size is 11 and the
    // stream is rejected.
    const std::size_t room = std::min(kStep, cap + 1 - used);
    out.resize(used + room);
    s.z.next_out = reinterpret_cast<Bytef*>(out.data() + used);
    s.z.avail_out = static_cast<uInt>(room);
    const int rc = inflate(&s.z, Z_NO_FLUSH);
    out.resize(used + room - s.z.avail_out);
    // Comes before the end-of-stream test, so a stream that ends one byte past the cap is still
    // refused.
    if (out.size() > cap) return std::nullopt;
    if (rc == Z_STREAM_END) return out;
    // Z_BUF_ERROR means no progress was possible. Output room is always offered, so with no input
    // left the stream must be incomplete; empty data ends here too.
    if (rc == Z_BUF_ERROR && s.z.avail_in == 0 && in_left == 0) return std::nullopt;  // truncated
    if (rc != Z_OK && rc != Z_BUF_ERROR) return std::nullopt;
  }
}

}  // namespace elvarin::dictionary::schema

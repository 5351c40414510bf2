/*
 * Writes small SQLite files for the tests by running the schema, the fixture rows and an optional
 * patch as one script. Four SQL functions are registered on the connection before the script runs,
 * so the rows can be written readably and stored as keys and compressed records. The functions end
 * with that connection; the file keeps only their results.
 */
#include "dictionary/tests/fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "dictionary/normalize.h"

namespace elvarin::dictionary::testing {
namespace {

// The view points into SQLite's own value and holds only during the callback. NULL reads as empty.
std::string_view arg_bytes(sqlite3_value* v) {
  const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
  return {p == nullptr ? "" : p, static_cast<std::size_t>(sqlite3_value_bytes(v))};
}

std::string arg_text(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return {p == nullptr ? "" : p, static_cast<std::size_t>(sqlite3_value_bytes(v))};
}

void result_blob(sqlite3_context* ctx, const std::string& bytes) {
  sqlite3_result_blob64(ctx, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
}

void key_fn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const std::string key = normalize::word_key(arg_text(argv[0]));
  sqlite3_result_text64(ctx, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void deflate_fn(sqlite3_context* ctx, int, sqlite3_value** argv) { result_blob(ctx, deflate_raw(arg_bytes(argv[0]))); }

void rec_fn(sqlite3_context* ctx, int, sqlite3_value** argv) {
  std::string r;
  // Numbers become text here, so rec(12, 1, 'a', 'b') gives 12, 1, a and b with the byte 0x1F
  // between neighbours. Nothing is escaped, so a field must not contain that byte.
  for (int i = 0; i < 4; ++i) {
    if (i > 0) r.push_back('\x1F');
    r += arg_text(argv[i]);
  }
  sqlite3_result_text64(ctx, r.data(), r.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void chunk_fn(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  std::string text;
  // The byte 0x1E stands between records, not after the last, so a single record is deflated as it
  // is.
  for (int i = 0; i < argc; ++i) {
    if (i > 0) text.push_back('\x1E');
    text += arg_text(argv[i]);
  }
  result_blob(ctx, deflate_raw(text));
}

}  // namespace

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "elvarin-dict-XXXXXX").string();
  // mkdtemp replaces the six X in place, so the same string then holds the path of the new folder.
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::string deflate_raw(std::string_view bytes) {
  z_stream z{};
  // Negative window bits ask for a raw stream, without the zlib header and checksum.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
  // deflateBound gives the largest size the output can need, so one call with Z_FINISH must reach
  // the end; the string is then cut to the bytes written.
  std::string out(deflateBound(&z, bytes.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) std::abort();
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

void write_database(const std::filesystem::path& file, std::string_view sql) {
  sqlite3* raw = nullptr;
  // ASSERT_EQ leaves only this function, so write_fixture still returns its path after a failure.
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
  constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function(raw, "key", 1, kFlags, nullptr, key_fn, nullptr, nullptr);
  sqlite3_create_function(raw, "deflate", 1, kFlags, nullptr, deflate_fn, nullptr, nullptr);
  sqlite3_create_function(raw, "rec", 4, kFlags, nullptr, rec_fn, nullptr, nullptr);
  sqlite3_create_function(raw, "chunk", -1, kFlags, nullptr, chunk_fn, nullptr, nullptr);
  char* message = nullptr;
  const std::string text(sql);
  const int rc = sqlite3_exec(raw, text.c_str(), nullptr, nullptr, &message);
  // The message is copied before it is freed, so the assertion can still print it.
  const std::string error = message ? message : "";
  sqlite3_free(message);
  ASSERT_EQ(rc, SQLITE_OK) << error;
}

std::string schema_sql() { return read_source_file("dictionary/tests/data/schema.sql"); }

std::string fixture_sql() { return schema_sql() + read_source_file("dictionary/tests/data/fixture.sql"); }

// The patch runs after the fixture rows and can therefore change or delete them. The file name is
// fixed, so two databases need two folders.
std::filesystem::path write_fixture(const TempDir& dir, std::string_view patch) {
  const auto file = dir / "fixture.sqlite";
  write_database(file, fixture_sql() + std::string(patch));
  return file;
}

std::string read_source_file(std::string_view relative) {
  const char* env = std::getenv("ELVARIN_SOURCE_ROOT");
  // The environment variable wins over the path set at compile time.
  const std::filesystem::path root = env != nullptr ? env : ELVARIN_SOURCE_ROOT;
  std::ifstream in(root / relative, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace elvarin::dictionary::testing

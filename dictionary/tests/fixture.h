// Test databases for the dictionary reader, written from SQL.
#ifndef ELVARIN_DICTIONARY_TESTS_FIXTURE_H_
#define ELVARIN_DICTIONARY_TESTS_FIXTURE_H_

#include <filesystem>
#include <string>
#include <string_view>

namespace elvarin::dictionary::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Raw DEFLATE (no zlib header) of the bytes.
std::string deflate_raw(std::string_view bytes);

// Creates the database file `file` by running `sql` on it. The SQL may call key(word) (the
// word key), deflate(x) (raw DEFLATE of a text or blob, as a blob), rec(entry, sense, text,
// source) (one example record) and chunk(record, …) (the records joined and deflated).
// Fails the calling test on an SQL error.
void write_database(const std::filesystem::path& file, std::string_view sql);

// The tables of a test database (tests/data/schema.sql), as SQL.
std::string schema_sql();

// The reader's test database: the tables and the rows of tests/data/fixture.sql, as SQL.
std::string fixture_sql();

// The reader's test database followed by `patch`, written to a file of `dir`.
std::filesystem::path write_fixture(const TempDir& dir, std::string_view patch = {});

// The text of a file of the repository, from its root.
std::string read_source_file(std::string_view relative);

}  // namespace elvarin::dictionary::testing

#endif  // ELVARIN_DICTIONARY_TESTS_FIXTURE_H_

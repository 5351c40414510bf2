/*
 * Checks which files Dictionary::open accepts and the exact French message given for those it
 * refuses. Refusals go from the outside in: the path must lead to a regular file, SQLite must be
 * able to read it, the meta table must hold the expected version, and the tables must have the
 * right shape and indexes. Most tests write a fixture with an optional SQL patch into a TempDir
 * and pass its path to open_error, which turns the outcome into text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>

#include "dictionary/dictionary.h"
#include "dictionary/tests/fixture.h"

namespace elvarin::dictionary {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing::TempDir;
using testing::write_database;
using testing::write_fixture;

// Gives "ouverte" on success, so that tables of cases can compare accepted and refused files in
// the same way. The opened dictionary is closed again on return.
std::string open_error(const std::filesystem::path& path) {
  auto d = Dictionary::open(path);
  return d ? std::string("ouverte") : d.error().message();
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before a test opens it.
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST(Open, AcceptsTheTextVersion3AndKeepsThePath) {
  TempDir dir;
  const auto file = write_fixture(dir);
  auto d = Dictionary::open(file);
  ASSERT_TRUE(d) << d.error().message();
  EXPECT_EQ(d->path(), file);
}

TEST(Open, MissingPathsAndFoldersAreNotFound) {
  TempDir dir;
  EXPECT_EQ(open_error(dir.path()), "base lexicale introuvable : " + dir.path().string());
  EXPECT_EQ(open_error(dir / "absente.sqlite"), "base lexicale introuvable : " + (dir / "absente.sqlite").string());
  // /dev/null exists but is a device, so existence alone is not enough to be accepted.
  EXPECT_EQ(open_error("/dev/null"), "base lexicale introuvable : /dev/null");
  // The length of 12 is needed because a string built from the bare literal would end at the
  // embedded NUL and name another file, "base".
  const auto nul = std::filesystem::path(std::string("base\0.sqlite", 12));
  EXPECT_THAT(open_error(nul), StartsWith("base lexicale introuvable : "));
}

// A link is judged by its target: one to a database opens, one to a folder is refused like the
// folder itself.
TEST(Open, FollowsSymbolicLinks) {
  TempDir dir;
  const auto file = write_fixture(dir);
  std::filesystem::create_symlink(file, dir / "lien.sqlite");
  EXPECT_TRUE(Dictionary::open(dir / "lien.sqlite"));
  std::filesystem::create_directory(dir / "dossier");
  std::filesystem::create_symlink(dir / "dossier", dir / "lien-dossier");
  EXPECT_THAT(open_error(dir / "lien-dossier"), StartsWith("base lexicale introuvable : "));
}

// SQLite takes a file of zero bytes for a valid empty database, so the refusal comes from the
// missing table and not from SQLite.
TEST(Open, EmptyFileLacksTheMetaTable) {
  TempDir dir;
  write_file(dir / "vide.sqlite", "");
  EXPECT_EQ(open_error(dir / "vide.sqlite"), "base lexicale incompatible : table « meta » absente");
}

TEST(Open, FileThatIsNoDatabaseFailsOnThePragmas) {
  // Setting the page cache reads the file header, before the schema query runs.
  TempDir dir;
  write_file(dir / "texte.sqlite", std::string(4096, 'x'));
  EXPECT_EQ(open_error(dir / "texte.sqlite"),
            "erreur SQLite : le fichier n'est pas une base de données (file is not a database)");
}

TEST(Open, MetaWithoutTheVersionRow) {
  TempDir dir;
  // The table is still there, so the message must tell a missing row from a missing table.
  EXPECT_EQ(open_error(write_fixture(dir, "DELETE FROM meta WHERE key = 'schema_version';")),
            "base lexicale incompatible : table meta sans schema_version");
}

// Only the text 3 passes. The variants '03' and '3 ' would equal 3 as numbers, and X'33' holds the
// same byte as the text, yet all are refused. A value of the wrong storage class is named by its
// type, and a text of another version is quoted as stored, including its trailing space.
TEST(Open, VersionIsComparedAsExactText) {
  struct Case {
    std::string value;
    std::string error;
  };
  const Case cases[] = {
      {"'2'", "base lexicale incompatible : version de schéma 2, attendue 3"},
      {"'03'", "base lexicale incompatible : version de schéma 03, attendue 3"},
      {"'3 '", "base lexicale incompatible : version de schéma 3 , attendue 3"},
      {"''", "base lexicale incompatible : version de schéma , attendue 3"},
      {"3", "base lexicale incompatible : colonne « value » : INTEGER au lieu de TEXT"},
      {"3.0", "base lexicale incompatible : colonne « value » : REAL au lieu de TEXT"},
      {"NULL", "base lexicale incompatible : colonne « value » : NULL au lieu de TEXT"},
      {"X'33'", "base lexicale incompatible : colonne « value » : BLOB au lieu de TEXT"},
      {"CAST(X'33FF' AS TEXT)", "base lexicale incompatible : colonne « value » : texte UTF-8 invalide"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    // The value is pasted in as an SQL expression, so the quotes in the table decide its storage
    // class.
    EXPECT_EQ(open_error(write_fixture(dir, "UPDATE meta SET value = " + c.value + " WHERE key = 'schema_version';")),
              c.error)
        << c.value;
  }
}

// The name looks like an SQLite URI with a mode parameter. It has to be opened as a plain file
// name, without its prefix or query being interpreted.
TEST(Open, FileNamesAreTakenLiterally) {
  TempDir dir;
  const auto file = write_fixture(dir);
  const auto old = std::filesystem::current_path();
  // The name must start with "file:" to look like a URI, so it is given relative to the current
  // folder.
  std::filesystem::current_path(dir.path());
  std::filesystem::rename(file, dir / "file:base.sqlite?mode=rw");
  auto d = Dictionary::open("file:base.sqlite?mode=rw");
  // Restored before the assertion, because a failing ASSERT leaves the function at once and later
  // tests would run in the wrong folder.
  std::filesystem::current_path(old);
  ASSERT_TRUE(d) << d.error().message();
  EXPECT_FALSE(d->lookup("cheval").empty());
}

TEST(Open, UnreadableFileIsAnSqliteError) {
  // Permission bits do not stop root, so the refusal could not be provoked.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  TempDir dir;
  const auto file = write_fixture(dir);
  std::filesystem::permissions(file, std::filesystem::perms::none);
  EXPECT_THAT(open_error(file), StartsWith("erreur SQLite : "));
}

// Crafted files: every object the reader uses, when present, must be an ordinary table with its columns,
// so that no view can run an endless or huge query behind a reader's back.
TEST(Open, HostileSchemasAreIncompatible) {
  // Start of a query that counts upwards without end. If opening read a row count or sorted such a
  // view, the test would hang, so the refusal has to come from the kind of object alone.
  constexpr std::string_view kEndless = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ";
  struct Case {
    std::string patch;
    std::string error;
  };
  // The replacement for entries offers a full set of columns, so that being a view is the reason
  // for its refusal. Reading the example_chunks view would ask for a text of 1.8 billion
  // characters, as hex() writes two for each byte. The last case is an ordinary table that lacks
  // one column.
  const Case cases[] = {
      {fmt::format("DROP TABLE meta; CREATE VIEW meta(key, value) AS {} SELECT 'schema_version', x FROM c;", kEndless),
       "« meta » n'est pas une table ordinaire"},
      {fmt::format("DROP TABLE entries; CREATE VIEW entries AS {} SELECT x AS id, 'a' AS word, 'a' AS word_key, "
                   "'' AS pos_title, '' AS gram_tags, NULL AS ipa, '' AS variants, NULL AS ex_chunk, 0 AS freq FROM c;",
                   kEndless),
       "« entries » n'est pas une table ordinaire"},
      {"DROP TABLE example_chunks; CREATE VIEW example_chunks(id, data) AS SELECT 1, hex(zeroblob(900000000));",
       "« example_chunks » n'est pas une table ordinaire"},
      {"DROP TABLE senses; CREATE TABLE senses(entry_id, number, gloss, labels);",
       "table « senses » sans colonne « topics »"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    EXPECT_EQ(open_error(write_fixture(dir, c.patch)), "base lexicale incompatible : " + c.error) << c.patch;
  }
}

// Each unknown word of a checked text looks up entries, senses and forms: a database whose
// look-up would read a whole table is refused at opening, whatever its indexes are called.
TEST(Open, TheLookUpsOfCheckedWordsNeedIndexes) {
  struct Case {
    std::string patch;
    std::string error;  // empty: the database opens
  };
  // An index serves a look-up when the searched column comes first: (form, lemma, tag_id) will do
  // for form, an index on lemma will not. A WITHOUT ROWID table is itself ordered by its primary
  // key and needs no further index. For entries, an index on word_key alone is enough, although
  // the message names both columns.
  const Case cases[] = {
      {"DROP INDEX forms_by_form;", "table « forms » sans index sur « form »"},
      {"DROP INDEX entries_by_key;", "table « entries » sans index sur « word_key, word »"},
      {"DROP INDEX senses_by_entry;", "table « senses » sans index sur « entry_id »"},
      {"DROP INDEX forms_by_form; CREATE INDEX forms_by_lemma ON forms(lemma);",
       "table « forms » sans index sur « form »"},
      // Other shapes that serve the look-up.
      {"DROP INDEX forms_by_form; CREATE INDEX f ON forms(form, lemma, tag_id);", ""},
      {"DROP TABLE forms; CREATE TABLE forms(form, lemma, tag_id, source, PRIMARY KEY(form, lemma)) WITHOUT ROWID;",
       ""},
      {"DROP INDEX entries_by_key; CREATE INDEX e ON entries(word_key);", ""},
      // A missing table only empties the answers that read it.
      {"DROP TABLE forms;", ""},
  };
  for (const Case& c : cases) {
    TempDir dir;
    // An empty error stands for a database that must open, so the common prefix is added only to
    // the other cases.
    EXPECT_EQ(open_error(write_fixture(dir, c.patch)),
              c.error.empty() ? "ouverte" : "base lexicale incompatible : " + c.error)
        << c.patch;
  }
}

TEST(ErrorMessage, EachKindHasItsText) {
  // The parentheses around the braces keep their commas from splitting the macro's arguments.
  EXPECT_EQ((Error{Error::Kind::Sqlite, "disk I/O error"}).message(), "erreur SQLite : disk I/O error");
  EXPECT_EQ((Error{Error::Kind::NotFound, "/x"}).message(), "base lexicale introuvable : /x");
  EXPECT_EQ((Error{Error::Kind::Incompatible, "d"}).message(), "base lexicale incompatible : d");
}

}  // namespace
}  // namespace elvarin::dictionary

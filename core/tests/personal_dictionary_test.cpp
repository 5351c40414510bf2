#include "core/personal_dictionary.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/tests/engine_database.h"

namespace elvarin::core {
namespace {

using testing::TempDir;

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(PersonalWords, TrimmedLinesWithoutCommentsOrDuplicates) {
  const WordSet expected = {"Québécois", "courriel", "a#b"};
  EXPECT_EQ(parse_personal_words("  courriel \n\n# commentaire\n\t  # indenté\nQuébécois\ncourriel\na#b"), expected);
  EXPECT_EQ(parse_personal_words("  courriel \r\n\r\n# commentaire\r\n\t  # indenté\r\nQuébécois\r\ncourriel\r\na#b\r\n"),
            expected);
  // Trimming takes Unicode white space; a lone carriage return is white space too.
  EXPECT_EQ(parse_personal_words("\u00A0mot\u202F\n \t \nsuite\r"), (WordSet{"mot", "suite"}));
  EXPECT_TRUE(parse_personal_words("").empty());
}

TEST(PersonalWords, MissingFileHasNoWords) {
  const TempDir dir;
  auto words = read_personal_dictionary(dir / "absent.txt");
  ASSERT_TRUE(words);
  EXPECT_TRUE(words->empty());
  words = read_personal_dictionary(dir / "dossier-absent" / "mots.txt");
  ASSERT_TRUE(words);
  EXPECT_TRUE(words->empty());
}

TEST(PersonalWords, ReadsTheFile) {
  const TempDir dir;
  write_file(dir / "mots.txt", "# Dictionnaire\r\nzorglub\r\n  Ormane  \r\n");
  const auto words = read_personal_dictionary(dir / "mots.txt");
  ASSERT_TRUE(words);
  EXPECT_EQ(*words, (WordSet{"Ormane", "zorglub"}));
}

TEST(PersonalWords, UnreadableFilesAreInputOutputErrors) {
  const TempDir dir;
  const auto folder = read_personal_dictionary(dir.path());
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().message(), "erreur d'entrée-sortie : Is a directory");

  write_file(dir / "latin1.txt", "caf\xE9\n");
  const auto latin1 = read_personal_dictionary(dir / "latin1.txt");
  ASSERT_FALSE(latin1);
  EXPECT_TRUE(latin1.error().message().starts_with("erreur d'entrée-sortie : "));
  EXPECT_NE(latin1.error().detail().find("UTF-8"), std::string::npos);
  EXPECT_NE(latin1.error().detail().find("octet 3"), std::string::npos);
}

TEST(PersonalWords, WriterPutsTheHeaderThenTheWordsInByteOrder) {
  EXPECT_EQ(personal_dictionary_text({}), "# Dictionnaire personnel d'Elvarin (un mot par ligne)\n");
  EXPECT_EQ(personal_dictionary_text({"zèbre", "éclair", "Zorglub", "abc"}),
            "# Dictionnaire personnel d'Elvarin (un mot par ligne)\nZorglub\nabc\nzèbre\néclair\n");
}

TEST(PersonalWords, SaveCreatesTheFolderAndReadsBack) {
  const TempDir dir;
  const auto path = dir / "config" / "elvarin" / "personal-dictionary.txt";
  ASSERT_TRUE(save_user_words({"Ormane", "courriel"}, path));
  EXPECT_EQ(read_file(path), "# Dictionnaire personnel d'Elvarin (un mot par ligne)\nOrmane\ncourriel\n");
  EXPECT_EQ(*read_personal_dictionary(path), (WordSet{"Ormane", "courriel"}));
  // Only the target is left in the folder: the temporary file was renamed over it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
}

TEST(PersonalWords, SaveWithoutPathDoesNothing) { EXPECT_TRUE(save_user_words({"mot"}, std::nullopt)); }

TEST(PersonalWords, SaveFailureIsAnInputOutputError) {
  const TempDir dir;
  write_file(dir / "fichier", "");
  const auto saved = save_user_words({"mot"}, dir / "fichier" / "personal-dictionary.txt");
  ASSERT_FALSE(saved);
  EXPECT_TRUE(saved.error().message().starts_with("erreur d'entrée-sortie : "));
}

}  // namespace
}  // namespace elvarin::core

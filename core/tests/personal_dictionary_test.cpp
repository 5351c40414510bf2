#include "core/personal_dictionary.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/tests/engine_database.h"

namespace elvarin::core {
namespace {

using testing::read_file;
using testing::TempDir;
using testing::write_file;

TEST(PersonalWords, TrimmedLinesWithoutCommentsOrDuplicates) {
  const WordSet expected = {"Québécois", "courriel", "a#b"};
  EXPECT_EQ(parse_personal_words("  courriel \n\n# commentaire\n\t  # indenté\nQuébécois\ncourriel\na#b"), expected);
  EXPECT_EQ(
      parse_personal_words("  courriel \r\n\r\n# commentaire\r\n\t  # indenté\r\nQuébécois\r\ncourriel\r\na#b\r\n"),
      expected);
  // Trimming takes Unicode white space; a lone carriage return is white space too.
  EXPECT_EQ(parse_personal_words("\u00A0mot\u202F\n \t \nsuite\r"), (WordSet{"mot", "suite"}));
  EXPECT_TRUE(parse_personal_words("").empty());
  // A byte-order mark is no part of the first word.
  EXPECT_EQ(parse_personal_words("\xEF\xBB\xBF"
                                 "courriel\nmot"),
            (WordSet{"courriel", "mot"}));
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
  EXPECT_EQ(folder.error().message(), "erreur d'entrée-sortie : c'est un dossier");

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

TEST(PersonalWords, SaveCreatesTheFolderAndMergesWithTheFile) {
  const TempDir dir;
  const auto path = dir / "config" / "elvarin" / "personal-dictionary.txt";
  ASSERT_EQ(save_word_change({WordChange::Op::Add, "courriel"}, path), (WordSet{"courriel"}));
  // Another writer's word, added behind this one's back, is kept.
  write_file(path, "Ormane\ncourriel\n");
  ASSERT_EQ(save_word_change({WordChange::Op::Add, "zorglub"}, path), (WordSet{"Ormane", "courriel", "zorglub"}));
  ASSERT_EQ(save_word_change({WordChange::Op::Remove, "courriel"}, path), (WordSet{"Ormane", "zorglub"}));
  EXPECT_EQ(read_file(path), "# Dictionnaire personnel d'Elvarin (un mot par ligne)\nOrmane\nzorglub\n");
  // Only the target and its lock file are left: the temporary file was renamed over it.
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(path.parent_path())) names.insert(e.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"personal-dictionary.lock", "personal-dictionary.txt"}));
}

TEST(PersonalWords, SaveFailureIsAnInputOutputErrorInFrench) {
  const TempDir dir;
  write_file(dir / "fichier", "");
  const auto saved = save_word_change({WordChange::Op::Add, "mot"}, dir / "fichier" / "personal-dictionary.txt");
  ASSERT_FALSE(saved);
  EXPECT_TRUE(saved.error().message().starts_with("erreur d'entrée-sortie : ")) << saved.error().message();
  EXPECT_NE(saved.error().message().find("n'est pas un dossier"), std::string::npos) << saved.error().message();
}

TEST(PersonalWords, WordsThatWouldNotReadBackAreRefused) {
  struct Case {
    std::string_view word;
    bool refused;
  };
  for (const Case& c : {Case{"#mot", true}, Case{"  #mot", true}, Case{"deux\nmots", true}, Case{"a#b", false},
                        Case{"courriel", false}}) {
    const auto refusal = refuse_word(c.word);
    EXPECT_EQ(refusal.has_value(), c.refused) << c.word;
    if (refusal) {
      EXPECT_EQ(refusal->kind(), EngineError::Kind::RefusedWord);
      EXPECT_NE(refusal->message().find("dictionnaire personnel"), std::string::npos) << refusal->message();
    }
  }
}

// Writers in separate processes at once: every word of every process is kept.
TEST(PersonalWords, ConcurrentProcessesLoseNoWord) {
  const TempDir dir;
  const auto path = dir / "personal-dictionary.txt";
  constexpr int kProcesses = 8;
  constexpr int kWords = 40;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int w = 0; w < kWords; ++w) {
        if (!save_word_change({WordChange::Op::Add, fmt::format("mot{}x{}", p, w)}, path)) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const auto words = read_personal_dictionary(path);
  ASSERT_TRUE(words);
  EXPECT_EQ(words->size(), static_cast<std::size_t>(kProcesses * kWords));
  EXPECT_TRUE(words->contains("mot0x0") && words->contains("mot7x39"));
}

}  // namespace
}  // namespace elvarin::core

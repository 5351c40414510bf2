#include "core/personal_dictionary.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/tests/special_files.h"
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
  EXPECT_EQ(read_file(path), "Ormane\nzorglub\n");  // that writer's form is kept: no header added
  // Only the target and its lock file are left: the temporary file was renamed over it.
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(path.parent_path())) names.insert(e.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"personal-dictionary.lock", "personal-dictionary.txt"}));
}

// The writer changes only the lines of the words it adds or removes: the user's comments,
// blank lines and spacing stay, and a sorted list stays sorted.
TEST(PersonalWords, EditingKeepsEveryOtherLine) {
  using Op = WordChange::Op;
  const std::string header = std::string(kPersonalDictionaryHeader) + "\n";
  const struct {
    std::string_view text;
    std::vector<WordChange> changes;
    std::string edited;
  } cases[] = {
      {"# mes mots\nabc\nxyz\n", {{Op::Add, "mno"}}, "# mes mots\nabc\nmno\nxyz\n"},
      {"# Noms\nOrmane\n\n# Travail\ncourriel\n", {{Op::Add, "api"}}, "# Noms\nOrmane\n\n# Travail\napi\ncourriel\n"},
      {"# Noms\nOrmane\n# fin\n", {{Op::Add, "zèbre"}}, "# Noms\nOrmane\nzèbre\n# fin\n"},
      {"# c\n  zorglub  \nabc\nzorglub\n", {{Op::Remove, "zorglub"}}, "# c\nabc\n"},
      {"# c\n  abc\t\n", {{Op::Add, "abc"}}, "# c\n  abc\t\n"},  // already there, as it is
      {"# c\r\nabc\r\n", {{Op::Add, "b"}}, "# c\r\nabc\r\nb\r\n"},
      {"# c\nabc", {{Op::Add, "b"}}, "# c\nabc\nb\n"},
      {"# seul\n", {{Op::Add, "mot"}}, "# seul\nmot\n"},
      {"\xEF\xBB\xBF"
       "abc\n",
       {{Op::Add, "zz"}},
       "\xEF\xBB\xBF"
       "abc\nzz\n"},
      {"a\n\xEF\xBB\xBF"
       "b\n",
       {{Op::Remove, "a"}},
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "b\n"},  // a mark inside the file, now first, stays part of its word
      {"", {{Op::Add, "b"}, {Op::Add, "a"}}, header + "a\nb\n"},
      {" \n\n", {{Op::Add, "a"}, {Op::Remove, "a"}}, header},
      {"# c\nabc\n", {{Op::Add, "x"}, {Op::Add, "b"}, {Op::Remove, "abc"}}, "# c\nb\nx\n"},
  };
  for (const auto& c : cases) {
    const std::string edited = edit_personal_dictionary(c.text, c.changes);
    EXPECT_EQ(edited, c.edited) << c.text;
    WordSet words = parse_personal_words(c.text);
    apply_word_changes(c.changes, words);
    EXPECT_EQ(parse_personal_words(edited), words) << c.text;  // the words read back as changed
  }
  // Through the file, the first word added keeps the user's comments.
  const TempDir dir;
  const auto path = dir / "personal-dictionary.txt";
  write_file(path, "# Mots de la famille\nOrmane\n");
  ASSERT_EQ(save_word_change({Op::Add, "Kebec"}, path), (WordSet{"Kebec", "Ormane"}));
  EXPECT_EQ(read_file(path), "# Mots de la famille\nKebec\nOrmane\n");
}

// A list the user made read-only is not written: a French refusal, the file as it was.
TEST(PersonalWords, ReadOnlyListIsRefusedAndLeftAlone) {
  const TempDir dir;
  const auto path = dir / "personal-dictionary.txt";
  write_file(path, "# à moi\nOrmane\n");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  for (const WordChange& change :
       {WordChange{WordChange::Op::Add, "zorglub"}, WordChange{WordChange::Op::Remove, "Ormane"}}) {
    const auto saved = save_word_change(change, path);
    ASSERT_FALSE(saved) << change.word;
    EXPECT_EQ(saved.error().kind(), EngineError::Kind::ReadOnly);
    EXPECT_EQ(saved.error().message(),
              "Le dictionnaire personnel « " + path.string() +
                  " » est en lecture seule : il n'a pas été modifié. Rendez-le modifiable pour y ajouter ou en retirer "
                  "des mots.");
  }
  struct stat after {};
  ASSERT_EQ(::stat(path.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(read_file(path), "# à moi\nOrmane\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "personal-dictionary.lock"));
}

// Anything but a regular file in the list's place is answered at once, read and written
// alike: only a missing file is an empty list.
TEST(PersonalWords, SpecialFilesAreRefusedWithoutWaiting) {
  using elvarin::testing::Special;
  const TempDir dir;
  const auto path = dir / "personal-dictionary.txt";
  for (const Special kind : elvarin::testing::kSpecialFiles) {
    const std::string_view name = elvarin::testing::special_name(kind);
    ASSERT_TRUE(elvarin::testing::make_special_file(kind, path)) << name;
    const auto words = read_personal_dictionary(path);
    const auto saved = save_word_change({WordChange::Op::Add, "mot"}, path);
    if (kind == Special::Missing) {
      ASSERT_TRUE(words) << name;
      EXPECT_TRUE(words->empty());
      EXPECT_EQ(saved, (WordSet{"mot"}));
      continue;
    }
    ASSERT_FALSE(words) << name;
    ASSERT_FALSE(saved) << name;
    // The reader names the path it was given; the writer, the file a link leads to.
    const std::string reason = kind == Special::Folder
                                   ? "erreur d'entrée-sortie : c'est un dossier"
                                   : " : ce n'est pas un fichier ordinaire (tube, périphérique ou prise)";
    EXPECT_TRUE(words.error().message().ends_with(reason)) << words.error().message();
    EXPECT_TRUE(saved.error().message().ends_with(reason)) << saved.error().message();
    if (kind == Special::Fifo) {
      EXPECT_EQ(words.error().message(), "erreur d'entrée-sortie : " + path.string() + reason);
    }
  }
  EXPECT_FALSE(std::filesystem::exists("/dev/zero.lock"));
  // More than the cap is refused without reading it (the file is sparse).
  std::filesystem::remove(path);
  write_file(path, "");
  std::filesystem::resize_file(path, kMaxPersonalDictionaryBytes + 1);
  const auto huge = read_personal_dictionary(path);
  ASSERT_FALSE(huge);
  EXPECT_EQ(huge.error().message(), "erreur d'entrée-sortie : " + path.string() + " : fichier de plus de " +
                                        std::to_string(kMaxPersonalDictionaryBytes) + " octets");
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

// Runs `processes` child processes at once, child p adding "mot<p>x<w>" for w < `words`
// to the list at path_of(p); every child must succeed.
void add_words_in_processes(int processes, int words, const std::function<std::filesystem::path(int)>& path_of) {
  std::vector<pid_t> children;
  for (int p = 0; p < processes; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::filesystem::path path = path_of(p);
      for (int w = 0; w < words; ++w) {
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
}

// Writers in separate processes at once: every word of every process is kept.
TEST(PersonalWords, ConcurrentProcessesLoseNoWord) {
  const TempDir dir;
  const auto path = dir / "personal-dictionary.txt";
  constexpr int kProcesses = 8;
  constexpr int kWords = 40;
  add_words_in_processes(kProcesses, kWords, [&](int) { return path; });
  const auto words = read_personal_dictionary(path);
  ASSERT_TRUE(words);
  EXPECT_EQ(words->size(), static_cast<std::size_t>(kProcesses * kWords));
  EXPECT_TRUE(words->contains("mot0x0") && words->contains("mot7x39"));
}

// Writers that reach one list through a symbolic link and through its real path wait for
// each other: every word is kept, and so is the user's comment.
TEST(PersonalWords, WritersThroughALinkAndTheRealPathLoseNoWord) {
  const TempDir dir;
  const auto real = dir / "reel" / "personal-dictionary.txt";
  std::filesystem::create_directories(real.parent_path());
  write_file(real, "# mes mots\n");
  const auto link = dir / "config" / "personal-dictionary.txt";
  std::filesystem::create_directories(link.parent_path());
  std::filesystem::create_symlink("../reel/personal-dictionary.txt", link);
  EXPECT_EQ(personal_dictionary_lock(link).lexically_normal(), personal_dictionary_lock(real).lexically_normal());
  constexpr int kProcessesEach = 8;
  constexpr int kWords = 30;
  add_words_in_processes(2 * kProcessesEach, kWords, [&](int p) { return p % 2 == 0 ? link : real; });
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  const auto words = read_personal_dictionary(link);
  ASSERT_TRUE(words);
  EXPECT_EQ(words->size(), static_cast<std::size_t>(2 * kProcessesEach * kWords));
  EXPECT_TRUE(read_file(real).starts_with("# mes mots\nmot0x0\n")) << read_file(real).substr(0, 200);
  EXPECT_FALSE(std::filesystem::exists(dir / "config" / "personal-dictionary.lock"));
}

}  // namespace
}  // namespace elvarin::core

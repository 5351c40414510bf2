#include "desktop/model/personal_words.h"

#include "core/engine.h"
#include "desktop/model/tests/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace elvarin::desktop {
namespace {

using ::testing::ElementsAre;
using testing::file_text;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::TempFolder;
using testing::write_file;

std::shared_ptr<core::Engine> engine_for(const TempFolder& tmp, const std::filesystem::path& words) {
  core::EngineHooks hooks;
  hooks.data_places =
      core::DataPlaces{tmp.path() / "env", tmp.path() / "bin", tmp.path() / "user", tmp.path() / "build"};
  auto engine = core::Engine::create(
      {.personal_dictionary = words, .unreadable_words = core::UnreadableWords::StartWithout}, std::move(hooks));
  EXPECT_TRUE(engine) << engine.error().message();
  return engine ? *engine : nullptr;
}

ino_t inode(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_ino;
}

TEST(PersonalWords, ReadsSortedWithoutByteOrderMarkCommentsOrBlankLines) {
  TempFolder tmp;
  const auto path = tmp.path() / "personal-dictionary.txt";
  write_file(path, "\xEF\xBB\xBFzorglub\r\n  Ormane \t\n\n# un commentaire\nmot#dièse\n \t \nOrmane\n");
  PersonalWords words(path);
  words.load();
  EXPECT_THAT(words.words(), ElementsAre("Ormane", "mot#dièse", "zorglub"));
  EXPECT_FALSE(words.unreadable());
  EXPECT_TRUE(words.contains("zorglub"));
  EXPECT_FALSE(words.contains("Zorglub"));
}

TEST(PersonalWords, MissingFileIsAnEmptyListAndTheFirstWordCreatesIt) {
  TempFolder tmp;
  const auto path = tmp.path() / "elvarin" / "personal-dictionary.txt";
  PersonalWords words(path);
  words.load();
  EXPECT_THAT(words.words(), IsEmpty());
  EXPECT_FALSE(words.unreadable());
  const auto added = words.add("  Kebec ");
  EXPECT_FALSE(added.refused);
  EXPECT_FALSE(added.save_error);
  EXPECT_THAT(words.words(), ElementsAre("Kebec"));
  EXPECT_EQ(file_text(path), "# Dictionnaire personnel d'Elvarin (un mot par ligne)\nKebec\n");
}

// A file the program cannot read is never replaced by one holding only the new word.
TEST(PersonalWords, UnreadableFileIsNeverWrittenOver) {
  struct Case {
    const char* name;
    std::string bytes;
    bool forbid;
  } cases[] = {{"octet invalide", "thèse\nmot\xFF\nOrmane\n", false}, {"sans permission", "Ormane\nzorglub\n", true}};
  for (const Case& c : cases) {
    if (c.forbid && ::geteuid() == 0) continue;  // permissions do not bind the superuser
    TempFolder tmp;
    const auto path = tmp.path() / "personal-dictionary.txt";
    write_file(path, c.bytes);
    if (c.forbid) std::filesystem::permissions(path, std::filesystem::perms::none);
    PersonalWords words(path);
    words.load();
    ASSERT_TRUE(words.unreadable()) << c.name;
    EXPECT_THAT(unreadable_word_list_notice(*words.unreadable()), HasSubstr("le fichier ne sera pas modifié"));

    // Before the engine (and without one, since its load fails on such a list): refused
    // with the reason, nothing shown that the file does not hold.
    const auto before = words.add("Kebec");
    ASSERT_TRUE(before.refused) << c.name;
    EXPECT_THAT(*before.refused, HasSubstr("ne peut pas être lu"));
    EXPECT_TRUE(words.words().empty());

    // An engine built to start without the file's words says why, and never writes it.
    const auto engine = engine_for(tmp, path);
    ASSERT_TRUE(engine);
    ASSERT_TRUE(engine->personal_dictionary_error()) << c.name;
    EXPECT_FALSE(words.hand_over(*engine)) << c.name;  // no word held back to write
    EXPECT_TRUE(words.unreadable()) << c.name;
    const auto after = words.add("Québec");
    EXPECT_TRUE(after.refused) << c.name;

    if (c.forbid) std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_EQ(file_text(path), c.bytes) << c.name;
  }
}

TEST(PersonalWords, FolderInPlaceOfTheFileIsUnreadableNotMissing) {
  TempFolder tmp;
  const auto path = tmp.path() / "personal-dictionary.txt";
  std::filesystem::create_directories(path / "dedans");
  PersonalWords words(path);
  words.load();
  EXPECT_TRUE(words.unreadable());
  EXPECT_TRUE(words.add("Kebec").refused);
  EXPECT_TRUE(std::filesystem::is_directory(path / "dedans"));
}

// A list the user made read-only: every change is refused with a French reason, before
// and after the engine, and the file stays as it was, comments included.
TEST(PersonalWords, ReadOnlyListIsRefusedAndKept) {
  TempFolder tmp;
  const auto path = tmp.path() / "personal-dictionary.txt";
  const std::string bytes = "# mes mots\nOrmane\n";
  write_file(path, bytes);
  std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  PersonalWords words(path);
  words.load();
  EXPECT_THAT(words.words(), ElementsAre("Ormane"));
  const auto before = words.add("Kebec");
  ASSERT_TRUE(before.refused);
  EXPECT_THAT(*before.refused, HasSubstr("est en lecture seule"));
  EXPECT_FALSE(before.save_error);
  EXPECT_THAT(words.words(), ElementsAre("Ormane"));
  const auto engine = engine_for(tmp, path);
  ASSERT_TRUE(engine);
  words.attach(*engine);
  const auto after = words.remove("Ormane");
  ASSERT_TRUE(after.refused);
  EXPECT_THAT(*after.refused, HasSubstr("est en lecture seule"));
  EXPECT_THAT(words.words(), ElementsAre("Ormane"));
  EXPECT_EQ(file_text(path), bytes);
}

// Two copies of the program share the file: neither loses the other's words.
TEST(PersonalWords, TwoWritersMergeTheirWords) {
  TempFolder tmp;
  const auto path = tmp.path() / "personal-dictionary.txt";
  write_file(path, "Ormane\n");
  PersonalWords first(path);
  PersonalWords second(path);
  first.load();
  second.load();
  EXPECT_FALSE(first.add("Kebec").save_error);
  EXPECT_FALSE(second.add("zorglub").save_error);  // second never saw Kebec before writing
  EXPECT_THAT(second.words(), ElementsAre("Kebec", "Ormane", "zorglub"));
  EXPECT_FALSE(first.remove("Ormane").save_error);
  EXPECT_THAT(first.words(), ElementsAre("Kebec", "zorglub"));

  // Through an engine the same holds.
  const auto engine = engine_for(tmp, path);
  ASSERT_TRUE(engine);
  EXPECT_FALSE(first.hand_over(*engine));
  EXPECT_FALSE(second.add("Ambrel").save_error);
  EXPECT_FALSE(first.add("Odrisk").save_error);
  EXPECT_THAT(first.words(), ElementsAre("Ambrel", "Kebec", "Odrisk", "zorglub"));
  EXPECT_EQ(file_text(path), "Ambrel\nKebec\nOdrisk\nzorglub\n");  // the file's own lines, no header added
}

TEST(PersonalWords, HandOverAddsTheMissingWordsInOneWriteOrNone) {
  TempFolder tmp;
  const auto path = tmp.path() / "personal-dictionary.txt";
  write_file(path, "Ormane\n");
  PersonalWords words(path);
  words.load();
  const auto engine = engine_for(tmp, path);
  ASSERT_TRUE(engine);
  const ino_t untouched = inode(path);
  EXPECT_FALSE(words.hand_over(*engine));  // nothing missing: nothing written
  EXPECT_EQ(inode(path), untouched);
  EXPECT_THAT(words.words(), ElementsAre("Ormane"));

  // Words added while the engine was loading (here: a second list added them).
  PersonalWords early(path);
  early.load();
  const auto second_engine = engine_for(tmp, path);
  EXPECT_FALSE(early.add("Kebec").save_error);
  EXPECT_FALSE(early.add("zorglub").save_error);
  const auto generation = second_engine->user_generation();
  EXPECT_FALSE(early.hand_over(*second_engine));
  EXPECT_EQ(second_engine->user_generation(), generation + 1);  // one publication for both words
  EXPECT_THAT(second_engine->user_words(), ElementsAre("Kebec", "Ormane", "zorglub"));
}

TEST(PersonalWords, RefusedWordsChangeNothing) {
  TempFolder tmp;
  PersonalWords words(tmp.path() / "personal-dictionary.txt");
  words.load();
  EXPECT_TRUE(words.add("#commentaire").refused);
  EXPECT_TRUE(words.add("deux\nlignes").refused);
  EXPECT_THAT(words.words(), IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(tmp.path() / "personal-dictionary.txt"));
}

TEST(PersonalWords, WithoutAFolderTheWordsLiveInMemory) {
  PersonalWords words(std::nullopt);
  words.load();
  EXPECT_FALSE(words.add("Kebec").save_error);
  EXPECT_FALSE(words.add("Kebec").save_error);
  EXPECT_THAT(words.words(), ElementsAre("Kebec"));
  EXPECT_FALSE(words.remove("Kebec").save_error);
  EXPECT_THAT(words.words(), IsEmpty());
}

}  // namespace
}  // namespace elvarin::desktop

// The shared integration file: exact text, members kept, and the faults of a planted or
// broken file.
#include "desktop/model/integration_changes.h"
#include "desktop/model/integration_detect.h"
#include "desktop/model/integration_file.h"
#include "desktop/model/tests/integration_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace elvarin::desktop::integration {
namespace {

using desktop::testing::file_text;
using desktop::testing::write_file;
using ::testing::HasSubstr;
using ::testing::StartsWith;
namespace fs = std::filesystem;

// places() builds a new Places from the environment at each call, so a variable set halfway
// through a test counts from the next call on, while a Places held in a local keeps its old
// values.
class SharedFile : public desktop::testing::IntegrationTest {
 protected:
  // The "app" member: the running program as the system reports it.
  std::string app() const { return places().program->string(); }
};

// The fixture creates only the home and bin folders, so this first change must also create the
// configuration folder and its subfolder before it can write.
TEST_F(SharedFile, FirstChangeWritesTheExactText) {
  // The temporary folder may itself be reached through a link, which is why the expected text
  // below holds the canonical form of this path rather than the path as given.
  const fs::path cli = give_cli();
  ASSERT_EQ(set_integration(places(), Kind::Ulmora, true).value(),
            "activée. Redémarrer Ulmora pour qu'il en tienne compte.");
  // The whole text is compared, so member order, the two-space indent and the final newline are
  // all part of the format. A change to any of them shows here first.
  EXPECT_EQ(file_text(shared()),
            "{\n"
            "  \"app\": \"" +
                app() +
                "\",\n"
                "  \"cli\": \"" +
                fs::canonical(cli).string() +
                "\",\n"
                "  \"elvarin_version\": \"0.1.1-beta\",\n"
                "  \"products\": {\n"
                "    \"ulmora\": {\n"
                "      \"enabled\": true\n"
                "    }\n"
                "  },\n"
                "  \"version\": 1\n"
                "}\n");
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(shared().parent_path()), fs::directory_iterator()), 1);
}

TEST_F(SharedFile, UnknownMembersAtEveryLevelAreKeptInKeyOrder) {
  give_cli();
  // Members are out of order at each level on purpose, and the values mix a fraction, a null, an
  // accent and an empty object, each of which must come back unchanged.
  write_shared(R"({"zeta": [1, 2.5, {"b": null, "a": "é"}], "products": {"autre": {"x": 1},
                   "ambrel": {"anti_oubli": false, "couleur": "bleu"}}, "alpha": {}})");
  ASSERT_TRUE(set_integration(places(), Kind::Ambrel, true));
  const std::string text = file_text(shared());
  EXPECT_THAT(text, StartsWith("{\n  \"alpha\": {},\n  \"app\": "));
  // Only "enabled" is added to the product that changes. Its "anti_oubli" was already false and
  // stays so, although switching Ambrel on writes true when the member is missing.
  EXPECT_THAT(text, HasSubstr("    \"ambrel\": {\n      \"anti_oubli\": false,\n      \"couleur\": \"bleu\",\n"
                              "      \"enabled\": true\n    },\n    \"autre\": {\n      \"x\": 1\n    }\n"));
  // Objects inside an array are sorted too (b, a becomes a, b), but the array keeps its own order,
  // and "é" is written as it is, not as an escape.
  EXPECT_THAT(text, HasSubstr("  \"zeta\": [\n    1,\n    2.5,\n    {\n      \"a\": \"é\",\n      \"b\": null\n"));
  // Reading the written text and writing it again gives the same bytes, so a later change alters
  // only the lines it concerns.
  EXPECT_EQ(text, shared_text(read_shared_text(text).content));
}

TEST_F(SharedFile, AnInvalidFileIsReportedAndNeverWrittenOver) {
  give_cli();
  // In order: an array at the top, a text cut short, a member given twice, bytes that are not
  // UTF-8, and a bare string. The duplicate counts as a fault because keeping one of the two
  // values would lose the other at the next write.
  const std::string texts[] = {"[1, 2]", "{\"products\": ", "{\"a\": 1, \"a\": 2}", "\xff\xfe{}", "\"texte\""};
  for (const std::string& text : texts) {
    write_shared(text);
    // The list is built before the loop body starts, so all three kinds of change have already
    // been tried on the broken file when the first result is checked.
    for (const auto& result :
         {set_integration(places(), Kind::Odrisk, true), set_anti_oubli(places(), Kind::Ambrel, true),
          set_manual_path(places(), Kind::Ulmora, "/opt/ulmora/ulmora")}) {
      ASSERT_FALSE(result) << text;
      EXPECT_THAT(result.error(), StartsWith("Réglage commun invalide. ")) << text;
    }
    EXPECT_EQ(file_text(shared()), text);
    const Detection detection = detect_all(places());
    ASSERT_TRUE(detection.invalid) << text;
    // A broken file does not empty the list: the three products are still reported, beside the
    // reason the file is invalid.
    EXPECT_EQ(detection.products.size(), 3U);
  }
}

TEST_F(SharedFile, APlantedTemporaryLinkIsNeverFollowed) {
  give_cli();
  const fs::path victim = root() / "victime.txt";
  write_file(victim, "à garder");
  write_shared("{}");
  // The link sits at a name a writer could easily pick for its temporary file. Opening that name
  // for writing would empty the victim through the link.
  fs::create_symlink(victim, shared().parent_path() / "elvarin.json.tmp");
  ASSERT_TRUE(set_integration(places(), Kind::Odrisk, true));
  EXPECT_EQ(file_text(victim), "à garder");
  // The link is still there afterwards: the change neither wrote through this name nor removed it.
  EXPECT_TRUE(fs::is_symlink(shared().parent_path() / "elvarin.json.tmp"));
  EXPECT_THAT(file_text(shared()), HasSubstr("\"odrisk\""));
}

TEST_F(SharedFile, ALinkAsTheTargetIsReplacedNotWrittenThrough) {
  give_cli();
  const fs::path outside = root() / "dotfiles.json";
  write_file(outside, R"({"garde": true})");
  fs::create_directories(shared().parent_path());
  // Reading and writing treat this link differently. The content is read through it, so "garde"
  // reaches the new file, but the write puts a regular file in the link's place and leaves the
  // linked file untouched.
  fs::create_symlink(outside, shared());
  ASSERT_TRUE(set_integration(places(), Kind::Ulmora, true));
  EXPECT_EQ(file_text(outside), R"({"garde": true})");
  EXPECT_FALSE(fs::is_symlink(shared()));
  EXPECT_THAT(file_text(shared()), HasSubstr("\"garde\": true"));
}

TEST_F(SharedFile, AFifoOrAFolderInItsPlaceIsInvalidAndReadWithoutWaiting) {
  give_cli();
  fs::create_directories(shared().parent_path());
  // A plain open for reading on a FIFO without a writer blocks, so a loader that did not guard
  // against it would hang here instead of failing.
  ASSERT_EQ(::mkfifo(shared().c_str(), 0600), 0);
  EXPECT_THAT(load_shared(places()).invalid.value_or(""), HasSubstr("pas un fichier ordinaire"));
  EXPECT_FALSE(set_integration(places(), Kind::Ulmora, true));
  EXPECT_TRUE(fs::is_fifo(shared()));
  fs::remove(shared());
  fs::create_directory(shared());
  EXPECT_TRUE(load_shared(places()).invalid);
  // The folder is given a file so that it is not empty, and this time the change is a switching
  // off: that direction is refused as well when the file is invalid.
  write_file(shared() / "x", "");
  EXPECT_FALSE(set_integration(places(), Kind::Ulmora, false));
  EXPECT_TRUE(fs::is_directory(shared()));
}

TEST_F(SharedFile, ProductsThatAreNotObjectsAreReplaced) {
  give_cli();
  // A top level of the wrong type makes the file invalid, but a wrong type further down does not:
  // the array gives way to an object holding only the product being changed.
  write_shared(R"({"products": [1]})");
  ASSERT_TRUE(set_integration(places(), Kind::Odrisk, false));
  EXPECT_EQ(read_shared_text(file_text(shared())).content["products"],
            json::Value::parse(R"({"odrisk": {"enabled": false}})"));
  // The same rule one level lower: the string recorded for the product is dropped and an object
  // takes its place.
  write_shared(R"({"products": {"odrisk": "oui"}})");
  ASSERT_TRUE(set_integration(places(), Kind::Odrisk, true));
  EXPECT_EQ(read_shared_text(file_text(shared())).content["products"]["odrisk"],
            json::Value::parse(R"({"enabled": true})"));
}

TEST_F(SharedFile, PreSendChecksFollowTheMailClient) {
  give_cli();
  ASSERT_TRUE(set_integration(places(), Kind::Ambrel, true));
  // Reads the file anew at each call, so every check sees what was last written and not an earlier
  // copy.
  auto ambrel = [&] { return read_shared_text(file_text(shared())).content["products"]["ambrel"]; };
  EXPECT_EQ(ambrel()["anti_oubli"], true);
  EXPECT_EQ(set_anti_oubli(places(), Kind::Ambrel, false).value(),
            "anti-oubli désactivé. Redémarrer Ambrel pour qu'il en tienne compte.");
  // Off and on again: the first switching on wrote true by default, but the false chosen since
  // then must survive both changes.
  ASSERT_TRUE(set_integration(places(), Kind::Ambrel, false));
  ASSERT_TRUE(set_integration(places(), Kind::Ambrel, true));
  EXPECT_EQ(ambrel()["anti_oubli"], false);
  EXPECT_EQ(set_anti_oubli(places(), Kind::Odrisk, true).error(), "anti-oubli réservé à Ambrel.");
}

TEST_F(SharedFile, WithoutTheCheckerOnlySwitchingOffWorksAndCliIsKept) {
  // give_cli() is not called here and the fixture unsets ELVARIN_CLI, so no checker is found. The
  // recorded path must survive, since switching off has nothing better to put there.
  write_shared(R"({"cli": "/ancien/elvarin-cli"})");
  EXPECT_EQ(set_integration(places(), Kind::Ulmora, true).error(), "outil elvarin-cli introuvable.");
  EXPECT_EQ(file_text(shared()), R"({"cli": "/ancien/elvarin-cli"})");
  ASSERT_EQ(set_integration(places(), Kind::Ulmora, false).value(), "désactivée. Redémarrer Ulmora.");
  EXPECT_THAT(file_text(shared()), HasSubstr("\"cli\": \"/ancien/elvarin-cli\""));
  // ELVARIN_CLI decides alone: a missing file there is no checker.
  ::setenv("ELVARIN_CLI", (root() / "absent").c_str(), 1);
  EXPECT_FALSE(places().our_cli());
}

TEST_F(SharedFile, TheCheckerIsWrittenAbsoluteAndCanonical) {
  const fs::path cli = give_cli();
  // The variable set next goes through "cli/..", then through this link, and ends at
  // cli/elvarin-cli. The file must hold that last path, with neither the dots nor the link in it.
  fs::create_symlink(cli, root() / "lien-cli");
  ::setenv("ELVARIN_CLI", (root() / "cli" / ".." / "lien-cli").c_str(), 1);
  ASSERT_TRUE(set_integration(places(), Kind::Odrisk, true));
  EXPECT_EQ(read_shared_text(file_text(shared())).content["cli"], fs::canonical(cli).string());
}

// Where the checker is looked for, first found wins: ELVARIN_CLI alone when set, else beside
// the program, else in the build tree the program was built in.
TEST_F(SharedFile, TheCheckerBesideTheProgramThenInTheBuildTree) {
  const fs::path program = root() / "installe" / "elvarin";
  const fs::path beside = root() / "installe" / "elvarin-cli";
  const fs::path built = root() / "construction" / "cli" / "elvarin-cli";
  fs::create_directories(built.parent_path());
  fs::create_directories(program.parent_path());
  write_file(program, "");
  write_file(built, "#!/bin/sh\n");
  // A copy whose fields are set by hand, so the result depends on the folders made above and not
  // on where the test program itself runs.
  integration::Places where = places();
  where.program = program;
  where.built_cli = built;
  EXPECT_EQ(where.our_cli(), fs::canonical(built));
  write_file(beside, "#!/bin/sh\n");
  EXPECT_EQ(where.our_cli(), fs::canonical(beside));
  fs::remove(beside);
  fs::remove(built);
  EXPECT_FALSE(where.our_cli());
  // A checker is back in the build tree, so the empty result below can only come from the variable
  // naming a missing file, not from a lack of other candidates.
  write_file(built, "#!/bin/sh\n");
  where.cli_variable = (root() / "absent").string();
  EXPECT_FALSE(where.our_cli());
}

TEST_F(SharedFile, ChosenLocations) {
  give_cli();
  // The program's own name, "lanceur", says nothing about the product. The path is accepted with
  // the product named only by a folder, in capitals and with a suffix, whereas "/opt/bureau" below
  // names nothing known.
  EXPECT_EQ(set_manual_path(places(), Kind::Ulmora, "/opt/ULMORA-7/bin/lanceur").value(),
            "emplacement enregistré : /opt/ULMORA-7/bin/lanceur");
  EXPECT_EQ(read_shared_text(file_text(shared())).content["products"]["ulmora"]["path"], "/opt/ULMORA-7/bin/lanceur");
  const std::string before = file_text(shared());
  EXPECT_EQ(set_manual_path(places(), Kind::OrmaneOffice, "/opt/bureau").error(),
            "« /opt/bureau » ne semble pas être Ormane Office : choisir son application (un fichier du dossier "
            "d'Ormane Office).");
  EXPECT_EQ(file_text(shared()), before);
}

TEST_F(SharedFile, WithoutConfigurationFolderChangesFail) {
  Places none = places();
  none.config_home.reset();
  give_cli();
  // The copy was taken before give_cli() set the variable. Without this line the change could fail
  // for want of a checker and never reach the missing folder.
  none.cli_variable = places().cli_variable;
  EXPECT_EQ(set_integration(none, Kind::Ulmora, true).error(), "Dossier de configuration introuvable.");
  // No folder means there is no file to judge, which is not the same as a broken one.
  EXPECT_FALSE(load_shared(none).invalid);
}

}  // namespace
}  // namespace elvarin::desktop::integration

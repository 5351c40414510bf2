// elvarin-cli run as a process: exit statuses, usage and version, the text and JSON
// reports, input cleaning and the size limit, the word commands with and without a lexical
// database, "mesurer", and the mail pre-send checks. Every run has its own folders: no
// lexical database, personal dictionary or configuration of the machine is seen.
#include <fcntl.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "cli/tests/run_cli.h"
#include "common/tests/special_files.h"
#include "dictionary/tests/fixture.h"

namespace elvarin::cli {
namespace {

using dictionary::testing::TempDir;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using ::testing::Not;
using testing::Outcome;
using ::testing::StartsWith;

// Compared byte for byte with the program's output, both as the standard output of the help
// commands and as the tail of the error text for an unknown command. A change of wording, spacing
// or line count in the program's usage must be made here too, and a changed line count also in the
// check for 14 lines in UsageAndVersion.
constexpr std::string_view kUsage =
    "Elvarin 0.1.1 BETA — correcteur du français (hors ligne)\n"
    "\n"
    "Usage :\n"
    "  elvarin-cli verifier FICHIER|-   [--international] [--json] [--variante toutes|classique|1990]\n"
    "                                   [--sans-style] [--sans-regional]\n"
    "  elvarin-cli anti-oubli FICHIER|- [--json] [--sans-fautes]   (courriel en JSON, voir INTEGRATION.md)\n"
    "  elvarin-cli definir MOT\n"
    "  elvarin-cli synonymes MOT\n"
    "  elvarin-cli antonymes MOT\n"
    "  elvarin-cli conjuguer VERBE\n"
    "  elvarin-cli analyser MOT\n"
    "  elvarin-cli mesurer FICHIER [--repetitions N]\n"
    "  elvarin-cli provenance\n"
    "  elvarin-cli --version\n";

// Splits at line feeds and drops them. A final line feed adds no empty line, so "a\n" gives one
// element, while an empty line inside the text stays as "". An empty text gives an empty vector,
// which is why tests check the size with an ASSERT before they index.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// GoogleTest builds a new fixture object for each test, so the folders and the run counter start
// afresh and nothing written by one test reaches the next. Within one test they are shared: a file
// written between two runs, such as a personal dictionary, is there for the second.
class Cli : public ::testing::Test {
 protected:
  // Makes the four folders that run_with_stdin names in the environment. They exist but are empty,
  // so a test starts without a lexical database or personal dictionary until it writes one.
  Cli() {
    for (const char* sub : {"data", "home", "share", "config"}) std::filesystem::create_directories(dir_ / sub);
  }

  // Runs the program with `input` as its standard input.
  Outcome run(const std::vector<std::string>& args, std::string_view input = "") {
    // Each input goes to a new numbered file, "stdin-1" for the first run of a test, then
    // "stdin-2". With no `input` the program still gets an empty file as its standard input, so a
    // command that reads it meets the end at once instead of waiting on a terminal.
    return run_with_stdin(args, write(fmt("stdin-{}", ++runs_), input));
  }
  // The lower level of run(), for tests that need a standard input already on disk, such as the
  // sparse file over 64 MiB, or an output sent elsewhere, such as /dev/full. Both paths lead
  // through here so that the environment is written in one place.
  Outcome run_with_stdin(const std::vector<std::string>& args, const std::filesystem::path& input,
                         const std::filesystem::path& output = {}) {
    return testing::run_cli(
        args, input,
        {"PATH=/usr/bin:/bin", "ELVARIN_DATA=" + (dir_ / "data").string(), "HOME=" + (dir_ / "home").string(),
         "XDG_DATA_HOME=" + (dir_ / "share").string(), "XDG_CONFIG_HOME=" + (dir_ / "config").string()},
        output);
  }

  // Makes missing parent folders, so `name` may be a path such as
  // "config/elvarin/personal-dictionary.txt". An existing file is emptied first, which lets loops
  // reuse one name. Binary mode keeps carriage returns and invalid bytes as given, and the
  // temporary stream closes at the end of its statement, so the bytes are in the file before a run
  // opens it.
  std::filesystem::path write(std::string_view name, std::string_view bytes) const {
    const auto path = dir_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string file(std::string_view name, std::string_view bytes) const { return write(name, bytes).string(); }

  // The reader's test database, where ELVARIN_DATA points.
  std::filesystem::path install_database() const {
    // A test must call this before the runs that need the database. The path is returned because
    // "provenance" prints it, and the test compares that line with it.
    const auto path = dir_ / "data" / "elvarin-fr-2026.sqlite";
    dictionary::testing::write_database(path, dictionary::testing::fixture_sql());
    return path;
  }

  // The build tree's data folder is searched last and cannot be turned away.
  static bool build_tree_has_database() {
    // Since that folder is searched too, a developer who has built the data would see real
    // definitions where a test expects none. Tests that rely on the absence of a database ask this
    // first.
    return std::filesystem::exists(std::filesystem::path(ELVARIN_SOURCE_ROOT) / "build/data/elvarin-fr-2026.sqlite");
  }

  // Fills the "{}" marks from left to right, one for each value: fmt("stdin-{}", 3) gives
  // "stdin-3". The values go through std::to_string, so they must be numbers. With more values
  // than marks, find returns npos and replace throws std::out_of_range, while marks left over stay
  // in the text.
  template <typename... T>
  static std::string fmt(std::string_view pattern, T... values) {
    std::string out(pattern);
    ((out.replace(out.find("{}"), 2, std::to_string(values))), ...);
    return out;
  }

  TempDir dir_;
  // Raised before each use, by run() and by the test that writes to /dev/full, so that two inputs
  // of one test do not share a file.
  int runs_ = 0;
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in. Inside a
// helper it would leave the helper alone and the test would go on. It belongs at the top level of
// a test body, before the first run.
#define SKIP_WITH_BUILD_TREE_DATABASE() \
  if (build_tree_has_database()) GTEST_SKIP() << "build/data holds a lexical database"

// --- Start-up, usage, version, unknown commands -------------------------------------

TEST_F(Cli, UsageAndVersion) {
  ASSERT_EQ(lines_of(std::string(kUsage)).size(), 14u);
  // The last case has "--version" after "aide" and still expects the usage, and the run below has
  // them the other way round and expects the version. Together they fix that the first argument
  // chooses the command.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"aide"}, {"-h"}, {"--help"}, {"aide", "--version"}}) {
    const Outcome o = run(args);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, kUsage);
    EXPECT_EQ(o.err, "");
  }
  const Outcome version = run({"--version", "aide"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Elvarin 0.1.1 BETA (elvarin-cli)\n");
}

TEST_F(Cli, UnknownCommands) {
  // The names are matched exactly: a capital letter, a trailing dash or an option in the place of
  // the command all make it unknown. Status 2 keeps this apart from status 1, which "verifier"
  // gives for errors found in a text. The loop variable is a std::string because the expected
  // message is built from it with +.
  for (const std::string command : {"foo", "Verifier", "--json", "-V", "verifier-"}) {
    const Outcome o = run({command, "x"});
    EXPECT_EQ(o.status, 2) << command;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "Commande inconnue : " + command + "\n\n" + std::string(kUsage));
  }
}

// --- verifier -----------------------------------------------------------------------

TEST_F(Cli, ExitStatusesOfVerifier) {
  const struct {
    std::string_view text;
    int status;
  } cases[] = {
      {"", 0},
      {"Le chat dort.\n", 0},
      {"Mon chum dort.\n", 0},          // a regional note is no error
      {"Le chat zorglubé dort.\n", 1},  // an unknown word is
      {"Le chat dort.\n\nUn fropin.", 1},
  };
  // Each text goes through the four ways to hand it over: a file, a file with the "check" alias
  // and JSON, "-", and no file name at all. The status must depend on the findings alone, not on
  // the route or the report format.
  for (const auto& c : cases) {
    const std::string path = file("texte.txt", c.text);
    EXPECT_EQ(run({"verifier", path}).status, c.status) << c.text;
    EXPECT_EQ(run({"check", path, "--json"}).status, c.status) << c.text;
    EXPECT_EQ(run({"verifier", "-"}, c.text).status, c.status) << c.text;
    EXPECT_EQ(run({"verifier"}, c.text).status, c.status) << c.text;
  }
}

// Words of exactly `bytes` bytes (at least 4), each followed by a space, with no sentence end
// and no word repeated within twelve: text that the checks read fast and find nothing in.
std::string plain_words(std::size_t bytes) {
  // One cycle is 92 bytes, as the accented letter of "près" takes two, and it ends with a space so
  // that copies can follow each other and the search for the next space below always succeeds.
  static constexpr std::string_view kCycle =
      "le chat gris dort sur un tapis rouge près de la porte en bois que la maison garde pour lui ";
  // One ending for each length from 4 to 10 bytes. The longest word of the cycle takes 7 bytes
  // with its space, so the loop below stops with at most 7 + 4 - 1 = 10 bytes left. A longer word
  // in the cycle would need longer endings here.
  static constexpr std::string_view kEnds[] = {"ces ",     "mais ",     "sinon ",    "demain ",
                                               "parfois ", "toujours ", "longtemps "};
  std::string out;
  while (out.size() + kCycle.size() <= bytes) out += kCycle;
  // Adds whole words as long as at least 4 bytes remain after them. For 2000 bytes, 21 cycles make
  // 1932 and leave 68. The words up to "bois " take 63 and leave 5, "que " would leave only 1, so
  // the loop stops and "mais " fills the 5 bytes exactly.
  for (std::size_t at = 0; at < kCycle.size();) {
    const std::size_t next = kCycle.find(' ', at) + 1;
    const std::size_t left = bytes - out.size();
    if (next - at + 4 > left) break;  // room for one of kEnds
    out += kCycle.substr(at, next - at);
    at = next;
  }
  const std::size_t left = bytes - out.size();
  for (std::string_view end : kEnds)
    if (end.size() == left) out += end;
  // The callers place a cut to the byte, so a wrong length would move it and let their test pass
  // without testing anything. This check makes such a mistake visible.
  EXPECT_EQ(out.size(), bytes);
  return out;
}

// A line longer than the 1 MiB part "verifier" checks at a time, cut where a sentence ends
// as the grammar reads one (after a dialogue's quote and its no-break spaces), never inside a
// word of words joined by no-break spaces, with nothing at a cut read as a line's end (a tab
// and a space after a final sign), and style notes counted over the whole line.
TEST_F(Cli, LinesLongerThanAPartLoseNothingAtTheirCuts) {
  // Must match the size of the parts that the program uses. The texts below are built around this
  // bound, and with another value the cuts would fall in harmless places.
  constexpr std::size_t kPart = std::size_t{1} << 20;
  // The filler before it is shortened by its size, so the first MiB of the line ends right after
  // "Les enfants ". A cut there would part the subject from "est partis" and lose the grammar
  // error expected below. The last sentence end before the bound is the one after the closing
  // quote of the dialogue.
  const std::string lead = "« Tu viens\u00A0? » Les enfants ";
  // Placed so that the bound of the third line falls after the tab and the space. If the text were
  // cut there as though a line ended, the two would be reported as spaces at the end of a line
  // instead of as a tab to replace.
  const std::string tab = "Elle part.\t ";
  // The repeated group takes 13 bytes, each no-break space counting for two. The bound of 1048576
  // bytes is 80659 groups and 9 bytes: "bois", a no-break space and "gar". A cut at that place
  // would leave pieces of a word and bring up a spelling error, which the list of lost texts below
  // rules out.
  std::string joined;
  while (joined.size() < kPart + 4096) joined += "bois\u00A0garde\u00A0";  // the bound falls after « gar »
  joined += "bois";
  std::string after = plain_words(2000);
  after.pop_back();  // a line's own end holds no space
  const std::string text = plain_words(kPart - lead.size()) + lead + "est partis ensemble hier soir. " + after + "\n" +
                           joined + "\n" + plain_words(kPart - tab.size()) + tab + "Puis elle revient.\n";
  const Outcome cut = run({"verifier", file("longues.txt", text), "--sans-style"});
  EXPECT_THAT(cut.out, HasSubstr("erreur (grammaire) « est » : Conjugaison erronée."));
  EXPECT_THAT(cut.out, HasSubstr("« \t  » : Tabulation à remplacer par un espace."));
  for (std::string_view lost : {"(orthographe)", "Espace·s en fin de ligne", "Espace·s en début de ligne"})
    EXPECT_THAT(cut.out, Not(HasSubstr(lost)));

  std::string vraiment;
  // Three rounds of 9 + 349525 bytes make 1048602, just over the 1048576 of one part, so the
  // fourth and fifth "vraiment" lie beyond the first MiB. A count made part by part could not
  // reach five. The last two fillers are short, since only their place after the bound matters.
  for (int k = 0; k < 5; ++k) vraiment += "vraiment " + plain_words(k < 3 ? kPart / 3 : 20'000);
  vraiment.pop_back();
  const Outcome style = run({"verifier", file("vraiment.txt", vraiment + "\n")});
  std::size_t five = 0, other = 0;
  for (const std::string& line : lines_of(style.out)) {
    // `five` counts the lines that give the whole paragraph's total, and `other` counts all lines
    // about repetition, those of `five` included. Both being 3 means that no note gives a partial
    // count such as 3 or 2.
    five += line.ends_with("« vraiment » est employé 5 fois dans ce paragraphe.");
    other += line.find("fois dans ce paragraphe") != std::string::npos;
  }
  EXPECT_EQ(five, 3u);
  EXPECT_EQ(other, 3u);
}

TEST_F(Cli, NoFinding) {
  // The last text has a line of two spaces, which must not be taken for spaces at the end of a
  // line. For JSON the empty result is an empty array and not an empty output, so that a reader
  // can always parse it.
  for (std::string_view text : {"", "Le chat dort.\n", "\n\n  \n"}) {
    const Outcome o = run({"verifier"}, text);
    EXPECT_EQ(o.out, "Aucune remarque.\n");
    EXPECT_EQ(run({"verifier", "-", "--json"}, text).out, "[]\n");
    EXPECT_EQ(o.err, "");
  }
}

TEST_F(Cli, TextReportLines) {
  // Line 3 starts at character 4 (byte 6); "zorglub" spans characters 7 to 14.
  const Outcome o = run({"verifier", file("lignes.txt", "é\nà\nUn zorglub.\n")});
  EXPECT_EQ(o.status, 1);
  const auto lines = lines_of(o.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_THAT(o.out, HasSubstr("L3 [7:14] erreur (orthographe) « zorglub » : "));
  // The summary is the last line and is set apart from the findings by an empty one, whatever
  // number of findings comes before.
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_THAT(lines.back(), MatchesRegex("[1-9][0-9]* erreur\\(s\\), [0-9]+ avertissement\\(s\\), [0-9]+ "
                                         "suggestion\\(s\\)\\."));
  // A regional note: its severity and category words, its suggestions quoted.
  const Outcome regional = run({"verifier"}, "Mon chum arrive.");
  EXPECT_THAT(regional.out, MatchesRegex("(.*\n)?L1 \\[4:8\\] suggestion \\(particularité\\) « chum » : [^\n]* → "
                                         "« [^\n]* »(, « [^\n]* »)*\n(.*\n)*\n0 erreur\\(s\\), .*\n"));
}

TEST_F(Cli, JsonReport) {
  const Outcome o = run({"verifier", "-", "--international", "--json"}, "Un zorglub.");
  EXPECT_EQ(o.status, 1);
  // The byte and character offsets agree here because the text is plain ASCII. The exact
  // indentation and the order of the members are part of what is checked.
  EXPECT_THAT(o.out, StartsWith("[\n  {\n    \"start\": 3,\n    \"end\": 10,\n    \"start_char\": 3,\n"
                                "    \"end_char\": 10,\n    \"category\": \"Spelling\",\n"
                                "    \"severity\": \"Error\",\n    \"rule_id\": \"spell\",\n"));
  EXPECT_THAT(o.out, HasSubstr("    \"text\": \"zorglub\"\n  }"));
  EXPECT_TRUE(o.out.ends_with("\n]\n"));
}

TEST_F(Cli, ByteOrderMarkAndWindowsLineEnds) {
  // Holds an accented word, an empty line and a lone \xC3 that begins a UTF-8 sequence without its
  // second byte, so the cleaning of bad bytes runs together with that of the mark and the line
  // ends.
  const std::string lf = "Bonjour,\nLe chat zorglubé dort.\n\nMon chum arrive. Un fropin\ncaf\xC3 fini.\n";
  std::string crlf = "\xEF\xBB\xBF";
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const Outcome plain = run({"verifier", file("lf.txt", lf), "--json"});
  const Outcome windows = run({"verifier", file("crlf.txt", crlf), "--json"});
  const Outcome piped = run({"verifier", "-", "--json"}, crlf);
  EXPECT_THAT(plain.out, HasSubstr("\"text\": \"zorglubé\""));
  // "start" counts bytes: 33 for the first two lines, 1 for the empty one, 17 for "Mon chum
  // arrive. " and 3 for "Un ", which makes 54. In characters it would be 53, because of the "é" of
  // the second line. If the byte-order mark and the three carriage returns before the word were
  // counted, the Windows file would give 60.
  EXPECT_THAT(plain.out, HasSubstr("\"start\": 54,"));  // "fropin" on line 4, after the regional word
  EXPECT_EQ(windows.out, plain.out);
  EXPECT_EQ(piped.out, plain.out);
  EXPECT_EQ(run({"verifier", file("crlf2.txt", crlf)}).out, run({"verifier", file("lf2.txt", lf)}).out);
}

// Old Mac files end their lines with a carriage return alone: each is a line end, so the
// sentences stay paragraphs of their own, at the same positions as with line feeds.
TEST_F(Cli, EveryKindOfLineEndEndsAParagraph) {
  const auto lines = [](std::string_view end) {
    std::string text;
    // Each sentence has three errors, "enfant", "mange" and "pomme", hence the 300 findings for
    // 100 lines. It takes 27 characters and its line end one, so the last line starts at 99 × 28 =
    // 2772 and "enfant" 4 further, at 2776.
    for (int i = 0; i < 100; ++i) text += std::string("Les enfant mange des pomme.") + std::string(end);
    return text;
  };
  const Outcome lf = run({"verifier", file("lf.txt", lines("\n")), "--json"});
  // Each finding is one JSON object, so the opening braces count the findings without a parser.
  EXPECT_EQ(std::count(lf.out.begin(), lf.out.end(), '{'), 300);
  EXPECT_THAT(lf.out, HasSubstr("\"start_char\": 2776,"));  // « enfant » on the last line
  for (const std::string_view end : {"\r\n", "\r"}) {
    const std::string text = lines(end);
    EXPECT_EQ(run({"verifier", file("other.txt", text), "--json"}).out, lf.out) << (end.size() == 1 ? "CR" : "CR LF");
    EXPECT_EQ(run({"verifier", "-", "--json"}, text).out, lf.out) << (end.size() == 1 ? "CR" : "CR LF");
    const Outcome report = run({"verifier", file("other.txt", text)});
    EXPECT_EQ(report.status, 1);
    EXPECT_THAT(report.out, HasSubstr("L100 [2776:"));
    EXPECT_THAT(report.out, HasSubstr("\n300 erreur(s), 0 avertissement(s)"));
  }
}

TEST_F(Cli, SpellingVariantOptionsChooseTheAcceptedSpellings) {
  // Both spellings are accepted by default. "classique" rejects "ognon", and "1990", with or
  // without its names "rectifiee" and "rectifiée", rejects "oignon". An unknown value, which
  // includes a capital letter as in "Classique", or a missing value keeps the default and is not
  // an error.
  const struct {
    std::vector<std::string> options;
    bool ognon_flagged, oignon_flagged;
  } cases[] = {
      {{}, false, false},
      {{"--variante", "toutes"}, false, false},
      {{"--variante", "classique"}, true, false},
      {{"--variante", "Classique"}, false, false},
      {{"--variante", "1990"}, false, true},
      {{"--variante", "rectifiee"}, false, true},
      {{"--variante", "rectifiée"}, false, true},
      {{"--variante"}, false, false},
  };
  const std::string path = file("legumes.txt", "Un ognon.\nUn oignon.\n");
  for (const auto& c : cases) {
    std::vector<std::string> args{"verifier", path};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Outcome o = run(args);
    const std::string where = c.options.empty() ? "" : c.options.back();
    // The flagged text, not a suggestion that happens to name the other spelling.
    EXPECT_EQ(o.out.find("(orthographe) « ognon »") != std::string::npos, c.ognon_flagged) << where;
    EXPECT_EQ(o.out.find("(orthographe) « oignon »") != std::string::npos, c.oignon_flagged) << where;
  }
}

TEST_F(Cli, RegionalNotesCanBeSwitchedOff) {
  EXPECT_THAT(run({"verifier"}, "Mon chum arrive.").out, HasSubstr("(particularité) « chum »"));
  EXPECT_EQ(run({"verifier", "-", "--sans-regional"}, "Mon chum arrive.").out, "Aucune remarque.\n");
}

TEST_F(Cli, UnreadableInput) {
  // What follows the command is taken as the file name even when it looks like an option, so
  // "--json" alone is looked up as a file. To read the standard input with options, "-" has to
  // come first. Status 1 also stands for errors in a text, so the empty output and the message are
  // what tell the two apart.
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"verifier", "--json"}, "Erreur de lecture : --json : fichier ou dossier introuvable\n"},
      {{"check", (dir_ / "absent.txt").string()},
       "Erreur de lecture : " + (dir_ / "absent.txt").string() + " : fichier ou dossier introuvable\n"},
      {{"verifier", dir_.path().string()}, "Erreur de lecture : " + dir_.path().string() + " : c'est un dossier\n"},
      {{"mesurer", "absent.txt"}, "Erreur de lecture : absent.txt : fichier ou dossier introuvable\n"},
      {{"anti-oubli", "--json"}, "Message illisible : --json : fichier ou dossier introuvable\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.status, 1) << c.args[1];
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, c.err);
  }
}

// Special files named as the input: each command answers at once (a pipe without a writer
// used to hold it for ever, /dev/zero to fill the memory) with the French reason.
TEST_F(Cli, SpecialFilesAsInputAreRefusedAtOnce) {
  using elvarin::testing::Special;
  const auto path = dir_ / "entree.txt";
  for (const Special kind : elvarin::testing::kSpecialFiles) {
    const std::string_view name = elvarin::testing::special_name(kind);
    ASSERT_TRUE(elvarin::testing::make_special_file(kind, path)) << name;
    // The reason depends on the kind of file alone, and the prefix below on the command alone. A
    // folder and a missing path have their own reasons, and the other kinds share one that points
    // the user to "-".
    const std::string reason = kind == Special::Folder ? "c'est un dossier"
                               : kind == Special::Missing
                                   ? "fichier ou dossier introuvable"
                                   : "ce n'est pas un fichier ordinaire (tube, périphérique ou prise) ; pour lire un "
                                     "flux, passez-le par l'entrée standard avec « - »";
    for (const auto& [command, prefix] :
         {std::pair{"verifier", "Erreur de lecture : "}, std::pair{"mesurer", "Erreur de lecture : "},
          std::pair{"anti-oubli", "Message illisible : "}}) {
      const Outcome o = run({command, path.string()});
      EXPECT_EQ(o.status, 1) << command << ", " << name;
      EXPECT_EQ(o.out, "") << command << ", " << name;
      EXPECT_EQ(o.err, prefix + path.string() + " : " + reason + "\n") << command << ", " << name;
    }
  }
}

// An answer that cannot be written is no success: a full disk gives status 2 and says so,
// whatever the command, its findings and the length of its answer.
TEST_F(Cli, WriteErrorsOnTheStandardOutputAreReported) {
  // Linux offers this device, where each write fails as on a full disk. A system without it cannot
  // run the test.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::string long_text;
  // 2000 lines with three errors each give a report far larger than an output buffer, so writing
  // fails in the middle of the report. The short answers of the other cases fit in a buffer and
  // fail only when it is flushed, which the program has to check as well. For this text status 2
  // also takes the place of the usual 1.
  for (int i = 0; i < 2000; ++i) long_text += "Les enfant mange des pomme.\n";  // findings past any buffer
  const struct {
    std::vector<std::string> args;
    std::string input;
  } cases[] = {
      {{"verifier"}, "Bonjour."}, {{"verifier", "-", "--json"}, "Bonjour."},    {{"verifier"}, long_text},
      {{"--version"}, ""},        {{"anti-oubli", "-", "--sans-fautes"}, "{}"}, {{"conjuguer", "aimer"}, ""},
  };
  for (const auto& c : cases) {
    // Calls run_with_stdin directly because run() has no way to redirect the output. It takes the
    // next number of the shared counter, as run() does.
    const Outcome o = run_with_stdin(c.args, write(fmt("stdin-{}", ++runs_), c.input), "/dev/full");
    EXPECT_EQ(o.status, 2) << c.args[0];
    EXPECT_EQ(o.err, "Erreur d'écriture : sortie standard : plus de place sur le disque\n") << c.args[0];
  }
}

TEST_F(Cli, InputsOverSixtyFourMebibytesAreRefused) {
  const auto big = dir_ / "gros.txt";
  {
    const int fd = ::open(big.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    // 67108865 bytes, one more than 64 MiB, so the limit is tested at its nearest refused size.
    // The file's length is set without writing data, which keeps the test quick and the disk free.
    ASSERT_EQ(::ftruncate(fd, (off_t{64} << 20) + 1), 0);  // sparse: nothing is written
    ::close(fd);
  }
  const std::string too_big = " : le texte dépasse la taille maximale de 64 Mio\n";
  const struct {
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {{"verifier", big.string()}, "Erreur de lecture : " + big.string() + too_big},
      {{"verifier", "-", "--json"}, "Erreur de lecture : entrée standard" + too_big},
      {{"mesurer", big.string()}, "Erreur de lecture : " + big.string() + too_big},
      {{"anti-oubli"}, "Message illisible : entrée standard" + too_big},
      {{"anti-oubli", big.string(), "--sans-fautes"}, "Message illisible : " + big.string() + too_big},
  };
  for (const auto& c : cases) {
    // The same file is given as the standard input in each case, even when the arguments name it
    // too. The source named in the message, its path or "entrée standard", then shows which of the
    // two the program chose to read.
    const Outcome o = run_with_stdin(c.args, big);
    EXPECT_EQ(o.status, 1) << c.args[0];
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, c.err);
  }
}

// --- Word commands ------------------------------------------------------------------

TEST_F(Cli, WordCommandsWithoutDatabase) {
  SKIP_WITH_BUILD_TREE_DATABASE();
  // A word without a result is an answer and not a failure: status 0, and the message on the
  // standard output. The cases also cover the English aliases, and a missing word, which is
  // treated like an empty one and leaves two spaces between the quotes.
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"definir", "maison"}, "Aucune définition disponible dans les ressources pour « maison ».\n"},
      {{"define", "xyzq"}, "Aucune définition disponible dans les ressources pour « xyzq ».\n"},
      {{"synonymes", "chat"}, "Aucun synonyme disponible dans les ressources pour « chat ».\n"},
      {{"synonyms", "chat"}, "Aucun synonyme disponible dans les ressources pour « chat ».\n"},
      {{"antonymes", "chaud"}, "Aucun antonyme disponible dans les ressources pour « chaud ».\n"},
      {{"antonyms", "chaud"}, "Aucun antonyme disponible dans les ressources pour « chaud ».\n"},
      {{"conjuguer", "maison"}, "Aucune conjugaison disponible pour « maison » (verbe inconnu des ressources).\n"},
      {{"conj", "xyzq"}, "Aucune conjugaison disponible pour « xyzq » (verbe inconnu des ressources).\n"},
      {{"analyser", "xyzq"}, "« xyzq » : mot inconnu des ressources.\n"},
      {{"analyze", ""}, "«  » : mot inconnu des ressources.\n"},
      {{"definir"}, "Aucune définition disponible dans les ressources pour «  ».\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.status, 0) << c.args[0];
    EXPECT_EQ(o.out, c.out) << c.args[0];
    EXPECT_EQ(o.err, "");
  }
}

TEST_F(Cli, WordsThatAreNotUtf8) {
  // The literal is split before the "c" because a hexadecimal escape takes in all hexadecimal
  // digits that follow it: "\xBDc" would be one escape and not a byte and a letter. Each invalid
  // byte becomes one replacement character U+FFFD, whose UTF-8 form is EF BF BD.
  const std::string replaced =
      "ab\xEF\xBF\xBD"
      "c\xEF\xBF\xBD";
  const struct {
    std::string command, out;
  } cases[] = {
      {"analyser", "« " + replaced + " » : mot inconnu des ressources.\n"},
      {"conjuguer", "Aucune conjugaison disponible pour « " + replaced + " » (verbe inconnu des ressources).\n"},
      {"synonymes", "Aucun synonyme disponible dans les ressources pour « " + replaced + " ».\n"},
  };
  for (const auto& c : cases) {
    // Split for the same reason as the expected text. The \xFF can occur nowhere in UTF-8, and the
    // final \xC3 begins a sequence that the end of the word cuts short.
    const Outcome o = run({c.command,
                           "ab\xFF"
                           "c\xC3"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, c.out);
  }
  // A file name is used as given, and shown repaired.
  const Outcome missing = run({"verifier", "ab\xFF.txt"});
  EXPECT_EQ(missing.err, "Erreur de lecture : ab\xEF\xBF\xBD.txt : fichier ou dossier introuvable\n");
  EXPECT_EQ(run({"verifier", file("caf\xE9.txt", "Un fropin.")}).status, 1);
}

TEST_F(Cli, DefinitionWithoutDatabaseStillGivesRegionalNotes) {
  SKIP_WITH_BUILD_TREE_DATABASE();
  const Outcome o = run({"definir", "chum"});
  EXPECT_EQ(o.status, 0);
  const auto lines = lines_of(o.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Aucune définition disponible dans les ressources pour « chum ».");
  // Starts after the message about the missing definition. The size check above ensures at least
  // one regional note, without which this loop would check nothing.
  for (std::size_t i = 1; i < lines.size(); ++i)
    EXPECT_THAT(lines[i], MatchesRegex("  \\[régional\\] chum — [^:]+ : .+")) << i;
}

TEST_F(Cli, ConjugationAndAnalysis) {
  // The spaces around the word and its capital letter are removed before the lookup. This test
  // neither installs a database nor skips when the build tree has one, so its expected forms have
  // to hold in both situations.
  const Outcome aimer = run({"conjuguer", "  Aimer "});
  EXPECT_EQ(aimer.status, 0);
  const auto lines = lines_of(aimer.out);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_THAT(lines[0], StartsWith("aimer — verbe du 1"));
  EXPECT_EQ(lines[1], "Participe présent : aimant");
  EXPECT_EQ(lines[2], "Participes passés : aimé, aimés, aimée, aimées");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "== Indicatif ==");
  EXPECT_EQ(lines[5],
            "  Présent : j’aime · tu aime"
            "s · il aime · nous aimons · vous aimez · ils aiment");
  // An inflected form is traced back to its verb, so the table is that of "manger" and not an
  // answer about an unknown verb.
  EXPECT_THAT(run({"conj", "mangeons"}).out, StartsWith("manger — "));
  EXPECT_EQ(run({"conjuguer", "Aimer"}).out, run({"conj", "aimer"}).out);

  const Outcome analysed = run({"analyser", "mangeons"});
  EXPECT_EQ(analysed.status, 0);
  // A form may have several analyses, one a line, and each has to lead back to the same verb.
  for (const auto& line : lines_of(analysed.out)) EXPECT_THAT(line, StartsWith("mangeons → manger : "));
  EXPECT_EQ(analysed.out, run({"analyze", "mangeons"}).out);
}

TEST_F(Cli, ProvenanceWithoutDatabase) {
  SKIP_WITH_BUILD_TREE_DATABASE();
  const Outcome o = run({"provenance"});
  EXPECT_EQ(o.status, 0);
  const auto lines = lines_of(o.out);
  // Three lines for the resources that work without a database, then one that says where the
  // database was looked for. The folder it names comes from XDG_DATA_HOME, so it lies in this
  // test's own folder.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_THAT(lines[0], MatchesRegex("- Moteur grammatical et typographique : .+ \\(.+\\), licence .+, .*"));
  EXPECT_THAT(lines[1], MatchesRegex("- Dictionnaire orthographique \\(graphe de mots\\) : .+ \\(.+\\), licence .+"));
  EXPECT_THAT(lines[2], StartsWith("- Classement des suggestions orthographiques (fréquences des mots) : "));
  EXPECT_EQ(lines[3],
            "Base lexicale indisponible : fichier elvarin-fr-2026.sqlite introuvable (à côté de "
            "l'exécutable, dans " +
                (dir_ / "share" / "elvarin").string() + " ou dans build/data du dépôt)");
}

TEST_F(Cli, WordCommandsWithDatabase) {
  // Has to come before the first run, since each run is a new process that looks for the database
  // by itself.
  const auto database = install_database();
  const Outcome definition = run({"definir", "cheval"});
  EXPECT_EQ(definition.status, 0);
  EXPECT_EQ(definition.out,
            "cheval (nom commun) ʃə.val masculin\n"
            "  1. Grand mammifère ongulé.\n"
            "       « Le cheval galope. »\n"
            "       « Monter à cheval. »\n"
            "  2. (figuré) Figure de bois représentant un cheval.\n"
            "       « Un cheval de bois. »\n"
            "  Source : Wiktionnaire — https://fr.wiktionary.org/wiki/cheval\n");
  EXPECT_EQ(run({"define", "cheval"}).out, definition.out);

  const Outcome synonyms = run({"synonymes", "cheval"});
  EXPECT_EQ(synonyms.status, 0);
  EXPECT_THAT(synonyms.out,
              HasSubstr("[nom commun] (sens non précisé) : équidé, canasson (familier)  — Wiktionnaire\n"));
  EXPECT_THAT(synonyms.out,
              HasSubstr("[nom commun] Animal : destrier (littéraire, vieilli), destrier  — Wiktionnaire\n"));
  EXPECT_THAT(synonyms.out, HasSubstr("[nom] (sens non précisé) : équidé, monture  — Thésaurus\n"));
  EXPECT_EQ(run({"antonymes", "cheval"}).out, "[nom commun] Animal : âne  — Wiktionnaire\n");
  EXPECT_EQ(run({"antonyms", "cheval"}).out, run({"antonymes", "cheval"}).out);

  EXPECT_EQ(run({"analyser", "chevaux"}).out, "chevaux → cheval : nom masculin pluriel\n");

  const auto provenance = lines_of(run({"provenance"}).out);
  // Two lines more than without a database: the sources recorded in it come first, and the last
  // line gives its path instead of the places searched.
  ASSERT_EQ(provenance.size(), 6u);
  EXPECT_EQ(provenance[0],
            "- Définitions : Wiktionnaire extrait (2026-01-10), licence CC BY-SA 4.0, "
            "https://fr.wiktionary.org/, sha256 cd34");
  // The address of this source is empty, and its place is kept: the two commas follow each other
  // with a space between them.
  EXPECT_EQ(provenance[1], "- Formes fléchies : Lexique d’Elvarin 0.1.1 (2026-01-15), licence LGPL-LR, , sha256 ab12");
  EXPECT_EQ(provenance[5], "Base lexicale : " + database.string());
}

// --- mesurer ------------------------------------------------------------------------

TEST_F(Cli, MeasureCommandReportsDurationsPerRun) {
  // The unit may change from one machine or run to the next, so each of the four is accepted, with
  // or without decimals.
  const std::string duration = "[0-9]+(\\.[0-9]+)?(s|ms|µs|ns)";
  const std::string path = file("mesure.txt", "Le chat dort.\nIl pleut.\n");
  // `runs` is the number of analyses that the report must show. "+2" is read as 2, and 0 is
  // accepted and gives a report without analyses. A word, a negative number or a missing value
  // falls back to one run, without an error status.
  const struct {
    std::vector<std::string> args;
    int runs;
  } cases[] = {
      {{"mesurer", path}, 1},
      {{"bench", path, "--repetitions", "3"}, 3},
      {{"mesurer", path, "--repetitions", "+2"}, 2},
      {{"mesurer", path, "--repetitions", "0"}, 0},
      {{"mesurer", path, "--repetitions", "trois"}, 1},
      {{"mesurer", path, "--repetitions", "-1"}, 1},
      {{"mesurer", path, "--repetitions"}, 1},
  };
  for (const auto& c : cases) {
    const Outcome o = run(c.args);
    EXPECT_EQ(o.status, 0);
    const auto lines = lines_of(o.out);
    // One line for loading, one for each run, one for the second analysis and one for memory:
    // three repetitions make six lines. This must be an ASSERT, since the checks below index up to
    // runs + 2.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.runs) + 3) << o.out;
    EXPECT_THAT(lines[0], MatchesRegex("Chargement du moteur : " + duration));
    for (int n = 1; n <= c.runs; ++n)
      EXPECT_THAT(lines[n], MatchesRegex("Analyse complète n° " + std::to_string(n) + " : " + duration +
                                         " — 5 mots, [0-9]+ diagnostics, ([0-9]+|inf) mots/s"));
    EXPECT_THAT(lines[c.runs + 1], MatchesRegex("Réanalyse après modification d'un paragraphe : " + duration));
    EXPECT_THAT(lines[c.runs + 2], MatchesRegex("Mémoire résidente : [0-9]+\\.[0-9] Mio"));
  }
  const Outcome empty = run({"mesurer", "-"}, "");
  // With no words the speed must read 0, and not the result of dividing by the time or by nothing.
  EXPECT_THAT(lines_of(empty.out)[1],
              MatchesRegex("Analyse complète n° 1 : " + duration + " — 0 mots, 0 diagnostics, 0 mots/s"));
}

// --- anti-oubli ---------------------------------------------------------------------

std::string mail(std::string_view members) {
  // Gives a message with a recipient and a subject, so that neither of them raises an alert and a
  // case shows only the effect of its own members. `members` comes without braces and cannot be
  // empty, because the comma before it is already written.
  return std::string(
             "{\"to\": [{\"name\": \"Marie Tremblay\", \"address\": \"mtremblay@exemple.ca\"}], "
             "\"subject\": \"Rapport\", ") +
         std::string(members) + "}";
}

TEST_F(Cli, MailChecks) {
  // Takes the place of mail()'s recipient in the greeting cases. "Bonjour Marie" then names nobody
  // among the recipients and raises an alert, unless another recipient has no name, as the address
  // in "cc" does in one of the cases.
  const std::string julie = R"("to": [{"name": "Julie Roy", "address": "jroy@exemple.ca"}], )";
  const std::string attachment = R"("attachments": [{"name": "a.pdf", "size": 10, "type": "application/pdf"}])";
  // The expected text ends without a line feed because each case adds the words found in the
  // message, in quotes, before it.
  const std::string announced = "- Le message annonce une pièce jointe, mais aucun fichier n'est joint.";
  // Many cases are phrases that must stay silent: thanks for a file, a file received or promised
  // for later, a question, a quoted line. The pairs show what decides: "forward" silences the
  // attachment alert and "Forward" does not, and "Ci-joint" still counts when another part of the
  // sentence is in the future.
  const struct {
    std::string json;
    std::string out;
    // Zero unless a case says otherwise. The cases with status 1 are those without a usable
    // recipient, where an address of spaces counts as none and one in "bcc" is enough. The other
    // alerts are warnings and leave the status at 0.
    int status = 0;
  } cases[] = {
      {"{}", "- Le message n'a aucun destinataire.\n- Le message n'a pas d'objet.\n", 1},
      {R"({"bcc": [{"name": "", "address": "cachee@exemple.ca"}], "subject": "Budget"})", "Rien à signaler.\n"},
      {R"({"to": [{"name": "Léa", "address": "  "}], "subject": "Budget"})", "- Le message n'a aucun destinataire.\n",
       1},
      {R"({"to": [{"address": "a@b.ca"}], "subject": "Re[2]: "})",
       "- L'objet ne contient que « Re[2]: » : il ne dit pas de quoi parle le message. (« Re[2]: »)\n"},
      {R"({"to": [{"address": "a@b.ca"}], "subject": "   "})", "- Le message n'a pas d'objet.\n"},
      {R"({"to": [{"address": "a@b.ca"}], "subject": "Réponse"})", "Rien à signaler.\n"},
      {mail(R"("body": "Voir la pièce jointe.")"), announced + " (« pièce jointe »)\n"},
      {mail(R"("body": "Voir la pièce jointe.", )" + attachment), "Rien à signaler.\n"},
      {mail(R"("body": "Voir la pièce jointe.", "mode": "forward")"), "Rien à signaler.\n"},
      {mail(R"("body": "Voir la pièce jointe.", "mode": "Forward")"), announced + " (« pièce jointe »)\n"},
      {mail(R"("body": "Merci pour ta pièce jointe.")"), "Rien à signaler.\n"},
      {mail(R"("body": "Voici la pièce jointe que tu m'as envoyée.")"), "Rien à signaler.\n"},
      {mail(R"("body": "Je t'enverrai les pièces jointes demain.")"), "Rien à signaler.\n"},
      {mail(R"("body": "Ci-joint le rapport, je t'en dirai plus demain.")"), announced + " (« Ci-joint »)\n"},
      {mail(R"("body": "As-tu reçu la pièce jointe ?")"), "Rien à signaler.\n"},
      {mail(R"("body": "Bonjour Marie,\n> Ci-joint le contrat\nMerci.")"), "Rien à signaler.\n"},
      {mail(R"("body": "Je n'ai pas reçu ton ci-joint.")"), "Rien à signaler.\n"},
      {mail(R"("body": "PJ : le rapport")"), announced + " (« PJ : »)\n"},
      {mail(R"("body": "Voir la p.j. pour les détails.")"), announced + " (« Voir la p.j. »)\n"},
      {R"({"to": [{"address": "a@b.ca"}], "subject": "Document ci-joint", "body": "Rien ici."})",
       announced + " (« ci-joint »)\n"},
      {mail(R"("body": "Bonjour Marie,\nMerci.")"), "Rien à signaler.\n"},
      {"{" + julie + R"("subject": "Rapport", "body": "Bonjour Marie,\nMerci.")" + "}",
       "- La salutation s'adresse à « Marie », mais aucun destinataire ne porte ce nom. (« Marie »)\n"},
      {"{" + julie + R"("cc": [{"name": "", "address": "x@y.ca"}], "subject": "Rapport", "body": "Bonjour Marie,"})",
       "Rien à signaler.\n"},
      {"{" + julie + R"("subject": "Rapport", "body": "Bonjour à tous,"})", "Rien à signaler.\n"},
      {"{" + julie + R"("subject": "Rapport", "body": "Bonjour Tout le monde"})", "Rien à signaler.\n"},
      {"{" + julie + R"("subject": "Rapport", "body": "Bonjour, Marie"})", "Rien à signaler.\n"},
      {"{" + julie + R"("subject": "Rapport", "body": "Bonjour M. Tremblay"})", "Rien à signaler.\n"},
      {"{" + julie + R"("subject": "Rapport", "body": "\n\nMerci.\nBonjour Marie,"})", "Rien à signaler.\n"},
      {R"({"to": [{"name": "M Tremblay", "address": "mtremblay@ex.ca"}], "subject": "R", "body": "Bonjour Mme Tremblay,"})",
       "Rien à signaler.\n"},
      // Every kind at once, in their order; the unknown key is skipped.
      {R"({"signature": {"x": [null]}, "subject": "TR: ", "body": "Salut Paul,\nCi-joint le devis."})",
       "- Le message n'a aucun destinataire.\n"
       "- L'objet ne contient que « TR: » : il ne dit pas de quoi parle le message. (« TR: »)\n" +
           announced + " (« Ci-joint »)\n",
       1},
  };
  for (const auto& c : cases) {
    // "--sans-fautes" leaves out the spelling and grammar check, so the wording of the sample
    // bodies cannot add a line to the expected alerts.
    const Outcome o = run({"anti-oubli", "-", "--sans-fautes"}, c.json);
    EXPECT_EQ(o.out, c.out) << c.json;
    EXPECT_EQ(o.status, c.status) << c.json;
    EXPECT_EQ(o.err, "") << c.json;
  }
}

TEST_F(Cli, MailAlertsAsJson) {
  const Outcome none = run({"anti-oubli", "-", "--json", "--sans-fautes"}, mail(R"("body": "Merci.")"));
  EXPECT_EQ(none.out, "[]\n");
  EXPECT_EQ(none.status, 0);

  const Outcome recipient = run({"anti-oubli", file("m.json", R"({"subject": "Budget"})"), "--json", "--sans-fautes"});
  EXPECT_EQ(recipient.status, 1);
  // The alert quotes nothing from the message, so it has no "text" member. The missing attachment
  // further down has one, with the words that announced the file.
  EXPECT_EQ(recipient.out,
            "[\n"
            "  {\n"
            "    \"kind\": \"missing_recipient\",\n"
            "    \"severity\": \"Error\",\n"
            "    \"message\": \"Le message n'a aucun destinataire.\",\n"
            "    \"field\": \"to\"\n"
            "  }\n"
            "]\n");

  const Outcome mention =
      run({"anti-oubli", "-", "--json", "--sans-fautes"}, mail(R"("body": "Ci-joint « le » devis")"));
  EXPECT_EQ(mention.out,
            "[\n"
            "  {\n"
            "    \"kind\": \"missing_attachment\",\n"
            "    \"severity\": \"Warning\",\n"
            "    \"message\": \"Le message annonce une pièce jointe, mais aucun fichier n'est joint.\",\n"
            "    \"field\": \"attachments\",\n"
            "    \"text\": \"Ci-joint\"\n"
            "  }\n"
            "]\n");
}

TEST_F(Cli, MalformedMailMessages) {
  // Covers empty input, text after a complete value, wrong types, a repeated key, an unclosed
  // string and numbers that do not fit: a negative version, 4294967296, which is 2 to the power 32
  // and one more than 32 unsigned bits can hold, and a size that is not whole. Empty input is an
  // error here, whereas "verifier" accepts it.
  for (std::string_view json :
       {"", "   ", "bonjour", "[]x", "{} x", R"({"subject": null})", R"({"to": {}})", R"({"to": [], "to": []})",
        R"({"to": [3]})", R"({"version": -1})", R"({"version": 4294967296})", R"({"attachments": [{"size": 1.5}]})",
        R"(["", "", "", {}, [], [], [], "", "", "", [], "de trop"])", "\"texte\"", "{\"body\": \"x}"}) {
    for (const auto& options :
         {std::vector<std::string>{"anti-oubli"}, {"anti-oubli", "-", "--json", "--sans-fautes"}}) {
      const Outcome o = run(options, json);
      EXPECT_EQ(o.status, 1) << json;
      EXPECT_EQ(o.out, "") << json;
      EXPECT_THAT(o.err, StartsWith("Message illisible : ")) << json;
      // The message must be longer than the bare prefix and its line feed, so that a refusal
      // always gives some reason. The wording of the reason is left free.
      EXPECT_TRUE(o.err.ends_with("\n") && o.err.size() > std::string_view("Message illisible : \n").size()) << json;
    }
  }
  // A byte-order mark and Windows line ends around a valid message are no fault.
  const Outcome marked = run({"anti-oubli", "-", "--sans-fautes"}, "\xEF\xBB\xBF{\r\n\"subject\": \"Budget\"\r\n}\r\n");
  EXPECT_EQ(marked.out, "- Le message n'a aucun destinataire.\n");
  EXPECT_EQ(marked.err, "");
}

// A body whose lines end with a carriage return alone: its quoted lines stay quoted and its
// sentences are checked one line at a time, as with line feeds.
TEST_F(Cli, MailBodiesWithCarriageReturnLineEnds) {
  // `end` is a JSON escape, a backslash and a letter, because a raw control character is not
  // allowed inside a JSON string. The program sees the real line ends once the message is decoded.
  const auto body = [](std::string_view end) {
    std::string text = std::string("Bonjour Marie,") + std::string(end) + "> Ci-joint le contrat" + std::string(end);
    for (int i = 0; i < 100; ++i) text += std::string("Les enfant mange des pomme.") + std::string(end);
    return mail("\"body\": \"" + text + "\"");
  };
  const Outcome lf = run({"anti-oubli"}, body("\\n"));
  // Three errors in each of 100 sentences make 300. The alert quotes the first three words and
  // then an ellipsis. No alert about an attachment appears, because the line that mentions one is
  // quoted.
  EXPECT_EQ(lf.out,
            "- Le message contient encore 300 fautes d'orthographe ou de grammaire. (« enfant, mange, pomme… »)\n");
  EXPECT_EQ(run({"anti-oubli"}, body("\\r")).out, lf.out);
  EXPECT_EQ(run({"anti-oubli"}, body("\\r\\n")).out, lf.out);
  // Without the error check, the only thing left to find is the "Ci-joint" of the quoted line. It
  // would raise an alert if a lone carriage return did not start a new line, since its ">" would
  // then stand inside the greeting's line.
  EXPECT_EQ(run({"anti-oubli", "-", "--sans-fautes"}, body("\\r")).out, "Rien à signaler.\n");
}

TEST_F(Cli, UncorrectedErrorsCountPersonalWords) {
  // Has two unknown words, but "zorglub" stands in a quoted line and is not counted. The alert is
  // therefore in the singular and names "fropin" alone.
  const std::string json = mail(R"("body": "Le fropin est prêt.\n> un zorglub cité")");
  const Outcome plain = run({"anti-oubli"}, json);
  EXPECT_EQ(plain.status, 0);  // a warning
  EXPECT_EQ(plain.out, "- Le message contient encore une faute d'orthographe ou de grammaire. (« fropin »)\n");
  EXPECT_EQ(run({"anti-oubli", "-", "--sans-fautes"}, json).out, "Rien à signaler.\n");
  // A message marked as English is not checked for French errors, although it holds the same
  // unknown word.
  EXPECT_EQ(run({"anti-oubli"}, mail(R"("body": "Le fropin est prêt.", "language": "en")")).out, "Rien à signaler.\n");

  // The default personal dictionary holds the word: no alert. "verifier" never reads it.
  write("config/elvarin/personal-dictionary.txt", "# mots\nfropin\n");
  // The same message as in the first run, so the dictionary written just before is the only
  // difference. The comment line in that file must not disturb the reading of the word after it.
  EXPECT_EQ(run({"anti-oubli"}, json).out, "Rien à signaler.\n");
  EXPECT_EQ(run({"verifier"}, "Le fropin est prêt.").status, 1);
}

TEST_F(Cli, UnreadablePersonalDictionarySkipsOnlyTheErrorCheck) {
  // The second line is not valid UTF-8, which makes the whole file unreadable, even though the
  // word before it would have been accepted.
  write("config/elvarin/personal-dictionary.txt", "fropin\n\xFF\xFE\n");
  const std::string json = R"({"subject": "Le fropin"})";
  const Outcome o = run({"anti-oubli"}, json);
  EXPECT_EQ(o.status, 1);
  // The alert about the recipient still comes out: a failed error check is told on the error
  // output and does not stop the others.
  EXPECT_EQ(o.out, "- Le message n'a aucun destinataire.\n");
  EXPECT_THAT(o.err, StartsWith("Fautes restantes non vérifiées : erreur d'entrée-sortie : "));
  // Without the check no engine is built, so the dictionary is never read.
  const Outcome skipped = run({"anti-oubli", "-", "--sans-fautes"}, json);
  EXPECT_EQ(skipped.out, o.out);
  EXPECT_EQ(skipped.err, "");
  // A folder where the file should be is no personal dictionary at all.
  std::filesystem::remove(dir_ / "config/elvarin/personal-dictionary.txt");
  // The file has to be removed first, because create_directories cannot make a folder where a
  // regular file stands.
  std::filesystem::create_directories(dir_ / "config/elvarin/personal-dictionary.txt");
  const Outcome folder = run({"anti-oubli"}, json);
  EXPECT_EQ(folder.err, "");
  // The message has no body, so this also shows that the subject is checked for errors. Finding
  // the word proves that the check ran this time, with no personal words loaded.
  EXPECT_THAT(folder.out, HasSubstr("(« fropin »)"));
}

}  // namespace
}  // namespace elvarin::cli

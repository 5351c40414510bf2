// The command-line checker's pieces that need no process: argument rules, options, the text
// report, input cleaning and limits, the measurement formats and the alert lines.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "cli/arguments.h"
#include "cli/cli.h"
#include "cli/input.h"
#include "cli/mail_command.h"
#include "cli/measure.h"
#include "cli/report.h"

namespace elvarin::cli {
namespace {

using namespace std::chrono_literals;
using core::Category;
using core::Diagnostic;
using core::Severity;

// Calls the checker's helpers directly and compares their values and French output with fixed
// expectations. The tests build their own inputs and share no state, so they can run in any order.
// Larger sets are tables walked by one loop, with the failing input often added to the message.
// The report tests make their diagnostics through `finding`, and the size limit is tested on a
// real descriptor from `pipe_with`. The wording is compared literally, so changing a space or a
// label in the output means changing the expected strings here.
TEST(Arguments, OperandAndOptions) {
  const Arguments args({"verifier", "--json", "lettre.txt", "--variante"});
  EXPECT_EQ(args.command(), "verifier");
  EXPECT_EQ(args.operand(), "--json");  // the second argument, whatever it looks like
  EXPECT_TRUE(args.has("--json"));
  // The search covers the command word as well as what follows it.
  EXPECT_TRUE(args.has("verifier"));
  EXPECT_FALSE(args.has("--sans-style"));
  // The following argument is returned as it stands, with no check that the option expects a
  // value.
  EXPECT_EQ(args.value_after("--json"), "lettre.txt");
  EXPECT_EQ(args.value_after("--variante"), std::nullopt);  // last argument: nothing follows

  const Arguments alone({"provenance"});
  // With nothing after the command, the operand is an empty string, not an error, so callers must
  // test for it.
  EXPECT_EQ(alone.operand(), "");
  EXPECT_TRUE(Arguments({}).empty());
}

// One optional plus sign, then decimal digits up to the end of the text. Spaces, a minus sign, a
// decimal point or a hexadecimal prefix refuse the whole text. The largest 64-bit value is
// accepted, and that value plus one is refused instead of wrapping round to 0.
TEST(Arguments, UnsignedNumbers) {
  const struct {
    std::string_view text;
    // An empty optional, written {} in the rows, means refused. That keeps a refusal apart from
    // the valid number 0.
    std::optional<std::uint64_t> value;
  } cases[] = {
      {"0", 0},      {"3", 3},     {"+7", 7},   {"18446744073709551615", 18446744073709551615u},
      {"", {}},      {"+", {}},    {"-1", {}},  {"++1", {}},
      {" 1", {}},    {"1 ", {}},   {"1.5", {}}, {"18446744073709551616", {}},
      {"trois", {}}, {"0x10", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_unsigned(c.text), c.value) << c.text;
}

// Options count wherever they stand, even in first place. Without any, the profile is Québec, all
// variants are accepted, and style and regional notes are on. A variant value that is unknown,
// missing or written with another case falls back to All without an error: « Classique » gives
// All, « classique » gives Classic.
TEST(VerifyOptions, FromTheCommandLine) {
  using core::Profile;
  using core::SpellingVariant;
  const struct {
    std::vector<std::string> args;
    Profile profile;
    SpellingVariant variant;
    // Both are true unless the matching "--sans-..." option is present.
    bool style, regional;
  } cases[] = {
      {{"verifier", "f"}, Profile::Quebec, SpellingVariant::All, true, true},
      {{"verifier", "f", "--international"}, Profile::International, SpellingVariant::All, true, true},
      {{"--sans-style", "f", "--sans-regional"}, Profile::Quebec, SpellingVariant::All, false, false},
      {{"verifier", "f", "--variante", "classique"}, Profile::Quebec, SpellingVariant::Classic, true, true},
      {{"verifier", "f", "--variante", "Classique"}, Profile::Quebec, SpellingVariant::All, true, true},
      {{"verifier", "f", "--variante", "1990"}, Profile::Quebec, SpellingVariant::Reform1990, true, true},
      {{"verifier", "f", "--variante", "rectifiee"}, Profile::Quebec, SpellingVariant::Reform1990, true, true},
      {{"verifier", "f", "--variante", "rectifiée"}, Profile::Quebec, SpellingVariant::Reform1990, true, true},
      {{"verifier", "f", "--variante", "toutes"}, Profile::Quebec, SpellingVariant::All, true, true},
      {{"verifier", "f", "--variante"}, Profile::Quebec, SpellingVariant::All, true, true},
      // Only the value after the first "--variante" counts.
      {{"verifier", "f", "--variante", "1990", "--variante", "classique"},
       Profile::Quebec,
       SpellingVariant::Reform1990,
       true,
       true},
  };
  for (const auto& c : cases) {
    const auto o = verify_options(Arguments(c.args));
    EXPECT_EQ(o.profile, c.profile) << c.args.back();
    EXPECT_EQ(o.variant, c.variant) << c.args.back();
    EXPECT_EQ(o.check_style, c.style);
    EXPECT_EQ(o.show_regional, c.regional);
    // What the command line never changes.
    EXPECT_TRUE(o.check_spelling && o.check_grammar && o.check_typography);
    EXPECT_EQ(o.long_sentence_words, 40u);
    EXPECT_TRUE(o.rule_options.empty());
  }
}

// Positions are given twice because an accented letter takes more bytes than characters: « é » at
// the start of a text covers bytes 0 to 2 but characters 0 to 1. Ends are exclusive. The rule and
// message are the same for each finding, which keeps the expected reports short.
Diagnostic finding(std::uint64_t start, std::uint64_t end, std::uint64_t start_char, std::uint64_t end_char,
                   Severity severity, Category category, std::string text, std::vector<std::string> suggestions) {
  Diagnostic d;
  d.start = start;
  d.end = end;
  d.start_char = start_char;
  d.end_char = end_char;
  d.severity = severity;
  d.category = category;
  d.rule_id = "r";
  d.message = "Message.";
  d.suggestions = std::move(suggestions);
  d.text = std::move(text);
  return d;
}

TEST(Report, LinesWordsAndTotals) {
  // "é\nà\nle le chat" : the third line starts at byte 6, character 4.
  const std::string text = "é\nà\nle le chat\n";
  // The findings are deliberately out of position order: the one at byte 9 comes after the one at
  // byte 12, and the report must keep the order it is given.
  const std::vector<Diagnostic> findings = {
      finding(0, 2, 0, 1, Severity::Warning, Category::Regional, "é", {}),
      finding(6, 12, 4, 10, Severity::Error, Category::Grammar, "le le ", {"", "le "}),
      finding(12, 16, 10, 14, Severity::Suggestion, Category::Style, "chat", {"matou"}),
      finding(9, 9, 7, 7, Severity::Error, Category::Typography, "", {}),
      finding(17, 17, 15, 15, Severity::Suggestion, Category::Spelling, "", {}),  // after the last line feed
  };
  // The line number comes from the start byte, while the brackets show character positions. Byte
  // 17 has three line feeds before it, at bytes 2, 5 and 16, so it is on L4 although no text
  // follows. An empty suggestion is shown as « (supprimer) », and a finding without suggestions
  // has no arrow.
  EXPECT_EQ(diagnostics_report(text, findings),
            "L1 [0:1] avertissement (particularité) « é » : Message.\n"
            "L3 [4:10] erreur (grammaire) « le le  » : Message. → (supprimer), « le  »\n"
            "L3 [10:14] suggestion (style) « chat » : Message. → « matou »\n"
            "L3 [7:7] erreur (typographie) «  » : Message.\n"
            "L4 [15:15] suggestion (orthographe) «  » : Message.\n"
            "\n"
            "2 erreur(s), 1 avertissement(s), 2 suggestion(s).\n");
  // Without findings, one sentence replaces both the list and the totals.
  EXPECT_EQ(diagnostics_report(text, {}), "Aucune remarque.\n");
}

// Only line feeds strictly before the start byte are counted. Here the sole line feed is at byte
// 2, where the finding itself starts, so the count is 0 and the line is L1.
TEST(Report, LineFeedAtTheStartByteBelongsToTheLineBefore) {
  const std::string text = "ab\ncd";
  const std::vector<Diagnostic> findings = {finding(2, 3, 2, 3, Severity::Error, Category::Typography, "\n", {})};
  EXPECT_TRUE(diagnostics_report(text, findings).starts_with("L1 [2:3] "));
}

// One leading byte order mark is dropped, each kind of line ending becomes a single line feed, and
// invalid UTF-8 becomes U+FFFD. The invalid pair C0 AF gives two replacement characters, one for
// each byte, while a lead byte cut off at the end gives one.
TEST(Input, CleanText) {
  const struct {
    std::string_view bytes, text;
  } cases[] = {
      {"", ""},
      {"\xEF\xBB\xBF", ""},
      {"\xEF\xBB\xBFUn\r\ndeux\r\n", "Un\ndeux\n"},
      {"a\rb\r", "a\nb\n"},                            // a carriage return alone ends a line too
      {"a\r\r\nb", "a\n\nb"},                          // a lone one, then a pair
      {"x\xEF\xBB\xBFy", "x\xEF\xBB\xBFy"},            // a mark inside the text stays
      {"\xEF\xBB\xBF\xEF\xBB\xBFz", "\xEF\xBB\xBFz"},  // one mark removed
      {"caf\xC3", "caf\xEF\xBF\xBD"},                  // truncated sequence
      {"\xFF\r\n\xC0\xAF", "\xEF\xBF\xBD\n\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) EXPECT_EQ(clean_text(c.bytes), c.text) << c.bytes;
}

// A pipe holding the bytes, read end returned; the write end is closed.
int pipe_with(std::string_view bytes) {
  int fds[2];
  EXPECT_EQ(::pipe(fds), 0);
  // Nothing reads the pipe yet, so the bytes must fit in its buffer or this write would block for
  // good. The tests send 11 at most.
  EXPECT_EQ(::write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fds[1]);
  // With the write end closed, a reader meets the end of input after the last byte instead of
  // waiting for more. The caller must close the returned descriptor.
  return fds[0];
}

// With a limit of 10, 10 bytes pass and 11 are refused. Empty input is a success holding an empty
// string, not an error.
TEST(Input, LimitIsInclusive) {
  for (const auto& [bytes, accepted] : {std::pair{std::string(10, 'a'), true}, std::pair{std::string(11, 'a'), false},
                                        std::pair{std::string(), true}}) {
    const int fd = pipe_with(bytes);
    const auto read = read_limited(fd, 10, "entrée standard");
    ::close(fd);
    // Stops the test on a mismatch, because the branches below read either the value or the error,
    // and only one of them exists.
    ASSERT_EQ(read.has_value(), accepted) << bytes.size();
    if (accepted) {
      EXPECT_EQ(*read, bytes);
    } else {
      EXPECT_EQ(read.error(), "entrée standard : le texte dépasse la taille maximale de 10 octets");
    }
  }
}

// Both errors begin with the path as given. The root folder serves as a folder that surely exists.
TEST(Input, MissingFileAndFolder) {
  const auto missing = read_input("/nonexistent-folder/lettre.txt");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "/nonexistent-folder/lettre.txt : fichier ou dossier introuvable");
  const auto folder = read_input("/");
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error(), "/ : c'est un dossier");
}

// The unit is the largest one that keeps the number at 1 or more, with seconds as the top: an hour
// is 3600s. Decimals are exact, without trailing zeros or rounding, so 999999999ns stays
// 999.999999ms and does not become 1s. A negative duration is shown as 0ns.
TEST(Measure, Durations) {
  const struct {
    std::chrono::nanoseconds d;
    std::string_view text;
  } cases[] = {
      {0ns, "0ns"},
      {80ns, "80ns"},
      {999ns, "999ns"},
      {1000ns, "1µs"},
      {12345ns, "12.345µs"},
      {12340ns, "12.34µs"},
      {250ms, "250ms"},
      {1000001ns, "1.000001ms"},
      {999999999ns, "999.999999ms"},
      {1500ms, "1.5s"},
      {1s + 1ns, "1.000000001s"},
      {3600s, "3600s"},
      {-5ns, "0ns"},
  };
  for (const auto& c : cases) EXPECT_EQ(format_duration(c.d), c.text) << c.d.count();
}

TEST(Measure, WordsPerSecond) {
  EXPECT_EQ(words_per_second(300, 1s), "300");
  EXPECT_EQ(words_per_second(1, 3s), "0");
  EXPECT_EQ(words_per_second(2, 3s), "1");  // 0.667 rounds to nearest
  // 151 words in 0.021050292 s make about 7173.3 per second, rounded to 7173.
  EXPECT_EQ(words_per_second(151, 21050292ns), "7173");
  // A zero duration has its own answer, since there is nothing to divide by.
  EXPECT_EQ(words_per_second(5, 0ns), "inf");
  EXPECT_EQ(words_per_second(0, 2ms), "0");
}

TEST(Measure, WordsAndChangedParagraph) {
  EXPECT_EQ(count_words(""), 0u);
  EXPECT_EQ(count_words(" \n\t "), 0u);
  EXPECT_EQ(count_words("Il\u00A0pleut, beaucoup\u2003ici.\n"), 4u);  // no-break and em spaces separate
  // The sentence goes at the end of the first paragraph, before its line feed. An empty first
  // paragraph receives it too, and a text without a line feed is one paragraph.
  EXPECT_EQ(with_changed_paragraph("Un.\nDeux.\n"), "Un. Il sont venu.\nDeux.\n");
  EXPECT_EQ(with_changed_paragraph("\nDeux."), " Il sont venu.\nDeux.");
  EXPECT_EQ(with_changed_paragraph("Sans fin"), "Sans fin Il sont venu.");
  // The count includes the leading space, which parts the sentence from the text before it.
  EXPECT_EQ(kChangedSentence.size(), 14u);
}

// The label must open its line: a space before it hides the line. A plus sign and a missing unit
// are accepted. A matching line without a number ends the search with no value, even when a later
// line is valid.
TEST(Measure, ResidentMemoryLine) {
  const struct {
    std::string_view status;
    std::optional<std::uint64_t> kib;
  } cases[] = {
      {"Name:\tcli\nVmPeak:\t  9000 kB\nVmRSS:\t   13112 kB\nRssAnon: 1 kB\n", 13112},
      {"VmRSS:\t+42 kB\r\n", 42},
      {"VmRSS: 7", 7},
      {"VmRSS:\n", {}},
      {"VmRSS: beaucoup kB\nVmRSS: 5 kB\n", {}},  // the first such line decides
      {"Name: x\n", {}},
      {"", {}},
      {" VmRSS: 5 kB\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_vm_rss(c.status), c.kib) << c.status;
  EXPECT_TRUE(rss_kib().has_value());  // this test runs on Linux
}

TEST(Alerts, OneTextLinePerAlertWithItsSeverity) {
  const std::vector<core::Alert> alerts = {
      {"missing_recipient", Severity::Error, "Le message n'a aucun destinataire.", "to", std::nullopt},
      {"missing_attachment", Severity::Warning, "Le message annonce une pièce jointe.", "attachments", "PJ :"},
  };
  // The last field, when present, follows the message in brackets and guillemets; without it the
  // line ends with the message.
  EXPECT_EQ(alerts_text(alerts),
            "- Le message n'a aucun destinataire.\n"
            "- Le message annonce une pièce jointe. (« PJ : »)\n");
  EXPECT_EQ(alerts_text({}), "Rien à signaler.\n");
}

}  // namespace
}  // namespace elvarin::cli

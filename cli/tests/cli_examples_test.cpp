// The documented examples of the command-line checker and of the mail pre-send checks:
// commands, options, reports and exit statuses, `mesurer`, the mail message's reading, the
// alerts and the uncorrected-errors count. Departures: cli/README.md.
#include <gtest/gtest.h>

#include <regex>

#include "cli/tests/examples.h"

namespace elvarin::cli::examples {
namespace {

constexpr std::string_view kReadme = "cli/README.md";

// A mail to one recipient, as JSON, with these members added (each "key": value).
std::string mail(std::string_view members, std::string_view to = R"([{"name": "Marie Tremblay", "address":)"
                                                                 R"( "marie@exemple.ca"}])") {
  // Both arguments are pasted in as raw JSON without escaping, so they must already be valid. The
  // "to" key is always written: passing [] gives an empty list, and a row that needs the key
  // missing or malformed writes its JSON by hand.
  std::string out = "{\"to\": " + std::string(to);
  // JSON allows no trailing comma, so the separator is written together with the members or not at
  // all.
  if (!members.empty()) out += ", " + std::string(members);
  return out + "}";
}

// The text as a JSON string. Line feeds, quotes and backslashes are escaped; another control
// character would pass through raw, which JSON forbids, so the texts must not hold one. Going byte
// by byte does not harm accented letters: the bytes of a multi-byte UTF-8 character are above 0x7F
// and match none of the escaped ones.
std::string json_text(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out + "\"";
}

// Commands, options, reports and exit statuses.
TEST(CliExamples, Commands) {
  // The « definir » row expects that no definition is available, which a lexical database could
  // change.
  if (build_tree_has_database()) GTEST_SKIP() << "build/data holds a lexical database";
  Cli cli;
  const std::string usage = cli.run({}).out;
  // An ASSERT, because the usage captured here is the expected output of several rows below; with
  // a wrong one their comparisons would mean nothing.
  ASSERT_TRUE(usage.starts_with("Elvarin 0.1.1 BETA — correcteur du français (hors ligne)\n\nUsage :\n")) << usage;
  // The accents on the first line separate characters from bytes: « zorglub » starts at character
  // 4 + 4 + 3 = 11 but at byte 13. The expected « L3 [11:18] » therefore fails if the report shows
  // byte offsets.
  const auto path = cli.file("trois-lignes.txt", "Été\nIci\nUn zorglub.\n");
  // Each row fixes the status and both streams, so an empty `out` or `err` checks that nothing is
  // written there. Status 1 covers both a text with an error and an input that cannot be read; the
  // stream tells them apart. An option given first is taken as the operand, which is why « --json
  // » alone ends in a missing file, while « - --json » reads the standard input.
  const struct {
    std::string_view example;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out, err;  // "*" takes any output; a text ending with "…" is a beginning
  } rows[] = {
      {"no argument: the usage", {}, "", 0, usage, ""},
      {"« aide »: the same usage", {"aide"}, "", 0, usage, ""},
      {"an unknown command: its name, an empty line and the usage, status 2",
       {"foo"},
       "",
       2,
       "",
       "Commande inconnue : foo\n\n" + usage},
      {"« verifier » without an operand reads the standard input",
       {"verifier"},
       "Le chat dort.\n",
       0,
       "Aucune remarque.\n",
       ""},
      {"… as « - » does", {"verifier", "-"}, "Un zorglub.\n", 1, "L1 [3:10] erreur (orthographe) « zorglub » …", ""},
      {"a misspelled word opening a sentence is an error: status 1",
       {"verifier"},
       "Bonjuor tout le monde.\n",
       1,
       "L1 [0:7] erreur (orthographe) « Bonjuor » : Mot inconnu : « Bonjuor ». → « Bonjour »…",
       ""},
      {"« verifier --json »: « --json » is the file, JSON on",
       {"verifier", "--json"},
       "",
       1,
       "",
       "Erreur de lecture : --json : fichier ou dossier introuvable\n"},
      {"a text without finding: « Aucune remarque. », status 0",
       {"verifier"},
       "Le chat dort.",
       0,
       "Aucune remarque.\n",
       ""},
      {"… with « --json »: « [] »", {"verifier", "-", "--json"}, "Le chat dort.", 0, "[]\n", ""},
      {"a finding on the third line: « L3 », characters from the start of the file",
       {"verifier", path.string()},
       "",
       1,
       "L3 [11:18] erreur (orthographe) « zorglub » …",
       ""},
      {"« anti-oubli » with an empty input",
       {"anti-oubli"},
       "",
       1,
       "",
       "Message illisible : fin de texte inattendue à la ligne 1, colonne 1\n"},
      {"« anti-oubli » with text that is no JSON",
       {"anti-oubli"},
       "Bonjour",
       1,
       "",
       "Message illisible : littéral invalide à la ligne 1, colonne 1\n"},
      {"« anti-oubli --json » reads a file named « --json »",
       {"anti-oubli", "--json"},
       "{}",
       1,
       "",
       "Message illisible : --json : fichier ou dossier introuvable\n"},
      {"« definir » without a database: its line, then the regional notes",
       {"definir", "chum"},
       "",
       0,
       "Aucune définition disponible dans les ressources pour « chum ».\n  [régional] chum — …",
       ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const auto o = cli.run(r.args, r.input);
    EXPECT_EQ(o.status, r.status);
    for (const auto& [got, want] : {std::pair{o.out, r.out}, std::pair{o.err, r.err}}) {
      // The ellipsis takes three bytes in UTF-8, hence the subtraction of its size rather than of
      // 1. « L3 [11:18] … » thus compares the start up to the space before it and accepts whatever
      // message follows.
      if (want.ends_with("…")) {
        EXPECT_TRUE(got.starts_with(want.substr(0, want.size() - std::string_view("…").size()))) << got;
      } else if (want != "*") {
        EXPECT_EQ(got, want);
      }
    }
  }
}

// The spelling variant of « --variante », and the same findings for a file with a byte-order
// mark and Windows line ends.
TEST(CliExamples, OptionsAndInput) {
  // One word for each spelling shows which variant is in force: the reform flags « oignon », the
  // traditional spelling flags « ognon », and accepting all spellings flags neither. The first and
  // fourth rows expect neither, since an option without a value and a value in the wrong case both
  // leave the default.
  const struct {
    std::string_view example;
    std::vector<std::string> options;
    bool reformed_flagged, classic_flagged;  // « oignon » (traditional), « ognon » (reformed)
  } rows[] = {
      {"« --variante » as the last argument is ignored", {"--variante"}, false, false},
      {"« --variante rectifiée »: the 1990 reform", {"--variante", "rectifiée"}, true, false},
      {"« --variante 1990 »: the 1990 reform", {"--variante", "1990"}, true, false},
      {"« --variante Classique » (capital C): all spellings", {"--variante", "Classique"}, false, false},
      {"« --variante classique »: the traditional spelling", {"--variante", "classique"}, false, true},
  };
  Cli cli;
  const std::vector<std::string> lines = {"Un oignon.", "Un ognon."};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const auto found = cli.check_lines(lines, r.options);
    // Findings of other rules on these short lines are ignored; what matters is whether the
    // spelling rule spoke, not how often.
    EXPECT_EQ(!of_rule(found[0], "spell").empty(), r.reformed_flagged);
    EXPECT_EQ(!of_rule(found[1], "spell").empty(), r.classic_flagged);
  }
  // Offsets must not move with the file's form. « fropin » starts at character 36 here (9 + 23 + 1
  // + 3); a byte-order mark and three carriage returns left in place would push it to 40. The
  // accented letter and the empty line before it also put character counting and line-end folding
  // to work.
  const std::string text = "Bonjour,\nLe chat zorglubé dort.\n\nUn fropin.\n";
  std::string windows = "\xEF\xBB\xBF";
  for (const char c : text) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // JSON output carries the whole findings, so comparing the two texts compares more than the
  // flagged words.
  EXPECT_EQ(cli.run({"verifier", cli.file("bom.txt", windows).string(), "--json"}).out,
            cli.run({"verifier", cli.file("plain.txt", text).string(), "--json"}).out);
}

// `mesurer`: the timed runs, numbered from 1; one run for a value that is no number.
TEST(CliExamples, MeasureCommand) {
  // Timings change from run to run, so the lines are patterns with fixed counts and free
  // durations. « Le chat dort. » has 3 words because the full stop sticks to « dort. ». The rate
  // must be digits: words_per_second gives « inf » for a zero time, which would not match. With an
  // empty text the rate is exactly 0, whatever the time. With 0 repetitions the loop is skipped,
  // but the command still succeeds.
  const struct {
    std::string_view example;
    std::vector<std::string> options;
    std::string text;
    std::vector<std::string> runs;  // the "Analyse complète n° …" lines, as patterns
  } rows[] = {
      {"« --repetitions 3 »: three runs, from 1",
       {"--repetitions", "3"},
       "Le chat dort.\n",
       {"Analyse complète n° 1 : .* — 3 mots, 0 diagnostics, [0-9]+ mots/s",
        "Analyse complète n° 2 : .* — 3 mots, 0 diagnostics, [0-9]+ mots/s",
        "Analyse complète n° 3 : .* — 3 mots, 0 diagnostics, [0-9]+ mots/s"}},
      {"« --repetitions 0 »: none", {"--repetitions", "0"}, "Le chat dort.\n", {}},
      {"a value that is no number: one run",
       {"--repetitions", "trois"},
       "Le chat dort.\n",
       {"Analyse complète n° 1 : .* — 3 mots, 0 diagnostics, [0-9]+ mots/s"}},
      {"« --repetitions » as the last argument: one run",
       {"--repetitions"},
       "Le chat dort.\n",
       {"Analyse complète n° 1 : .* — 3 mots, 0 diagnostics, [0-9]+ mots/s"}},
      {"a text of 0 words: « 0 mots », 0 words per second",
       {},
       "",
       {"Analyse complète n° 1 : .* — 0 mots, 0 diagnostics, 0 mots/s"}},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    // The file comes first as the operand, which leaves a row free to end with « --repetitions »
    // and no value.
    std::vector<std::string> args{"mesurer", cli.file("mesure.txt", r.text).string()};
    args.insert(args.end(), r.options.begin(), r.options.end());
    const auto o = cli.run(args);
    EXPECT_EQ(o.status, 0);
    std::vector<std::string> runs;
    // The loading, re-analysis and memory lines are left out; the last of these is missing where
    // /proc cannot be read.
    for (const std::string& line : lines_of(o.out))
      if (line.starts_with("Analyse complète")) runs.push_back(line);
    // An ASSERT, because the loop below uses the same index in both lists and would read past the
    // end of the shorter one.
    ASSERT_EQ(runs.size(), r.runs.size()) << o.out;
    // regex_match must cover the whole line, so extra text at either end fails.
    for (std::size_t i = 0; i < runs.size(); ++i)
      EXPECT_TRUE(std::regex_match(runs[i], std::regex(r.runs[i]))) << runs[i];
  }
}

// The mail message as JSON, and the alerts as JSON.
TEST(CliExamples, MailMessageAndAlerts) {
  // The answers are compared in full, down to indentation and the last line feed. Status follows
  // severity and not the number of alerts: the missing recipient is an Error and gives 1, while a
  // subject of « Re: » alone is a Warning and gives 0. Columns count from 1: in the row with « to
  // » twice, column 15 is the closing quote of the second key, and in « {} x » column 4 is the x.
  const struct {
    std::string_view example;
    std::string json;
    int status;
    std::string out, err;
    std::string_view departure = {};
  } rows[] = {
      {"« {} »: no recipient, no subject (no text: no « text » key)", "{}", 1,
       "[\n  {\n    \"kind\": \"missing_recipient\",\n    \"severity\": \"Error\",\n    \"message\": \"Le message n'a "
       "aucun destinataire.\",\n    \"field\": \"to\"\n  },\n  {\n    \"kind\": \"empty_subject\",\n    \"severity\": "
       "\"Warning\",\n    \"message\": \"Le message n'a pas d'objet.\",\n    \"field\": \"subject\"\n  }\n]\n",
       ""},
      {"a key that is no field is skipped, whatever its value; no alert: « [] »",
       mail(R"("signature": {"a": [null]}, "subject": "Bilan")"), 0, "[]\n", ""},
      {"« subject »: null is an error", mail(R"("subject": null)"), 1, "",
       "Message illisible : type invalide pour « subject » : null au lieu d’un texte\n", "mail-reader-messages"},
      {"« to »: {} is an error, a list is required", R"({"to": {}})", 1, "",
       "Message illisible : type invalide pour « to » : un objet au lieu d’une liste\n", "mail-reader-messages"},
      {"« to » twice: a duplicate field naming `to`", R"({"to": [], "to": []})", 1, "",
       "Message illisible : membre en double « to » à la ligne 1, colonne 15\n", "mail-reader-messages"},
      {"text after the closing brace", "{} x", 1, "",
       "Message illisible : texte après la fin du document à la ligne 1, colonne 4\n", "mail-reader-messages"},
      {"« « », « » » and accents written as they are", mail(R"("subject": "Re: ")"), 0,
       "[\n  {\n    \"kind\": \"empty_subject\",\n    \"severity\": \"Warning\",\n    \"message\": \"L'objet ne "
       "contient "
       "que « Re: » : il ne dit pas de quoi parle le message.\",\n    \"field\": \"subject\",\n    \"text\": \"Re:\"\n "
       " "
       "}\n]\n",
       ""},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    // Rows that name a departure also require it to be found in the README, which ties the two
    // together.
    if (!r.departure.empty()) {
      EXPECT_TRUE(departure_written(kReadme, r.departure)) << r.departure;
    }
    // « - » must come first, or « --json » would be taken as the file to read. « --sans-fautes »
    // keeps the engine out, so its findings cannot add alerts to the expected lists.
    const auto o = cli.run({"anti-oubli", "-", "--json", "--sans-fautes"}, r.json);
    EXPECT_EQ(o.status, r.status);
    EXPECT_EQ(o.out, r.out);
    EXPECT_EQ(o.err, r.err);
  }
}

// The pre-send checks, one alert kind at a time (without the uncorrected-errors count).
TEST(CliExamples, PreSendChecks) {
  // Neither the name nor the address contains « Marie » or « Tremblay », so a greeting to either
  // could raise the alert; the rows expecting silence with this recipient test other reasons for
  // it.
  const std::string julie = R"([{"name": "Julie Roy", "address": "jroy@exemple.ca"}])";
  // Unless a row gives its own list, the recipient is Marie Tremblay, which keeps « Bonjour Marie
  // » quiet. Rows mostly come as near pairs in which one thing changes: the same body with no
  // attachment, with one, then in « forward » mode; or « Ci-joint … demain » against « Je
  // t'enverrai … demain ». For addresses, « Tremblay » has eight letters and is accepted inside «
  // mtremblay », while « Lea » has three and is refused inside « leapaul ». An empty `alerts`
  // stands for « Rien à signaler. ».
  const struct {
    std::string_view example;
    std::string json;
    std::string alerts;  // "- message (« text »)" lines of the text answer
  } rows[] = {
      {"a blind-copy recipient alone is a recipient",
       mail(R"("subject": "Bilan", "bcc": [{"name": "", "address": "cache@exemple.ca"}])", "[]"), ""},
      {"a name with a blank address is no recipient",
       mail(R"("subject": "Bilan")", R"([{"name": "Marie", "address": "  "}])"),
       "- Le message n'a aucun destinataire.\n"},
      {"« Re[2]: » alone", mail(R"("subject": "Re[2]: ")"),
       "- L'objet ne contient que « Re[2]: » : il ne dit pas de quoi parle le message. (« Re[2]: »)\n"},
      {"three spaces: no subject, no text", mail(R"("subject": "   ")"), "- Le message n'a pas d'objet.\n"},
      {"« Réponse »: no colon, nothing", mail(R"("subject": "Réponse")"), ""},
      {"« Voir la pièce jointe. » without attachment", mail(R"("subject": "Bilan", "body": "Voir la pièce jointe.")"),
       "- Le message annonce une pièce jointe, mais aucun fichier n'est joint. (« pièce jointe »)\n"},
      {"… with one attachment: nothing",
       mail(R"("subject": "Bilan", "body": "Voir la pièce jointe.", "attachments": [{"name": "a.pdf"}])"), ""},
      {"… in « forward » mode: nothing",
       mail(R"("subject": "Bilan", "body": "Voir la pièce jointe.", "mode": "forward")"), ""},
      {"« Merci pour ta pièce jointe. »", mail(R"("subject": "Bilan", "body": "Merci pour ta pièce jointe.")"), ""},
      {"« la pièce jointe que tu m'as envoyée »",
       mail(R"("subject": "Bilan", "body": "J'ai lu la pièce jointe que tu m'as envoyée.")"), ""},
      {"« Je t'enverrai les pièces jointes demain. »",
       mail(R"("subject": "Bilan", "body": "Je t'enverrai les pièces jointes demain.")"), ""},
      {"« Ci-joint le rapport, je t'en dirai plus demain. »",
       mail(R"("subject": "Bilan", "body": "Ci-joint le rapport, je t'en dirai plus demain.")"),
       "- Le message annonce une pièce jointe, mais aucun fichier n'est joint. (« Ci-joint »)\n"},
      {"« As-tu reçu la pièce jointe ? »", mail(R"("subject": "Bilan", "body": "As-tu reçu la pièce jointe ?")"), ""},
      {"a quoted line « > Ci-joint le contrat »",
       mail(R"("subject": "Bilan", "body": "Merci.\n> Ci-joint le contrat")"), ""},
      {"« Je n'ai pas reçu ton ci-joint. »", mail(R"("subject": "Bilan", "body": "Je n'ai pas reçu ton ci-joint.")"),
       ""},
      {"« PJ : le rapport »", mail(R"("subject": "Bilan", "body": "PJ : le rapport")"),
       "- Le message annonce une pièce jointe, mais aucun fichier n'est joint. (« PJ : »)\n"},
      {"the subject « Document ci-joint », whatever the body",
       mail(R"("subject": "Document ci-joint", "body": "Salut.")"),
       "- Le message annonce une pièce jointe, mais aucun fichier n'est joint. (« ci-joint »)\n"},
      {"« Voir la p.j. pour les détails. »: one sentence",
       mail(R"("subject": "Bilan", "body": "Voir la p.j. pour les détails.")"),
       "- Le message annonce une pièce jointe, mais aucun fichier n'est joint. (« Voir la p.j. »)\n"},
      {"« Bonjour Marie, » to « Marie Tremblay »", mail(R"("subject": "Bilan", "body": "Bonjour Marie,\nÀ bientôt.")"),
       ""},
      {"« Bonjour Marie, » to « Julie Roy »",
       mail(R"("subject": "Bilan", "body": "Bonjour Marie,\nÀ bientôt.")", julie),
       "- La salutation s'adresse à « Marie », mais aucun destinataire ne porte ce nom. (« Marie »)\n"},
      {"a recipient with an address and no name: nothing",
       mail(R"("subject": "Bilan", "body": "Bonjour Marie,\nÀ bientôt.")",
            R"([{"name": "Julie Roy", "address": "jroy@exemple.ca"}, {"address": "x@exemple.ca"}])"),
       ""},
      {"« Bonjour à tous, »", mail(R"("subject": "Bilan", "body": "Bonjour à tous,\nMerci.")", julie), ""},
      {"« Bonjour Tout le monde »", mail(R"("subject": "Bilan", "body": "Bonjour Tout le monde\nMerci.")", julie), ""},
      {"« Bonjour, »", mail(R"("subject": "Bilan", "body": "Bonjour, Marie\nMerci.")", julie), ""},
      {"« Bonjour M. Tremblay »", mail(R"("subject": "Bilan", "body": "Bonjour M. Tremblay\nMerci.")", julie), ""},
      {"a candidate of four letters inside the address: « Tremblay » in « mtremblay »",
       mail(R"("subject": "Bilan", "body": "Bonjour Tremblay,\nMerci.")",
            R"([{"name": "Marc T.", "address": "mtremblay@exemple.ca"}])"),
       ""},
      {"two or three letters must be a whole piece of the address: « Lea » in « leapaul »",
       mail(R"("subject": "Bilan", "body": "Bonjour Lea,\nMerci.")",
            R"([{"name": "Paul Roy", "address": "leapaul@exemple.ca"}])"),
       "- La salutation s'adresse à « Lea », mais aucun destinataire ne porte ce nom. (« Lea »)\n"},
      {"a greeting on the second line is not examined",
       mail(R"("subject": "Bilan", "body": "Merci.\nBonjour Marie,")", julie), ""},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const auto o = cli.run({"anti-oubli", "-", "--sans-fautes"}, r.json);
    EXPECT_EQ(o.err, "");
    // The whole answer is compared, so an unexpected alert of another kind fails the row too; this
    // is why most rows carry a subject.
    EXPECT_EQ(o.out, r.alerts.empty() ? "Rien à signaler.\n" : r.alerts);
  }
}

// The uncorrected-errors count (the engine with the personal dictionary, when there is one).
TEST(CliExamples, UncorrectedErrors) {
  // The quoted words are the distinct ones, at most three, and « … » says that there are more
  // errors than words shown. « Un fropin, un fropin. » has 2 errors but one word, hence « fropin…
  // »; five different words show three and « … »; three different words show all three and no « …
  // ». The language is compared without regard to case, as « EN-us » and « Fr-CA » show, and a
  // language that is not French expects no alert.
  const struct {
    std::string_view example;
    std::string language, subject, body;
    std::string alert;  // the alert line, or empty for none
  } rows[] = {
      {"language « en »: no alert, no analysis", "en", "Bilan", "Un fropin.", ""},
      {"language « EN-us »: no alert", "EN-us", "Bilan", "Un fropin.", ""},
      {"a one-letter language « f »: no alert", "f", "Bilan", "Un fropin.", ""},
      {"« Fr-CA »: the Québec profile", "Fr-CA", "Bilan", "Un fropin.",
       "- Le message contient encore une faute d'orthographe ou de grammaire. (« fropin »)"},
      {"two errors on the same word: the word and « … »", "fr", "Bilan", "Un fropin, un fropin.",
       "- Le message contient encore 2 fautes d'orthographe ou de grammaire. (« fropin… »)"},
      {"five different words: the first three and « … »", "fr", "Bilan",
       "Le fropin, le zorglub, le brantouf, le mirlak et le vosquet.",
       "- Le message contient encore 5 fautes d'orthographe ou de grammaire. (« fropin, zorglub, brantouf… »)"},
      {"exactly three, once each: no « … »", "fr", "Bilan", "Le fropin, le zorglub et le brantouf.",
       "- Le message contient encore 3 fautes d'orthographe ou de grammaire. (« fropin, zorglub, brantouf »)"},
      {"one grammar error: the singular message and the flagged text", "fr", "Bilan", "Les enfants mange.",
       "- Le message contient encore une faute d'orthographe ou de grammaire. (« mange »)"},
      {"only typography, style and regional notes: no alert", "fr", "Bilan", "Il dit , bonjour. Mon chum arrive.", ""},
      {"a misspelled word opening a sentence counts", "fr", "Bilan", "Bonjour,\nBonjuor tout le monde.",
       "- Le message contient encore une faute d'orthographe ou de grammaire. (« Bonjuor »)"},
      {"errors of quoted lines do not count", "fr", "Bilan", "Bonjour,\n> le fropin\nMerci.", ""},
      {"errors of the subject count", "fr", "Le zorglub", "Bonjour,\nMerci.",
       "- Le message contient encore une faute d'orthographe ou de grammaire. (« zorglub »)"},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    // The subject and body go through json_text because some bodies hold line feeds; the language
    // is pasted as it is, so it must need no escaping.
    const std::string json = mail(R"("language": ")" + r.language + R"(", "subject": )" + json_text(r.subject) +
                                  R"(, "body": )" + json_text(r.body));
    const auto o = cli.run({"anti-oubli", "-"}, json);
    // run_anti_oubli reports an engine that cannot be built on the error stream and then skips the
    // count. An empty stream therefore shows that a row without alert is quiet for its own reason
    // and not because the check was skipped.
    EXPECT_EQ(o.err, "");
    std::string alert;
    // Other alerts may share the answer, so the line is picked by a beginning common to the
    // singular and plural messages; without one, `alert` stays empty.
    for (const std::string& line : lines_of(o.out))
      if (line.starts_with("- Le message contient encore")) alert = line;
    EXPECT_EQ(alert, r.alert) << o.out;
  }
  // « fr-FR »: the international profile, where « magasiner » is a regional note, no error.
  const auto o = cli.run({"anti-oubli", "-", "--json"}, mail(R"("language": "fr-FR", "subject": "Bilan", "body": )"
                                                             R"("Il aime magasiner.")"));
  // The whole answer is compared here, so the message must raise no alert of another kind either.
  EXPECT_EQ(o.out, "[]\n");
}

// The personal dictionary that the mail check reads: trimmed lines, comments, Windows line
// ends, duplicates; a file that cannot be read skips the count with its reason, unless the
// count is not asked for.
TEST(CliExamples, PersonalDictionaryOfTheMailCheck) {
  // Both words are unknown to the engine, so the number of errors left tells which of them the
  // personal dictionary supplied.
  const std::string json = mail(R"("language": "fr", "subject": "Bilan", "body": "Le fropin et le zorglub.")");
  // In the first row the indented « # zorglub » must remain a comment, so « zorglub » is still an
  // error and « fropin », listed twice, is accepted: one error. In the second, spaces and a tab
  // around the words must not count as part of them; both are accepted and no alert is left.
  const struct {
    std::string_view example;
    std::string dictionary;
    std::string alert;
  } rows[] = {
      {"Windows line ends, blank lines, indented comments, duplicates", "fropin\r\n\r\n   # zorglub\r\nfropin\r\n",
       "- Le message contient encore une faute d'orthographe ou de grammaire. (« zorglub »)"},
      {"words trimmed", "  fropin  \nzorglub\t\n", ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    // A fresh Cli for each row keeps one row's dictionary from serving the next.
    Cli cli;
    cli.write_personal_dictionary(r.dictionary);
    const auto o = cli.run({"anti-oubli", "-"}, json);
    std::string alert;
    for (const std::string& line : lines_of(o.out))
      if (line.starts_with("- Le message contient encore")) alert = line;
    EXPECT_EQ(alert, r.alert) << o.out << o.err;
  }
  Cli not_utf8;
  // The byte 0xFF cannot occur in UTF-8, so the file exists and is regular, yet its content is
  // refused when the engine loads it.
  not_utf8.write_personal_dictionary("fropin\n\xFF\n");
  const auto o = not_utf8.run({"anti-oubli", "-"}, json);
  // Only the beginning is compared; the detail after it is left free.
  EXPECT_TRUE(o.err.starts_with("Fautes restantes non vérifiées : erreur d'entrée-sortie : ")) << o.err;
  EXPECT_EQ(not_utf8.run({"anti-oubli", "-", "--sans-fautes"}, json).err, "");  // no engine built
  // A folder at its place is no regular file: the check runs without personal words.
  Cli folder;
  std::filesystem::create_directories(folder.folder() / "config/elvarin/personal-dictionary.txt");
  const auto counted = folder.run({"anti-oubli", "-"}, json);
  // Unlike the unreadable dictionary above, the folder must cause no message:
  // existing_personal_dictionary passes no path, and the engine is built as if there were no file.
  EXPECT_EQ(counted.err, "");
  // Both « fropin » and « zorglub » count, which shows that the check ran and that no personal
  // word was accepted.
  EXPECT_NE(counted.out.find("2 fautes d'orthographe"), std::string::npos) << counted.out;
}

}  // namespace
}  // namespace elvarin::cli::examples

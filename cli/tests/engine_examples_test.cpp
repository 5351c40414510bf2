// The documented examples of the analysis engine, as elvarin-cli shows them: the JSON of the
// findings, the text driver's paragraphs and offsets, the word queries, the order of the
// findings, the spelling findings (with and without a lexical database), the messaging
// abbreviation « c », the style notes and the quantifier check. The examples of switches
// that the command line cannot set (the checks, the long-sentence threshold) are the
// engine's own tests. Departures: core/README.md (and the README an entry names).
#include <gtest/gtest.h>

#include <regex>

#include "cli/tests/examples.h"
#include "core/tests/engine_database.h"

namespace elvarin::cli::examples {
namespace {

constexpr std::string_view kReadme = "core/README.md";
using S = Suggestions;

// `count` words "mot", capitalised, then a full stop.
std::string words(int count) {
  std::string s = "Mot";
  for (int i = 1; i < count; ++i) s += " mot";
  return s + ".";
}

// `count` distinct words that the lexicon does not know (each an index of its own).
std::string filler(int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    if (i) s += ' ';
    s += std::string("x") + static_cast<char>('a' + i % 26) + static_cast<char>('a' + i / 26);
  }
  return s;
}

std::string repeated(std::string_view word, int times, int gap) {
  std::string s;
  for (int i = 0; i < times; ++i) {
    if (i) s += " " + filler(gap) + " ";
    s += word;
  }
  return s + ".";
}

// The lexical database of the engine's tests: « eleve » attested, « évènement », the
// proper nouns « Tad » and « Orly », a few prefixes.
void install_engine_database(Cli& cli) {
  const dictionary::testing::TempDir dir;
  const auto written = core::testing::write_engine_database(dir);
  std::filesystem::copy_file(written, cli.data_folder() / "elvarin-fr-2026.sqlite");
}

// The JSON of the findings (`verifier --json`), as written.
TEST(EngineExamples, JsonOfTheFindings) {
  const struct {
    std::string_view example;
    std::string text;
    std::vector<std::string> lines;  // lines among the answer
  } rows[] = {
      {"an empty list is « [] »", "Le chat dort.\n", {"[]"}},
      {"a spelling finding: « url » and « register » null, its explanation",
       "Un zorglub.\n",
       {"    \"url\": null,", "    \"register\": null,",
        "    \"explanation\": \"« zorglub » ne figure pas dans le dictionnaire orthographique (toutes variantes) ni "
        "dans votre dictionnaire personnel. S'il s'agit d'un nom propre ou d'un terme correct, ajoutez-le à votre "
        "dictionnaire personnel.\","}},
      {"no suggestion: an empty array on the key's line", "Il part. \n", {"    \"suggestions\": [],"}},
      {"« « », « ’ » and a no-break space are written as they are; a tab as \\t",
       "Il a vu le\tle chat «\u00A0l’été\u00A0».\n",
       {"    \"text\": \"\\t\""}},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const auto o = cli.run({"verifier", "-", "--json"}, r.text);
    const auto printed = lines_of(o.out);
    for (const std::string& line : r.lines)
      EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line << "\n" << o.out;
  }
  const auto quotes = cli.run({"verifier", "-", "--json"}, "Un zorglub « vu ».\n");
  EXPECT_NE(quotes.out.find("« zorglub »"), std::string::npos) << quotes.out;
  EXPECT_EQ(quotes.out.find("\\u00"), std::string::npos) << quotes.out;
}

// The text driver: one paragraph per line, offsets from the start of the text.
TEST(EngineExamples, ParagraphsAndOffsets) {
  const struct {
    std::string_view example;
    std::string text;
    std::string report;  // the lines of the text report before the totals
    std::string_view departure = {};
  } rows[] = {
      {"three identical lines: the findings three times, at each line's offsets",
       "Un zorglub.\nUn zorglub.\nUn zorglub.", "L1 [3:10]\nL2 [15:22]\nL3 [27:34]\n"},
      {"the third line of « é\\nà\\nabc »: characters from the start of the text", "é\nà\nUn abc.",
       "L1 [0:1]\nL3 [7:10]\n"},
      {"« a\\r\\nb »: the paragraphs « a » and « b »", "Un zorglub.\r\nUn fropin.", "L1 [3:10]\nL2 [15:21]\n"},
      {"a lone carriage return stays inside its paragraph", "Un zorglub.\rUn fropin.", "L1 [3:10]\nL2 [15:21]\n",
       "lone-carriage-return"},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    if (!r.departure.empty()) {
      EXPECT_TRUE(departure_written(kReadme, r.departure)) << r.departure;
    }
    const auto o = cli.run({"verifier", "-", "--sans-style"}, r.text);
    std::string places;
    for (const std::string& line : lines_of(o.out)) {
      if (!line.starts_with("L")) continue;
      places += line.substr(0, line.find(']') + 1) + "\n";
    }
    EXPECT_EQ(places, r.report) << o.out;
  }
}

// Word queries: conjugation through the retries, the notes of a regional lemma, provenance.
TEST(EngineExamples, WordQueries) {
  if (build_tree_has_database()) GTEST_SKIP() << "build/data holds a lexical database";
  const struct {
    std::string_view example;
    std::vector<std::string> args;
    std::string first_line;
    std::string_view departure = {};
  } rows[] = {
      {"« Aimer » with blanks: the table of « aimer »",
       {"conjuguer", "  Aimer "},
       "aimer — verbe du 1ᵉʳ groupe, transitif (+ usage pronominal), auxiliaire avoir"},
      {"a conjugated form: the table of its lemma",
       {"conjuguer", "mangeons"},
       "manger — verbe du 1ᵉʳ groupe, transitif (+ usage pronominal), auxiliaire avoir"},
      {"a noun: none",
       {"conjuguer", "maison"},
       "Aucune conjugaison disponible pour « maison » (verbe inconnu des ressources)."},
      {"an inflected form whose lemma is regional: the lemma's notes",
       {"definir", "magasinait"},
       "Aucune définition disponible dans les ressources pour « magasinait »."},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const auto o = cli.run(r.args);
    EXPECT_EQ(o.status, 0);
    const auto lines = lines_of(o.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], r.first_line);
  }
  // A word only the spelling dictionary knows: one analysis per reading, lemma from each.
  const auto readings = lines_of(cli.run({"analyser", "mangeons"}).out);
  EXPECT_EQ(readings, (std::vector<std::string>{"mangeons → manger : verbe (1ᵉʳ gr.), impératif, 1ʳᵉ p. pl., [manger]",
                                                "mangeons → manger : verbe (1ᵉʳ gr.), présent, 1ʳᵉ p. pl., [manger]"}));
  const auto notes = lines_of(cli.run({"definir", "magasinait"}).out);
  ASSERT_GE(notes.size(), 2u);
  EXPECT_TRUE(notes[1].starts_with("  [régional] magasiner — ")) << notes[1];

  // Without a database: the built-in entries, then the stored message.
  EXPECT_TRUE(departure_written(kReadme, "provenance-entries"));
  const auto provenance = lines_of(cli.run({"provenance"}).out);
  ASSERT_EQ(provenance.size(), 4u);  // documented: two entries and the message
  EXPECT_TRUE(provenance[0].starts_with("- Moteur grammatical et typographique : ")) << provenance[0];
  EXPECT_TRUE(provenance[1].starts_with("- Dictionnaire orthographique (graphe de mots) : ")) << provenance[1];
  EXPECT_TRUE(provenance[2].starts_with("- Classement des suggestions orthographiques (fréquences des mots) : "))
      << provenance[2];
  EXPECT_EQ(provenance[3],
            "Base lexicale indisponible : fichier elvarin-fr-2026.sqlite introuvable (à côté de "
            "l'exécutable, dans " +
                (cli.folder() / "share" / "elvarin").string() + " ou dans build/data du dépôt)");
}

// The order of a paragraph's findings, and the category and severity of each kind.
TEST(EngineExamples, FindingsOfAParagraph) {
  Cli cli;
  const std::vector<std::string> lines = {"Le XIVème siècle.", "Il a vu le le chat.", "Le mardi 29 février 2024.",
                                          "J'ai pas faim."};
  const auto found = cli.check_lines(lines);
  // Equal spans: the spelling finding before the grammar engine's.
  ASSERT_EQ(found[0].size(), 2u);
  EXPECT_EQ(found[0][0].category, "Spelling");
  EXPECT_EQ(found[0][1].category, "Typography");
  const struct {
    std::string_view example;
    std::size_t line;
    std::string rule, category, severity, explanation;
  } rows[] = {
      {"an error of option « notype » is a typography warning", 1, "doublon", "Typography", "Warning",
       "Règle doublon (#…p), option « notype » d'Elvarin."},
      {"« date » is a grammar warning", 2, "date_jour_semaine", "Grammar", "Warning",
       "Règle date_jour_semaine (#…p), option « date » d'Elvarin."},
      {"« neg » is a style suggestion", 3, "g2__neg_ne_manquant__b1_a1_1", "Style", "Suggestion",
       "Règle g2__neg_ne_manquant__b1_a1_1 (#…), option « neg » d'Elvarin."},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    ASSERT_EQ(found[r.line].size(), 1u);
    const Shown& s = found[r.line][0];
    EXPECT_EQ(s.rule_id, r.rule);
    EXPECT_EQ(s.category, r.category);
    EXPECT_EQ(s.severity, r.severity);
    // Without a link: the rule, its line and its option. The line identifier moves whenever a
    // line is added above the rule: only its place in the text is compared.
    static const std::regex line_number(R"(#[0-9]+)");
    EXPECT_EQ(std::regex_replace(s.explanation.value_or(""), line_number, "#…"), r.explanation);
    EXPECT_EQ(s.url, std::nullopt);
  }
  EXPECT_TRUE(of_rule(cli.check_lines(std::vector<std::string>{lines[3]}, {"--sans-style"})[0], "g2__neg").empty());
}

// Spelling findings without a lexical database.
TEST(EngineExamples, SpellingFindings) {
  if (build_tree_has_database()) GTEST_SKIP() << "build/data holds a lexical database";
  const FindingRow rows[] = {
      {"a known word is no finding", "Le chat dort.", "", ""},
      {"a regional word is no spelling finding", "Astheure, le kot est pitchoun.", "Astheure", ""},
      {"« eleve » not attested: « spell » with « élève » first", "Un eleve.", "eleve", "spell",
       S::starting({"élevé", "élève"}), "spell/README.md#frequency-ranking", "Error"},
      {"a capitalised unknown word inside a sentence: a possible name, a warning",
       "Hier, Zorglub est venu.",
       "Zorglub",
       "spell_nom_propre",
       std::nullopt,
       {},
       "Warning"},
      {"at the start of the paragraph: an error", "Zorglub est venu.", "Zorglub", "spell", std::nullopt, {}, "Error"},
      {"after « . »: an error", "Il part. Zorglub est venu.", "Zorglub", "spell", std::nullopt, {}, "Error"},
      {"« Bonjuor » opening a sentence: an error with « Bonjour »",
       "Bonjuor tout le monde.",
       "Bonjuor",
       "spell",
       S::starting({"Bonjour"}),
       {},
       "Error"},
      {"« lami » → « l’ami » first", "Voici lami.", "lami", "spell", S::starting({"l’ami"})},
      {"« Lami » opening a sentence → « L’ami » first", "Lami arrive.", "Lami", "spell", S::starting({"L’ami"})},
      {"« jai » → « j’ai »", "Hier jai fini.", "jai", "spell", S::starting({"j’ai"})},
      {"« mappelle » → « m’appelle »: « appelle » is a verb", "Je mappelle Paul.", "mappelle", "spell",
       S::starting({"m’appelle"})},
      {"« qua »: the engine elides no rest of one character; the search offers « qu’a »", "Un qua.", "qua", "spell",
       S::starting({"qu’a", "que"})},
  };
  Cli cli;
  check_rows(cli, rows, kReadme);
  // No suggestion: the explanation says so.
  const auto none = cli.check_lines(std::vector<std::string>{"Un xqzwvkj."});
  ASSERT_EQ(none[0].size(), 1u);
  EXPECT_TRUE(none[0][0].suggestions.empty());
  EXPECT_TRUE(none[0][0].explanation->ends_with(" Aucune suggestion proche n'a été trouvée."))
      << *none[0][0].explanation;
}

// Spelling findings with a lexical database that vouches for some words.
TEST(EngineExamples, SpellingFindingsWithADatabase) {
  const FindingRow rows[] = {
      {"« eleve » attested: « spell_accent » with the accented word alone", "Un eleve.", "eleve", "spell_accent",
       S::exactly({"élevé"}), "spell/README.md#frequency-ranking", "Warning"},
      {"an attested name opening a sentence, like a common word: look-alikes",
       "Tad arrive.",
       "Tad",
       "spell_nom_propre_debut",
       S::exactly({"Tard"}),
       {},
       "Warning"},
      {"the same inside a sentence: no finding", "Hier, Tad arrive.", "Tad", ""},
      {"followed by a capitalised word: no finding", "Tad Paris arrive.", "Tad", ""},
      {"… also across a hyphen", "Tad - Paris arrive.", "Tad", ""},
      {"… a no-break space", "Tad\u00A0Paris arrive.", "Tad", ""},
      {"… a narrow no-break space", "Tad\u202FParis arrive.", "Tad", ""},
      {"a word behind a prefix of the database", "Une microentreprise.", "microentreprise", ""},
  };
  Cli cli;
  install_engine_database(cli);
  check_rows(cli, rows, kReadme);
  // With the classic spelling, a reformed spelling the database attests is still reported.
  const FindingRow classic[] = {
      {"variant « classique »: « évènement » attested, still reported", "Un évènement.", "évènement", "spell"},
  };
  check_rows(cli, classic, kReadme, {"--variante", "classique"});
}

// The messaging abbreviation « c ».
TEST(EngineExamples, MessagingAbbreviation) {
  const FindingRow rows[] = {
      {"« c bon » → « c’est », « ça »", "Il dit c bon.", "c", "sms_c", S::exactly({"c’est", "ça"})},
      {"« c va »: a verb in the third person → « ça », « c’est »", "Il dit c va.", "c", "sms_c",
       S::exactly({"ça", "c’est"})},
      {"« c est »: one finding over both words", "Il dit c est fini.", "c est", "sms_c", S::exactly({"c’est"})},
      {"« C bon » opening the paragraph → « C’est », « Ça »", "C bon.", "C", "sms_c", S::exactly({"C’est", "Ça"})},
      {"« C bon » after « . »", "Il part. C bon.", "C", "sms_c", S::exactly({"C’est", "Ça"})},
      {"« la lettre C bon »: inside a sentence, nothing", "la lettre C bon", "C", ""},
      {"« x C bon »", "Il a dit x C bon.", "C", ""},
      {"« la c »", "la c", "c", ""},
      {"« une c »", "une c", "c", ""},
      {"« trois c »", "trois c", "c", ""},
      {"« plusieurs c »", "plusieurs c", "c", ""},
      {"« 3 c »", "3 c", "c", ""},
      {"« x + c »", "x + c", "c", ""},
      {"« (c »", "(c bon", "c", ""},
      {"followed by a capitalised word", "Il dit c Paris.", "c", ""},
      {"followed by a number", "Il dit c 3 fois.", "c", ""},
      {"followed by punctuation", "Il dit c.", "c", ""},
      {"at the end of the paragraph", "Il dit c", "c", ""},
      {"separated by a tab", "Il dit c\tbon.", "c", ""},
      {"a no-break space as the gap", "Il dit c\u00A0bon.", "c", "sms_c", S::exactly({"c’est", "ça"})},
      {"not a narrow no-break space", "Il dit c\u202Fbon.", "c", ""},
  };
  Cli cli;
  check_rows(cli, rows, kReadme);
}

// Style notes (threshold 40, window 12).
TEST(EngineExamples, StyleNotes) {
  struct Row {
    std::string_view example;
    std::string line;
    std::vector<std::string> messages;  // of the style notes, in order
  };
  const Row rows[] = {
      {"no word, no note", "… !", {}},
      {"a sentence of 40 words: no note", words(40), {}},
      {"41 words: one note", words(41), {"Phrase longue (41 mots)."}},
      {"« du » and « au » count once each",
       "Au" + words(38).substr(3, 4 * 37) + " mot du mot.",
       {"Phrase longue (41 mots)."}},
      {"« La maison est grande et la maison est belle. »",
       "La maison est grande et la maison est belle.",
       {"Répétition rapprochée : « maison » (déjà employé 5 mots plus tôt)."}},
      {"distance 12: noted",
       "La maison " + filler(11) + " maison.",
       {"Répétition rapprochée : « maison » (déjà employé 12 mots plus tôt)."}},
      {"distance 13: not noted", "La maison " + filler(12) + " maison.", {}},
      {"keys of fewer than 4 characters", "Il est ici et il est ici.", {}},
      {"« même » is a stop word", "Il est même là, même ici.", {}},
      {"a capitalised word inside the paragraph", "Il voit Paris et Paris.", {}},
      {"« vraiment » twice: no over-used note", repeated("vraiment", 2, 13), {}},
      {"three times: a note on the third, « Vraiment » opening the sentence counts",
       "Vraiment " + filler(13) + " " + repeated("vraiment", 2, 13),
       {"« vraiment » est employé 3 fois dans ce paragraphe."}},
      {"two close occurrences: a repetition note",
       "Il est vraiment là et vraiment ici.",
       {"Répétition rapprochée : « vraiment » (déjà employé 3 mots plus tôt)."}},
      {"three close: the second a repetition, the third over-used",
       "Il est vraiment vraiment vraiment content.",
       {"Répétition rapprochée : « vraiment » (déjà employé 1 mots plus tôt).",
        "« vraiment » est employé 3 fois dans ce paragraphe."}},
  };
  std::vector<std::string> lines;
  for (const Row& r : rows) lines.push_back(r.line);
  Cli cli;
  const auto found = cli.check_lines(lines);
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].example);
    std::vector<std::string> messages;
    for (const Shown& s : found[i])
      if (s.category == "Style") messages.push_back(s.message);
    EXPECT_EQ(messages, rows[i].messages);
  }
  // The long sentence's note: from its first word to the end of the sixth; the threshold named.
  const auto long_one = of_rule(cli.check_lines(std::vector<std::string>{words(41)})[0], "style_phrase_longue");
  ASSERT_EQ(long_one.size(), 1u);
  EXPECT_EQ(long_one[0].text, "Mot mot mot mot mot mot");
  EXPECT_TRUE(long_one[0].explanation->starts_with("Cette phrase compte 41 mots (seuil réglable : 40)."));
  // Five times: a note on the third, the fourth and the fifth, each saying 5.
  const auto five = cli.check_lines(std::vector<std::string>{repeated("vraiment", 5, 13)});
  std::vector<std::size_t> at;
  for (const Shown& s : five[0])
    if (s.rule_id == "style_mot_surutilise") {
      EXPECT_EQ(s.message, "« vraiment » est employé 5 fois dans ce paragraphe.");
      at.push_back(s.start_char);
    }
  EXPECT_EQ(at.size(), 3u);
}

// The quantifier check, on the nouns our table finds countable (« fichier », « paquet »).
TEST(EngineExamples, QuantifierCheck) {
  const FindingRow rows[] = {
      {"« beaucoup de jour » → « jours »", "Il y a beaucoup de jour.", "jour", "!elva_quantificateur_pluriel",
       std::nullopt, "quantifier-table"},
      {"« beaucoup de chose »: no note", "Il y a beaucoup de chose.", "chose", "elva_quantificateur_pluriel",
       S::exactly({"choses"}), "quantifier-table"},
      {"« beaucoup de fichier » → « fichiers »", "Il a beaucoup de fichier.", "fichier", "elva_quantificateur_pluriel",
       S::exactly({"fichiers"})},
      {"« Beaucoup de fichier »: the same note", "Beaucoup de fichier ici.", "fichier", "elva_quantificateur_pluriel",
       S::exactly({"fichiers"})},
      {"a lemma absent from the table never gives a note", "Il a beaucoup d'argent.", "argent",
       "!elva_quantificateur_pluriel"},
      {"an adjective before the noun: the note over both", "Il a beaucoup de bon fichier.", "bon fichier",
       "elva_quantificateur_pluriel", S::exactly({"bons fichiers"})},
      {"« trop de petit fichier »", "Il a trop de petit fichier.", "petit fichier", "elva_quantificateur_pluriel",
       S::exactly({"petits fichiers"})},
      {"already plural: no note", "Il a beaucoup de fichiers.", "fichiers", "!elva_quantificateur_pluriel"},
      {"« beaucoup, de »: no note", "Il a beaucoup, de fichier en fichier.", "fichier", "!elva_quantificateur_pluriel"},
      {"« très » stops the scan", "Il a beaucoup de très bon fichier.", "", "!elva_quantificateur_pluriel"},
      {"a note over a grammar finding is dropped", "Il a peu de ordinateur.", "", "!elva_quantificateur_pluriel"},
      {"the quantity word among the last two tokens", "Il en a beaucoup de", "", "!elva_quantificateur_pluriel"},
  };
  Cli cli;
  check_rows(cli, rows, kReadme);
  // After a note the scan resumes after the noun: two notes.
  const auto two = cli.check_lines(std::vector<std::string>{"Il a peu de paquet et beaucoup de fichier."});
  EXPECT_EQ(of_rule(two[0], "elva_quantificateur_pluriel").size(), 2u);
}

}  // namespace
}  // namespace elvarin::cli::examples

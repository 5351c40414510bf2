// The documented examples of the lexical database and the regional lexicon, as elvarin-cli
// shows them: the database's failures (`provenance`), look-ups (`definir`), relations
// (`synonymes`, `antonymes`), form analyses (`analyser`), provenance rows, and the regional
// notes of a checked text (`verifier`). The database is the reader's test database
// (dictionary/tests/data/fixture.sql). Departures: dictionary/README.md, quebec/README.md.
#include <gtest/gtest.h>

#include "cli/tests/examples.h"

namespace elvarin::cli::examples {
namespace {

// Runs the commands against small data folders and compares what they print with the documented
// examples. Each test lists its examples in a table, prepares a `Cli` with a database where it
// needs one, then runs a command or checks a group of lines. The database must be in place before
// the run. A row's example sentence is put in the failure trace. Where the result differs from the
// documented one, the row names a departure, and the test also requires the README to describe it.
constexpr std::string_view kDictionaryReadme = "dictionary/README.md";
constexpr std::string_view kQuebecReadme = "quebec/README.md";

using dictionary::testing::fixture_sql;
using dictionary::testing::schema_sql;

// `provenance` ends its answer with the state of the database, so the tests below look there.
// Empty output gives an empty string, because back() on an empty list is undefined.
std::string last_line(std::string_view text) {
  const auto lines = lines_of(text);
  return lines.empty() ? std::string() : lines.back();
}

// A database file that is no lexical database: the engine is built, and `provenance` says why.
TEST(DictionaryExamples, DatabaseThatCannotBeOpened) {
  // A database in the build tree could be found in place of the one a row prepares, and the folder
  // row, which expects none to be found, would then fail.
  if (build_tree_has_database()) GTEST_SKIP() << "build/data holds a lexical database";
  // What is put at the database's path: a folder of that name, a file of zero bytes, or a database
  // built from the row's SQL.
  enum class Make { Folder, Empty, Sql };
  const struct {
    std::string_view example;
    Make make;
    // Read only for Make::Sql; the other rows leave it empty.
    std::string sql;
    std::string status;  // after "Base lexicale indisponible : " and the path; "open"; "absent"
    // The name of a departure described in the README; empty when the result is the documented
    // one.
    std::string_view departure = {};
  } rows[] = {
      {"a folder where the file should be is no candidate of the search: not found", Make::Folder, "", "absent"},
      {"an empty file: the schema query fails on the missing table « meta »", Make::Empty, "",
       " : base lexicale incompatible : table « meta » absente", "database-messages"},
      {"« meta » without « schema_version »", Make::Sql, schema_sql() + "INSERT INTO meta VALUES ('builder', 'x');",
       " : base lexicale incompatible : table meta sans schema_version"},
      {"« schema_version » stored as the integer 3 is refused", Make::Sql,
       schema_sql() + "INSERT INTO meta VALUES ('schema_version', 3);",
       " : base lexicale incompatible : colonne « value » : INTEGER au lieu de TEXT"},
      {"« schema_version » stored as the text « 3 » is accepted", Make::Sql,
       schema_sql() + "INSERT INTO meta VALUES ('schema_version', '3');", "open"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    if (!r.departure.empty()) {
      EXPECT_TRUE(departure_written(kDictionaryReadme, r.departure)) << r.departure;
    }
    // A new instance for each row, so that the file or folder made for one row cannot serve the
    // next.
    Cli cli;
    // The file name must be exactly the one the search looks for, as the « introuvable » message
    // shows it; under another name, each row would end as absent.
    const auto path = cli.data_folder() / "elvarin-fr-2026.sqlite";
    switch (r.make) {
      case Make::Folder: std::filesystem::create_directories(path); break;
      case Make::Empty: cli.file("data/elvarin-fr-2026.sqlite", ""); break;
      case Make::Sql: cli.install_database(r.sql); break;
    }
    const auto o = cli.run({"provenance"});
    // An unusable database is reported in the text, not by the exit status.
    EXPECT_EQ(o.status, 0);
    if (r.status == "open") {
      EXPECT_EQ(last_line(o.out), "Base lexicale : " + path.string());
      continue;
    }
    if (r.status == "absent") {
      // Only the start is compared: the rest of the line is left open and printed on failure.
      EXPECT_TRUE(
          last_line(o.out).starts_with("Base lexicale indisponible : fichier elvarin-fr-2026.sqlite introuvable"))
          << o.out;
      continue;
    }
    // The whole line is compared, path included. For the integer 3 it must end with « INTEGER au
    // lieu de TEXT »: the stored type decides, since the text « 3 » is accepted.
    EXPECT_EQ(last_line(o.out), "Base lexicale indisponible : " + path.string() + r.status);
  }
}

// Look-ups: the candidates of a typed word (case, apostrophes, composed accents), the
// lemmas after the form's own entries, the page link, the examples of each sense.
TEST(DictionaryExamples, Definitions) {
  const struct {
    std::string_view example;
    // Passed as one argument, so « pomme de terre » reaches the command with its spaces.
    std::string word;
    // The full line, trailing space included: a head ends with a space when no gender follows, as
    // in « été (forme de verbe) ». Empty when no entry is expected.
    std::vector<std::string> heads;       // the first line of each entry shown, in order
    std::vector<std::string> lines = {};  // lines among the answer
  } rows[] = {
      {"« Été »: the typed spelling, then « été »", "Été", {"été (nom commun) e.te masculin", "été (forme de verbe) "}},
      {"decomposed accents give the composed candidates",
       "e\u0301te\u0301",
       {"été (nom commun) e.te masculin", "été (forme de verbe) "}},
      {"« aujourd'hui » finds « aujourd’hui »", "aujourd'hui", {"aujourd’hui (adverbe) "}},
      {"« aujourd’hui »: the link keeps the typographic apostrophe",
       "aujourd’hui",
       {"aujourd’hui (adverbe) "},
       {"  Source : Wiktionnaire — https://fr.wiktionary.org/wiki/aujourd’hui"}},
      {"« L’été »: no candidate has an entry", "L’ÉTÉ", {}},
      {"a capitalised word without an entry finds its lower-case spelling",
       "Cheval",
       {"cheval (nom commun) ʃə.val masculin"}},
      {"a capitalised word with an entry of its own finds that one", "Rose", {"Rose (prénom) féminin"}},
      {"a plural with an entry of its own: that entry, then its lemma's",
       "chevaux",
       {"chevaux (forme de nom commun) ʃə.vo ", "cheval (nom commun) ʃə.val masculin"}},
      {"« pomme de terre »: spaces become « _ » in the link",
       "pomme de terre",
       {"pomme de terre (nom commun) féminin"},
       {"  Source : Wiktionnaire — https://fr.wiktionary.org/wiki/pomme_de_terre"}},
      {"two examples of a sense at most; an example of a sense the entry lacks is not shown",
       "cheval",
       {"cheval (nom commun) ʃə.val masculin"},
       {"  1. Grand mammifère ongulé.", "       « Le cheval galope. »", "       « Monter à cheval. »",
        "  2. (figuré) Figure de bois représentant un cheval.", "       « Un cheval de bois. »"}},
      {"a chunk whose data is NULL: no entry at all", "nul", {}},
      {"a missing chunk only removes the examples", "absent", {"absent (adjectif) "}, {"  1. Pas là."}},
      {"a blank word: nothing", "   ", {}},
  };
  Cli cli;
  // Installed once for all rows, which only look words up.
  cli.install_database(fixture_sql());
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const auto o = cli.run({"definir", r.word});
    // A word without an entry is a normal answer, so the status stays 0.
    EXPECT_EQ(o.status, 0);
    const auto printed = lines_of(o.out);
    if (r.heads.empty()) {
      // The whole output is this sentence, with the word as typed: three spaces come back as three
      // spaces between the guillemets.
      EXPECT_EQ(o.out, "Aucune définition disponible dans les ressources pour « " + r.word + " ».\n");
      continue;
    }
    std::vector<std::string> heads;
    // Heads start at the margin and details are indented, which is enough to tell them apart. An
    // empty line would count as a head and make the comparison below fail.
    for (const std::string& line : printed)
      if (!line.starts_with(" ")) heads.push_back(line);
    EXPECT_EQ(heads, r.heads) << o.out;
    // Each expected line must be present, but its place is not checked, and further lines are
    // allowed.
    for (const std::string& line : r.lines)
      EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line << "\n" << o.out;
    // An entry's examples: two at most per sense.
    std::size_t run = 0;
    // Counts example lines in a row, known by their indentation and opening guillemet; any other
    // line resets the count. For « cheval » it goes 1, 2, back to 0 on the line of the second
    // sense, then 1. A third example under one sense would reach 3 and fail.
    for (const std::string& line : printed) {
      run = line.starts_with("       « ") ? run + 1 : 0;
      EXPECT_LE(run, 2u) << o.out;
    }
  }
}

// The word commands on the database: relations (one group per sense label and one without,
// in order of first appearance; the thesaurus after the relations, for synonyms only; an
// inflected form through its lemmas), form analyses and provenance rows.
TEST(DictionaryExamples, WordCommands) {
  const struct {
    std::string_view example;
    // The whole command line, since the rows use several commands on one database.
    std::vector<std::string> args;
    std::vector<std::string> lines;  // the answer's lines, all of them
  } rows[] = {
      {"groups by label, a repeated word listed twice, the thesaurus after, a row of separators only",
       {"synonymes", "cheval"},
       {"[nom commun] (sens non précisé) : équidé, canasson (familier)  — Wiktionnaire",
        "[nom commun] Animal : destrier (littéraire, vieilli), destrier  — Wiktionnaire",
        "[nom] (sens non précisé) : équidé, monture  — Thésaurus", "[nom] (sens non précisé) :   — Thésaurus"}},
      {"antonyms never read the thesaurus", {"antonymes", "cheval"}, {"[nom commun] Animal : âne  — Wiktionnaire"}},
      {"two entries of one word with the same label: two groups",
       {"antonymes", "été"},
       {"[nom commun] Saison : hiver  — Wiktionnaire", "[forme de verbe] Saison : non-être  — Wiktionnaire"}},
      {"an inflected form without entries: the relations of its lemmas; the thesaurus row of the typed spelling",
       {"synonymes", "avions"},
       {"[nom commun] (sens non précisé) : aéroplane  — Wiktionnaire",
        "[forme] (sens non précisé) : volons  — Thésaurus"}},
      {"a capitalised word with entries of its own: only theirs",
       {"synonymes", "Rose"},
       {"[prénom] (sens non précisé) : Rosalie  — Wiktionnaire"}},
      {"the lemma's thesaurus rows when the typed spelling has none",
       {"synonymes", "chantait"},
       {"[verbe] (sens non précisé) : chantonner  — Wiktionnaire",
        "[verbe] (sens non précisé) : fredonner, entonner  — Thésaurus"}},
      {"« Chantait » with rows only for « chantait »: the lower-case candidate",
       {"analyser", "Chantait"},
       {"chantait → chanter : verbe, indicatif imparfait, 3e personne du singulier"}},
      {"the smaller source first, then the more frequent lemma; equal rows once",
       {"analyser", "avions"},
       {"avions → avionner : verbe, indicatif présent, 1re personne du pluriel",
        "avions → avoir : verbe, indicatif présent, 1re personne du pluriel", "avions → avion : nom masculin pluriel"}},
  };
  Cli cli;
  cli.install_database(fixture_sql());
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const auto o = cli.run(r.args);
    EXPECT_EQ(o.status, 0);
    // Order, number and spacing all count: a group too many, a repeated row or a swapped source
    // fails here.
    EXPECT_EQ(lines_of(o.out), r.lines);
  }
  // Provenance rows in ascending id, before the built-in entries.
  const auto provenance = lines_of(cli.run({"provenance"}).out);
  // Stops the test if the two rows are not there, because both are read by index just below.
  ASSERT_GE(provenance.size(), 2u);
  EXPECT_EQ(
      provenance[0],
      "- Définitions : Wiktionnaire extrait (2026-01-10), licence CC BY-SA 4.0, https://fr.wiktionary.org/, sha256 "
      "cd34");
  // An empty address keeps its place between the commas, hence « , , ».
  EXPECT_EQ(provenance[1], "- Formes fléchies : Lexique d’Elvarin 0.1.1 (2026-01-15), licence LGPL-LR, , sha256 ab12");

  // One provenance row with a NULL column: no row of the database at all.
  Cli broken;
  broken.install_database(fixture_sql() + "UPDATE provenance SET sha256 = NULL WHERE id = 2;");
  const auto o = broken.run({"provenance"});
  // Only one row was altered, yet neither may appear: a failed read drops the rows that are valid
  // as well, rather than showing a partial list.
  EXPECT_EQ(o.out.find("Définitions"), std::string::npos) << o.out;
  EXPECT_EQ(o.out.find("Formes fléchies"), std::string::npos) << o.out;
}

// Regional notes of a checked line, in the Québec profile or the international one. The
// example's words give the documented note; the row holds ours.
TEST(DictionaryExamples, RegionalNotes) {
  const struct {
    std::string_view example;
    std::string line;
    // Chooses which of the two runs below the line belongs to. An example that concerns both
    // profiles needs two rows, as « party » has.
    bool international;
    std::string text;  // the flagged words; empty: no regional note on the line
    // This field and those after it, except the departure, are compared only when a note is
    // expected.
    std::string message = {};
    std::string severity = {};
    std::string register_name = {};
    std::vector<std::string> suggestions = {};
    std::string_view departure = {};
  } rows[] = {
      {"« magasiner », Québec profile: no note", "Il aime magasiner.", false, ""},
      {"« magasiner », international: Québécisme (Amérique du Nord, Canada, Québec), « faire des courses »…",
       "Il aime magasiner.",
       true,
       "magasiner",
       "Québécisme : « magasiner » est propre au français d’Amérique du Nord (Québec, Canada, Amérique du Nord).",
       "Suggestion",
       "QuebecStandard",
       {"faire les magasins", "faire les boutiques", "faire du lèche-vitrine", "faire des courses"},
       "regional-data"},
      {"« party », both profiles: Anglicisme (Canada, Amérique du Nord), « fête », « partie »",
       "Un gros party.",
       false,
       "party",
       "Anglicisme (Québec, Canada) : « party ».",
       "Warning",
       "Anglicism",
       {"fête", "soirée"},
       "regional-data"},
      {"« party », international: the same note",
       "Un gros party.",
       true,
       "party",
       "Anglicisme (Québec, Canada) : « party ».",
       "Warning",
       "Anglicism",
       {"fête", "soirée"},
       "regional-data"},
      {"a capitalised word finds its entry",
       "Party ce soir chez moi.",
       false,
       "Party",
       "Anglicisme (Québec, Canada) : « party ».",
       "Warning",
       "Anglicism",
       {"fête", "soirée"},
       "regional-data"},
      {"« pogner »: the first popular sense, « se procurer »",
       "Il va pogner le bus.",
       false,
       "pogner",
       "Particularité régionale (emploi populaire ou vulgaire, Québec) : « pogner ».",
       "Suggestion",
       "Slang",
       {"se faire prendre"},
       "regional-data"},
      {"« Mon char est neuf »: the context pattern, emploi familier (Canada, Louisiane)",
       "Mon char est neuf.",
       false,
       "char",
       "Particularité régionale (emploi familier, Québec, Canada, Louisiane) : « char ».",
       "Suggestion",
       "Familiar",
       {"voiture", "automobile", "auto"},
       "regional-data"},
      {"« un char d’assaut »: excluded by the look-ahead, and « char » alone gives nothing", "Un char d’assaut.", false,
       ""},
      {"« Je suis tanné », Québec profile: no note, the span covered",
       "Je suis tanné.",
       false,
       "tanné",
       "Particularité régionale (emploi familier, Québec) : « tanné ».",
       "Suggestion",
       "Familiar",
       {"excédé", "las", "exaspéré"},
       "regional-data"},
      {"« Je suis tanné », international: Québécisme (Québec), « ennuyé », « exaspéré »",
       "Je suis tanné.",
       true,
       "tanné",
       "Particularité régionale (emploi familier, Québec) : « tanné ».",
       "Suggestion",
       "Familiar",
       {"excédé", "las", "exaspéré"},
       "regional-data"},
      {"« à cause que »: one note over the three words, emploi familier (Québec, Poitou)",
       "Il est venu à cause que il pleuvait.",
       false,
       "à cause que",
       "Particularité régionale (emploi familier, Québec, Acadie) : « à cause que ».",
       "Suggestion",
       "Familiar",
       {"parce que"},
       "regional-data"},
      {"« fin de semaine », Québec profile: no note", "La fin de semaine arrive.", false, ""},
      {"« fin de semaine », international: Québécisme (Canada), « week-end »…",
       "La fin de semaine arrive.",
       true,
       "fin de semaine",
       "Québécisme : « fin de semaine » est propre au français d’Amérique du Nord (Québec, Canada).",
       "Suggestion",
       "QuebecStandard",
       {"week-end"},
       "regional-data"},
      {"a conjugated form is reported under its lemma's entry, with its own span",
       "Elle magasinait hier.",
       true,
       "magasinait",
       "Québécisme : « magasiner » est propre au français d’Amérique du Nord (Québec, Canada, Amérique du Nord).",
       "Suggestion",
       "QuebecStandard",
       {"faire les magasins", "faire les boutiques", "faire du lèche-vitrine", "faire des courses"}},
      {"a dated use, Québec profile: not reported", "Il a vu un besson.", false, ""},
      {"a dated use, international: reported with the register « Dated »",
       "Il a vu un besson.",
       true,
       "besson",
       "Particularité régionale (emploi vieilli, Québec) : « besson ».",
       "Suggestion",
       "Dated",
       {"jumeau"}},
      {"a straight apostrophe finds an entry written with « ’ »",
       "Du beurre d'arachide.",
       true,
       "beurre d'arachide",
       "Québécisme : « beurre d’arachide » est propre au français d’Amérique du Nord (Québec, Canada).",
       "Suggestion",
       "QuebecStandard",
       {"beurre de cacahuète"}},
  };
  // The profile is an option of the whole run, so the rows are split in two groups and each group
  // is checked in one call.
  for (const bool international : {false, true}) {
    std::vector<std::string> lines;
    // Filled together with the lines, so the same index gives a line and its row. The row type has
    // no name and is taken from the table itself. The pointers stay valid because the table
    // outlives the loop.
    std::vector<const std::remove_reference_t<decltype(rows[0])>*> of_profile;
    for (const auto& r : rows)
      if (r.international == international) {
        lines.push_back(r.line);
        of_profile.push_back(&r);
      }
    Cli cli;
    const auto found = cli.check_lines(
        lines, international ? std::vector<std::string>{"--international"} : std::vector<std::string>{});
    // The findings come back grouped by line, in the order the lines were sent, so index i links a
    // result to its row.
    for (std::size_t i = 0; i < of_profile.size(); ++i) {
      const auto& r = *of_profile[i];
      SCOPED_TRACE(std::string(r.example) + " — " + r.line);
      if (!r.departure.empty()) {
        // Checked before the note, so a row that departs from its example without a written reason
        // fails even when the note is the expected one.
        EXPECT_TRUE(departure_written(kQuebecReadme, r.departure)) << r.departure;
      }
      std::vector<Shown> notes;
      // A line may also raise findings of other categories, which are not this test's concern.
      for (const Shown& s : found[i])
        if (s.category == "Regional") notes.push_back(s);
      if (r.text.empty()) {
        // The message is built only when the check fails, that is when there is a note, so front()
        // never reads an empty list.
        EXPECT_TRUE(notes.empty()) << notes.front().message;
        continue;
      }
      // Exactly one: « à cause que » must not give a note for each word. A mismatch ends the test
      // at once, including the profile still to come, since notes[0] might not exist.
      ASSERT_EQ(notes.size(), 1u);
      // The words as they stand in the line, while the message quotes the entry: « Party » is
      // flagged and the message says « party »; « magasinait » is flagged and the message says «
      // magasiner ».
      EXPECT_EQ(notes[0].text, r.text);
      EXPECT_EQ(notes[0].rule_id, "qc_lexique");
      EXPECT_EQ(notes[0].message, r.message);
      EXPECT_EQ(notes[0].severity, r.severity);
      EXPECT_EQ(notes[0].register_name, r.register_name);
      EXPECT_EQ(notes[0].suggestions, r.suggestions);
      EXPECT_EQ(notes[0].url, std::nullopt);  // no source page: no link
    }
  }
}

// The explanation: the sense, the alternatives when some remain, and the source line.
TEST(DictionaryExamples, RegionalExplanations) {
  const struct {
    std::string_view example;
    // The lines of an explanation are joined by line feeds, with none after the last.
    std::string line, explanation;
  } rows[] = {
      {"three lines: « Sens : Voiture, automobile. », the alternatives, « Source : Wiktionnaire (CC BY-SA 4.0). »",
       "Mon char est neuf.",
       "Sens : Voiture, automobile.\nFormulation plus internationale possible : voiture, automobile, auto.\n"
       "Source : lexique régional d’Elvarin."},
      {"no alternative left: two lines, the sense and the source", "Une poutine au fromage.",
       "Sens : Mets de frites garnies de fromage en grains et nappées de sauce brune.\n"
       "Source : lexique régional d’Elvarin."},
  };
  // One check serves both rows, because they differ from the documented text in the same place,
  // the source line.
  EXPECT_TRUE(departure_written(kQuebecReadme, "regional-source"));
  std::vector<std::string> lines;
  for (const auto& r : rows) lines.push_back(r.line);
  Cli cli;
  // Both lines go through the international profile in one call, so neither example may depend on
  // the Québec one.
  const auto found = cli.check_lines(lines, {"--international"});
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].example);
    std::vector<Shown> notes;
    for (const Shown& s : found[i])
      if (s.category == "Regional") notes.push_back(s);
    // Guards the index below: without a note there is no explanation to read.
    ASSERT_EQ(notes.size(), 1u);
    // The whole text is compared. When no alternative remains, its line is left out entirely: «
    // poutine » has two lines, not three with an empty one in the middle.
    EXPECT_EQ(notes[0].explanation, rows[i].explanation);
  }
}

}  // namespace
}  // namespace elvarin::cli::examples

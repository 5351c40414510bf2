// The documented examples of the conjugation tables, as `elvarin-cli conjuguer` prints them:
// the verb line, the participles and the forms of each tense. Departures: morph/README.md.
#include <gtest/gtest.h>

#include <map>

#include "cli/tests/examples.h"

namespace elvarin::cli::examples {
namespace {

// Departure names in the rows are looked up in this README by expect_written, except one that
// carries its own path before a #.
constexpr std::string_view kReadme = "morph/README.md";

// A printed table: its first three lines, and the forms of each tense by "Mood/Tense".
struct Table {
  std::string verb_line, present_participle, past_participles;
  // Kept beside the map because the map sorts its keys and loses the order in which the tenses
  // were printed.
  std::vector<std::string> tenses;  // "Mood/Tense", in order
  std::map<std::string, std::vector<std::string>> forms;
  std::string text;  // the whole answer
};

// Cuts « aie aimé · ayons aimé · ayez aimé » at its separators into three forms. Empty input gives
// no form at all rather than one empty form, which the « falloir » imperative rows rely on.
std::vector<std::string> split_forms(std::string_view joined) {
  std::vector<std::string> out;
  if (joined.empty()) return out;
  for (;;) {
    const std::size_t dot = joined.find(" · ");
    out.emplace_back(joined.substr(0, dot));
    if (dot == std::string_view::npos) return out;
    // size() counts bytes: the middle dot takes two in UTF-8, so the separator is four bytes long.
    joined.remove_prefix(dot + std::string_view(" · ").size());
  }
}

// Returns what follows the label. A line with another label comes back whole behind a « ? », so
// the comparison in the test fails and shows what was printed; a label with nothing after it gives
// an empty string.
std::string after(std::string_view line, std::string_view prefix) {
  return line.starts_with(prefix) ? std::string(line.substr(prefix.size())) : "?" + std::string(line);
}

// Runs conjuguer once and reads its answer in one pass: three fixed lines, then mood headings,
// each followed by indented tense lines. A failing status is reported without stopping, and
// callers still get a table with the whole text to print.
Table conjugate(Cli& cli, const std::string& verb) {
  const auto o = cli.run({"conjuguer", verb});
  EXPECT_EQ(o.status, 0) << verb;
  Table t;
  t.text = o.out;
  const auto lines = lines_of(o.out);
  // Guards the fixed indexes 0 to 2 below; the table returned here has its text but no tenses.
  if (lines.size() < 3) return t;
  t.verb_line = lines[0];
  t.present_participle = after(lines[1], "Participe présent : ");
  t.past_participles = after(lines[2], "Participes passés : ");
  std::string mood;
  for (std::size_t i = 3; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.starts_with("== ") && line.ends_with(" ==")) {
      // Drops three bytes at each end: « == Indicatif == » has 15 bytes, and the 9 from position 3
      // are « Indicatif ». The mood holds for the tense lines until the next heading.
      mood = std::string(line.substr(3, line.size() - 6));
    } else if (line.starts_with("  ")) {
      // The first colon between blanks ends the tense name, so « Présent : j’aime » under
      // Indicatif gives the key Indicatif/Présent, and the forms start three bytes after the
      // match.
      const std::size_t colon = line.find(" : ");
      const std::string name = mood + "/" + std::string(line.substr(2, colon - 2));
      t.tenses.push_back(name);
      t.forms[name] = split_forms(line.substr(colon + 3));
    }
  }
  return t;
}

void expect_written(std::string_view departure) {
  if (!departure.empty()) {
    EXPECT_TRUE(departure_written(kReadme, departure)) << departure;
  }
}

// Inputs that name the same table, pronoun and blanks aside.
TEST(MorphologyExamples, InputsThatGiveTheSameTable) {
  const struct {
    std::string_view example;
    std::string input, same_as;
  } rows[] = {
      {"blanks around the verb", "  aimer  ", "aimer"},
      {"an only pronominal verb is always pronominal", "méfier", "se méfier"},
      {"« s’en aller »", "s'en aller", "s’en aller"},
      {"« s’aller »", "s’aller", "s’en aller"},
      {"« se aller »", "se aller", "s’en aller"},
      {"a reciprocal verb is always pronominal", "entraider", "s’entraider"},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const Table a = conjugate(cli, r.input), b = conjugate(cli, r.same_as);
    // Two empty or unreadable answers would be equal too, so the first table must also have tenses
    // for the row to pass.
    EXPECT_FALSE(a.tenses.empty()) << a.text;
    EXPECT_EQ(a.text, b.text);
  }
}

// The verb line (infinitive and description) and the participles.
TEST(MorphologyExamples, VerbLineAndParticiples) {
  const struct {
    std::string_view example;
    // An empty participle is an expected value and is compared like the others: « falloir » has
    // none, so its line must end right after the label.
    std::string input, verb_line, present_participle, past_participles;
    std::string_view departure = {};
  } rows[] = {
      {"« aimer »", "aimer", "aimer — verbe du 1ᵉʳ groupe, transitif (+ usage pronominal), auxiliaire avoir", "aimant",
       "aimé, aimés, aimée, aimées"},
      {"« s’aimer »: pronominal, auxiliary « être »", "s’aimer",
       "s’aimer — verbe du 1ᵉʳ groupe, transitif (+ usage pronominal), auxiliaire être", "s’aimant",
       "aimé, aimés, aimée, aimées"},
      {"« avoir »", "avoir", "avoir — verbe auxiliaire, transitif, auxiliaire avoir", "ayant", "eu, eus, eue, eues"},
      {"« être »: past participle « été » alone", "être", "être — verbe auxiliaire, intransitif, auxiliaire avoir",
       "étant", "été"},
      {"« s’en aller »: infinitive and present participle", "s’en aller",
       "s’en aller — verbe du 3ᵉ groupe, intransitif (+ usage pronominal), auxiliaire être", "s’en allant",
       "allé, allés, allée, allées"},
      {"« s’enfuir »: the table of « enfuir »", "s’enfuir",
       "s’enfuir — verbe du 3ᵉ groupe, pronominal, auxiliaire être", "s’enfuyant", "enfui, enfuis, enfuie, enfuies"},
      {"« falloir »: no present participle, « fallu » alone", "falloir",
       "falloir — verbe du 3ᵉ groupe, intransitif impersonnel, auxiliaire avoir", "", "fallu"},
      {"« prendre »: the masculine plural « pris » is not distinct", "prendre",
       "prendre — verbe du 3ᵉ groupe, transitif (+ usage pronominal), auxiliaire avoir", "prenant",
       "pris, prise, prises"},
      {"« se finir »: none, « finir » has no pronominal use", "se finir",
       "se finir — verbe du 2ᵉ groupe, transitif (+ usage pronominal), auxiliaire être", "se finissant",
       "fini, finis, finie, finies", "pronominal-use"},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    // Checks the README entry first; the row's values are the program's own answer, so the
    // comparisons below run for a departure too.
    expect_written(r.departure);
    const Table t = conjugate(cli, r.input);
    EXPECT_EQ(t.verb_line, r.verb_line);
    EXPECT_EQ(t.present_participle, r.present_participle);
    EXPECT_EQ(t.past_participles, r.past_participles);
  }
}

// The forms of one tense, every line with its pronouns.
TEST(MorphologyExamples, FormsOfATense) {
  using Forms = std::vector<std::string>;
  const struct {
    std::string_view example;
    // tense is a key of Table::forms, mood and tense joined by a slash, and must match the printed
    // spelling to the letter, accents and « ᵉ » included.
    std::string input, tense;
    // An empty list asks for a tense that is printed with no forms, not for a tense left out.
    Forms forms;
  } rows[] = {
      {"« aimer », present",
       "aimer",
       "Indicatif/Présent",
       {"j’aime", "tu aimes", "il aime", "nous aimons", "vous aimez", "ils aiment"}},
      {"« aimer », perfect",
       "aimer",
       "Indicatif/Passé composé",
       {"j’ai aimé", "tu as aimé", "il a aimé", "nous avons aimé", "vous avez aimé", "ils ont aimé"}},
      {"« aimer », subjunctive present",
       "aimer",
       "Subjonctif/Présent",
       {"que j’aime", "que tu aimes", "qu’il aime", "que nous aimions", "que vous aimiez", "qu’ils aiment"}},
      {"« aimer », conditional past, second form",
       "aimer",
       "Conditionnel/Passé (2ᵉ forme)",
       {"j’eusse aimé", "tu eusses aimé", "il eût aimé", "nous eussions aimé", "vous eussiez aimé",
        "ils eussent aimé"}},
      {"« aimer », imperative past", "aimer", "Impératif/Passé", {"aie aimé", "ayons aimé", "ayez aimé"}},
      {"« se lever », perfect",
       "se lever",
       "Indicatif/Passé composé",
       {"je me suis levé", "tu t’es levé", "il s’est levé", "nous nous sommes levés", "vous vous êtes levés",
        "ils se sont levés"}},
      {"« se lever », imperative", "se lever", "Impératif/Présent", {"lève-toi", "levons-nous", "levez-vous"}},
      {"« s’en aller », present",
       "s’en aller",
       "Indicatif/Présent",
       {"je m’en vais", "tu t’en vas", "il s’en va", "nous nous en allons", "vous vous en allez", "ils s’en vont"}},
      {"« s’en aller », imperative", "s’en aller", "Impératif/Présent", {"va-t’en", "allons-nous-en", "allez-vous-en"}},
      {"« aller », perfect: « nous sommes allés »",
       "aller",
       "Indicatif/Passé composé",
       {"je suis allé", "tu es allé", "il est allé", "nous sommes allés", "vous êtes allés", "ils sont allés"}},
      {"« entraider »: « on s’entraide », no first or second person singular",
       "entraider",
       "Indicatif/Présent",
       {"on s’entraide", "nous nous entraidons", "vous vous entraidez", "ils s’entraident"}},
      {"« entraider »: « on s’est entraidés »",
       "entraider",
       "Indicatif/Passé composé",
       {"on s’est entraidés", "nous nous sommes entraidés", "vous vous êtes entraidés", "ils se sont entraidés"}},
      {"« falloir »: « il faut »", "falloir", "Indicatif/Présent", {"il faut"}},
      {"« falloir »: « il a fallu »", "falloir", "Indicatif/Passé composé", {"il a fallu"}},
      {"« falloir »: « qu’il faille »", "falloir", "Subjonctif/Présent", {"qu’il faille"}},
      {"« falloir »: « il aurait fallu »", "falloir", "Conditionnel/Passé (1ʳᵉ forme)", {"il aurait fallu"}},
      {"« falloir »: no imperative", "falloir", "Impératif/Présent", {}},
      {"« falloir »: no imperative past", "falloir", "Impératif/Passé", {}},
      {"« être », imperative past", "être", "Impératif/Passé", {"aie été", "ayons été", "ayez été"}},
      {"« avoir », subjunctive present: « que » or « qu’ » by the first letter of the line",
       "avoir",
       "Subjonctif/Présent",
       {"que j’aie", "que tu aies", "qu’il ait", "que nous ayons", "que vous ayez", "qu’ils aient"}},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const Table t = conjugate(cli, r.input);
    const auto it = t.forms.find(r.tense);
    // Fatal, since the next line dereferences the iterator. It ends the whole test, so later rows
    // are not run after a missing tense.
    ASSERT_NE(it, t.forms.end()) << r.tense << "\n" << t.text;
    EXPECT_EQ(it->second, r.forms);
  }
}

// The imperative tenses a table has: both for a verb, the present alone when pronominal;
// every finite tense of « falloir » holds its one line.
TEST(MorphologyExamples, TensesOfATable) {
  const struct {
    std::string_view example;
    std::string input;
    std::vector<std::string> imperative;
  } rows[] = {
      {"« finir »: both imperative tenses", "finir", {"Impératif/Présent", "Impératif/Passé"}},
      {"« se méfier »: one imperative tense", "se méfier", {"Impératif/Présent"}},
      {"« méfier »: the same pronominal table", "méfier", {"Impératif/Présent"}},
      {"« s’en aller »: one imperative tense", "s’en aller", {"Impératif/Présent"}},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    const Table t = conjugate(cli, r.input);
    // Filled in printed order, so the row also fixes that Présent comes before Passé.
    std::vector<std::string> imperative;
    for (const std::string& name : t.tenses)
      if (name.starts_with("Impératif/")) imperative.push_back(name);
    EXPECT_EQ(imperative, r.imperative);
    // Imperatives come on top of the 15: « finir » needs 17 tenses and « se méfier » 16, so an
    // extra or lost finite tense fails here even when the imperatives are right.
    EXPECT_EQ(t.tenses.size(), 15 + r.imperative.size()) << t.text;  // 8 + 4 + 3 finite tenses
  }
  // The imperatives are left out below because « falloir » prints them without forms, as
  // FormsOfATense expects; a size of 1 would fail there.
  const Table falloir = conjugate(cli, "falloir");
  for (const std::string& name : falloir.tenses)
    if (!name.starts_with("Impératif/")) {
      EXPECT_EQ(falloir.forms.at(name).size(), 1u) << name;
    }
}

}  // namespace
}  // namespace elvarin::cli::examples

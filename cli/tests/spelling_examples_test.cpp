// The documented examples of the spelling library, as elvarin-cli shows them: the words it
// accepts, its suggestions (`verifier`), the readable analyses (`analyser`) and the personal
// words (read by the mail check). Departures: spell/README.md.
#include <gtest/gtest.h>

#include "cli/tests/examples.h"

namespace elvarin::cli::examples {
namespace {

// Where the departures are written: a row that expects something else than its documented example
// names one, such as "lexicon-content". ReadableAnalyses fails when the name is not found here, so
// a new departure in a row needs its entry in this document as well.
constexpr std::string_view kReadme = "spell/README.md";

// Look-up: case variants of a word, compounds, abbreviations, and the tokens that are no
// words to check (ordinals, numbers, paths, links, tags, acronyms with full stops).
TEST(SpellingExamples, WordsTheLexiconAccepts) {
  // A row holds the example, a text, the word looked at and the kind of finding expected on it,
  // empty where the word must pass. The word is the token and not always the written form: «
  // l'homme » is looked at as "homme", « /binaire » as "aire", and « 123abc » as "abc", which is
  // an error. « IBM » is documented as valid but expected here as spell_nom_propre, hence its
  // departure. Rows may share one sentence, as the three of « C.N.R.S. » do.
  const FindingRow rows[] = {
      {"a number or an ordinal is valid", "Il a 3e et 1er et 42.", "3e", ""},
      {"a number or an ordinal is valid", "Il a 3e et 1er et 42.", "1er", ""},
      {"« Maison » through « maison »", "Une Maison.", "Maison", ""},
      {"« MAISON » through « maison »", "Une MAISON.", "MAISON", ""},
      {"« PARIS » through « paris »", "Le PARIS.", "PARIS", ""},
      {"« IBM » valid as given", "Chez IBM.", "IBM", "spell_nom_propre", std::nullopt, "lexicon-content"},
      {"« Ibm » not valid when « ibm » is no word", "Chez Ibm.", "Ibm", "spell_nom_propre"},
      {"« porte-monnaie » through the whole form", "Un porte-monnaie.", "porte-monnaie", ""},
      {"« truc-bidule »: both parts are words", "Un truc-bidule.", "truc-bidule", ""},
      {"« a-b-c-d-e-f »: five hyphens, parts not checked", "Un a-b-c-d-e-f.", "a-b-c-d-e-f", ""},
      {"« l'homme » checked as « l’homme »", "Voici l'homme.", "homme", ""},
      {"« etc. » holds a full stop", "Des chats, etc.", "etc", ""},
      {"« développeur·se »: a middle dot", "Un développeur·se.", "développeur·se", ""},
      {"« ﬁn » normalised to « fin »", "La ﬁn.", "ﬁn", ""},
      {"« aujourd’hui » is one word", "Aujourd’hui, qu’est-ce ?", "Aujourd’hui", ""},
      {"« qu’est-ce »: « qu’ » then « est-ce »", "Aujourd’hui, qu’est-ce ?", "est-ce", ""},
      {"« C.N.R.S. » is one acronym", "Le C.N.R.S. et #motclé et @nom.", "C.N.R.S.", ""},
      {"« #motclé » is a hashtag", "Le C.N.R.S. et #motclé et @nom.", "motclé", ""},
      {"« @nom » is a mention", "Le C.N.R.S. et #motclé et @nom.", "nom", ""},
      {"« /home/user/docs » is a folder", "Dans /home/user/docs et /binaire.", "docs", ""},
      {"« /binaire » is « /bin » then « aire »", "Dans /home/user/docs et /binaire.", "aire", ""},
      {"« 123abc » is « 123 » then « abc »", "Un 123abc.", "abc", "spell"},
      {"a link is no word", "Voir https://exemple.org/page.html maintenant.", "exemple", ""},
  };
  Cli cli;
  check_rows(cli, rows, kReadme);
}

// Suggestions: the graph search (ranked, case restored, elided prefixes and pronoun
// suffixes set aside) and the built-in table in every case form.
TEST(SpellingExamples, Suggestions) {
  using S = Suggestions;
  // `starting` is for the head of a ranked list, `exactly` for a whole list, `holding_none` for
  // what must be absent. In these rows an unknown word that begins with a capital is "spell" when
  // it opens the sentence and "spell_nom_propre" inside it. Ordinals can be read two ways: «
  // iiième » is ii + ième or iii + ème, so IIᵉ and IIIᵉ, while « IIIième » is only III + ième, as
  // IIII is not among the answers. For « ortografe » the label holds the documented order and the
  // row ours, hence its departure.
  const FindingRow rows[] = {
      {"« fraper » → frapper, draper, frappe, frappera, frappes", "Il veut fraper.", "fraper", "spell",
       S::starting({"frapper", "draper", "frape", "frapes", "frappe"}), "frequency-ranking"},
      {"trailing full stops are ignored: « fraper... » as « fraper »", "Il veut fraper...", "fraper", "spell",
       S::starting({"frapper", "draper"})},
      {"« chevaus » → « chevaux » first", "Les chevaus.", "chevaus", "spell", S::starting({"chevaux"})},
      {"« Chevaus » → « Chevaux » first", "Chevaus.", "Chevaus", "spell", S::starting({"Chevaux"})},
      {"« CHEVAUS » → « CHEVAUX » first", "CHEVAUS.", "CHEVAUS", "spell", S::starting({"CHEVAUX"})},
      {"« lontemps » → « longtemps » only (the elided forms come after it)", "Il y a lontemps.", "lontemps", "spell",
       S::starting({"longtemps"})},
      {"« parcontre » → « par contre », « parc notre »", "Il part, parcontre.", "parcontre", "spell",
       S::starting({"par contre", "parc notre"})},
      {"« quelquepart » → « quelque part »", "Il est quelquepart.", "quelquepart", "spell",
       S::starting({"quelque part"})},
      {"« jusqua » → « jusqu’a » first, never « jusqu’ »", "Il va jusqua Paris.", "jusqua", "spell",
       S::starting({"jusqu’a"})},
      {"« jusqua »: no incomplete elided form", "Il va jusqua Paris.", "jusqua", "spell", S::holding_none({"jusqu’"})},
      {"« maisonnn » → « maison » first", "Une maisonnn.", "maisonnn", "spell", S::starting({"maison"})},
      {"« ortografe » → « autographe », « orthographe » (equal scores, byte order)", "Une ortografe.", "ortografe",
       "spell", S::starting({"orthographe", "autographe"}), "frequency-ranking"},
      {"a pronoun suffix comes back after each suggestion", "Il faut chantee-le.", "chantee-le", "spell",
       S::starting({"chantée-le"})},
      {"two valid words around an apostrophe → the two words", "Une maison’avec jardin.", "maison’avec", "spell",
       S::starting({"maison avec"})},
      {"« bcp » → beaucoup", "Il y a bcp de monde.", "bcp", "spell", S::exactly({"beaucoup"})},
      {"« Bcp » → Beaucoup", "Bcp de monde.", "Bcp", "spell", S::exactly({"Beaucoup"})},
      {"« BCP » → BEAUCOUP", "BCP DE MONDE.", "BCP", "spell", S::exactly({"BEAUCOUP"})},
      {"« Bcp » inside a sentence → Beaucoup", "Il y a Bcp de monde.", "Bcp", "spell_nom_propre",
       S::exactly({"Beaucoup"})},
      {"« cb » → combien, CB", "Il en faut cb ?", "cb", "spell", S::exactly({"combien", "CB"})},
      {"« Cb » → Combien, CB", "Cb de fois ?", "Cb", "spell", S::exactly({"Combien", "CB"})},
      {"« Etes-vous » → Êtes-vous, as stored", "Etes-vous là ?", "Etes-vous", "spell", S::exactly({"Êtes-vous"})},
      {"« bCp » (mixed case) → the graph search", "Il y a bCp de monde.", "bCp", "spell",
       S::holding_none({"beaucoup", "Beaucoup"})},
      {"« ss » → se, sa, si, SS, sans, sous", "Il part ss elle.", "ss", "spell",
       S::exactly({"se", "sa", "si", "SS", "sans", "sous"})},
      {"« Ss » inside a sentence keeps all six", "Il a dit Ss merci.", "Ss", "spell_nom_propre",
       S::exactly({"Se", "Sa", "Si", "SS", "Sans", "Sous"})},
      {"« meme »: more pieces than the limit, all kept", "Il a la Meme.", "Meme", "spell_nom_propre",
       S::exactly({"Même", "Mème", "Mémé", "Môme", "Mama", "Mime"})},
      {"« XIVème » → XIVᵉ", "Le XIVème siècle.", "XIVème", "spell_nom_propre", S::exactly({"XIVᵉ"})},
      {"« XIVième » → XIVᵉ", "Le XIVième siècle.", "XIVième", "spell_nom_propre", S::exactly({"XIVᵉ"})},
      {"« xivème » → XIVᵉ", "Le xivème siècle.", "xivème", "spell", S::exactly({"XIVᵉ"})},
      {"« XIVÈME » → XIVᵉ", "LE XIVÈME SIÈCLE.", "XIVÈME", "spell_nom_propre", S::exactly({"XIVᵉ"})},
      {"« iiième » → IIᵉ, IIIᵉ", "Le iiième siècle.", "iiième", "spell", S::exactly({"IIᵉ", "IIIᵉ"})},
      {"« VIÈME » → Vᵉ, VIᵉ", "Le VIÈME siècle.", "VIÈME", "spell_nom_propre", S::exactly({"Vᵉ", "VIᵉ"})},
      {"« xviiième » → XVIIᵉ, XVIIIᵉ", "Le xviiième siècle.", "xviiième", "spell", S::exactly({"XVIIᵉ", "XVIIIᵉ"})},
      {"« IIIième » → IIIᵉ", "Le IIIième siècle.", "IIIième", "spell_nom_propre", S::exactly({"IIIᵉ"})},
      {"« IIème » → IIᵉ", "Le IIème siècle.", "IIème", "spell_nom_propre", S::exactly({"IIᵉ"})},
      {"« Iier » → Iᵉʳ", "François Iier.", "Iier", "spell_nom_propre", S::exactly({"Iᵉʳ"})},
      {"« IÈRE » → Iʳᵉ", "La IÈRE.", "IÈRE", "spell_nom_propre", S::exactly({"Iʳᵉ"})},
      {"« xxiiième » → XXIIᵉ alone", "Le xxiiième siècle.", "xxiiième", "spell", S::exactly({"XXIIᵉ"})},
  };
  Cli cli;
  check_rows(cli, rows, kReadme);
}

// The readable analysis of each reading of a word (`analyser`): form, lemma, description.
// The example names the documented description; the row holds the lines we print.
TEST(SpellingExamples, ReadableAnalyses) {
  // Each expected line is a whole output line: the form as typed, an arrow, the lemma, the
  // description. « Avions » has no reading of its own, so its lines come from « avions », yet
  // still begin with "Avions". One documented reading may be two lines here: « aimé » gives a
  // participle with the lemma "aimer" and an adjective with the lemma "aimé". The double space in
  // "[aimer :  verbe" counts, since lines are compared in full.
  const struct {
    std::string_view example;
    std::string word;
    // Need not be complete: the first row of « as » asks only for the verb, though the last row
    // shows that a noun is printed too.
    std::vector<std::string> lines;  // among the lines printed
    std::string_view departure = {};
  } rows[] = {
      {"« as »: verbe, présent, 2ᵉ p. sg., [avoir]", "as", {"as → avoir : verbe, présent, 2ᵉ p. sg., [avoir]"}},
      {"« aimé »: participe passé, adjectif, masculin singulier [aimer :  verbe (1ᵉʳ gr.)]",
       "aimé",
       {"aimé → aimer : participe passé, masculin singulier [aimer :  verbe (1ᵉʳ gr.)]",
        "aimé → aimé : adjectif, masculin singulier"},
       "participle-adjectives"},
      {"« aimer »: verbe (1ᵉʳ gr.), infinitif, [aimer]",
       "aimer",
       {"aimer → aimer : verbe (1ᵉʳ gr.), infinitif, [aimer]"}},
      {"« maison »: nom, féminin singulier", "maison", {"maison → maison : nom, féminin singulier"}},
      {"« chose »: nom, épicène invariable <classique>",
       "chose",
       {"chose → chose : nom, féminin singulier"},
       "lexicon-content"},
      {"« le »: [mot grammatical] pronom personnel objet, 3ᵉ pers., masculin singulier",
       "le",
       {"le → le : [mot grammatical] pronom personnel objet, 3ᵉ pers., masculin singulier"}},
      {"« Avions »: the readings of « Avions » (none), then those of « avions »",
       "Avions",
       {"Avions → avion : nom, masculin pluriel", "Avions → avoir : verbe, imparfait, 1ʳᵉ p. pl., [avoir]"}},
      {"« ÉTÉ »: the readings of « ÉTÉ », then « été », then « Été »",
       "ÉTÉ",
       {"ÉTÉ → été : nom, masculin singulier", "ÉTÉ → être : participe passé, épicène invariable [être :  verbe]"}},
      {"the lemmas of « as »: « as », « s » (a unit), « avoir »",
       "as",
       {"as → as : nom, masculin invariable", "as → avoir : verbe, présent, 2ᵉ p. sg., [avoir]"},
       "lexicon-content"},
  };
  Cli cli;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    // A departure does not excuse the row from the comparison: its lines are still looked for
    // below, and its name must stand in the README.
    if (!r.departure.empty()) {
      EXPECT_TRUE(departure_written(kReadme, r.departure)) << r.departure;
    }
    const auto o = cli.run({"analyser", r.word});
    EXPECT_EQ(o.status, 0);
    const auto printed = lines_of(o.out);
    // Compares with whole elements, so a printed line that merely contains the expected text does
    // not count.
    for (const std::string& line : r.lines)
      EXPECT_NE(std::find(printed.begin(), printed.end(), line), printed.end()) << line << "\n" << o.out;
  }
}

// Personal words, which only the mail check reads: a word of the list in another case.
TEST(SpellingExamples, PersonalWordsInTheMailCheck) {
  // The match goes from capitals down, not up: « Zorgland » is accepted through "zorgland" and «
  // McGill » through "mcgill", but "Zorgland" in the list does not cover « zorgland ». The
  // capitalised words open the second line of the body because inside a sentence an unknown
  // capitalised word is only a warning, which the check does not count; the row would then show
  // nothing about the personal list.
  const struct {
    std::string_view example;
    std::string words;  // the personal dictionary
    // Needs exactly one line feed, as the code below escapes the first it finds, and no quote or
    // backslash, which would break the JSON around it.
    std::string body;
    bool counted;  // the word is an uncorrected error
  } rows[] = {
      {"no personal word: « McGill » opening a sentence is an error", "", "Bonjour,\nMcGill est loin.", true},
      {"set {zorgland}: « Zorgland » (lower-first form)", "zorgland\n", "Bonjour,\nZorgland est loin.", false},
      {"set {mcgill}: « McGill » (lower-case form)", "mcgill\n", "Bonjour,\nMcGill est loin.", false},
      {"set {Zorgland}: « zorgland » is no personal word", "Zorgland\n", "Bonjour,\nle zorgland est loin.", true},
      {"a word absent from the graphs and present among the personal words", "fropinet\n",
       "Bonjour,\nle fropinet est là.", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.example);
    // A new Cli for each row, where the tests above share one, since each row writes a personal
    // dictionary of its own.
    Cli cli;
    cli.write_personal_dictionary(r.words);
    // A JSON string cannot hold a raw line feed, so the one in the body becomes a backslash and an
    // n, which the JSON reader turns back into a line feed. The replacement works on a copy, since
    // the rows are const.
    const std::string mail = R"({"to": [{"name": "Marie", "address": "marie@exemple.ca"}], "subject": "Nouvelles",)"
                             R"( "body": ")" +
                             std::string(r.body).replace(r.body.find('\n'), 1, "\\n") + R"("})";
    const auto o = cli.run({"anti-oubli", "-", "--json"}, mail);
    // Looks only for the kind of the alert, so other alerts on the same mail do not matter; the
    // error stream is printed too, to help tell a missing alert from a run that went wrong.
    EXPECT_EQ(o.out.find("uncorrected_errors") != std::string::npos, r.counted) << o.out << o.err;
  }
}

}  // namespace
}  // namespace elvarin::cli::examples

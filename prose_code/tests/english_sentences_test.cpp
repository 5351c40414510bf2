// English sentences inside French paragraphs: which are found, and that the French around
// them, and French sentences holding an English title, are still read as French.
#include "prose_code/english_sentences.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "prose_code/tests/english_ranges.h"

namespace elvarin::prose_code {
namespace {

std::vector<std::string> english_of(std::string_view text) {
  // French words of the cases; the others are unknown to French.
  static const testing::FrenchWords french = {
      "le", "paquet", "est", "installé", "voir", "plus", "bas", "consultez", "guide", "pour", "de", "détails", "ce",
      "tutoriel", "disponible", "sous", "titre", "mot", "in", "fine", "ou", "a", "priori", "ne", "change", "rien", "et",
      "on", "sait", "un", "message", "d'erreur", "s'affiche", "quand", "type", "faux", "it", "pronom", "anglais", "the",
      "article", "cette", "commande", "lance", "outils", "options", "avancées", "export", "html", "page", "pause",
      "simulation", "input", "event", "prompt", "chaque", "dossier", "possible", "string", "values", "inactive",
      "sinus", "fonction", "integer", "etc", "opens", "are", "to", "for", "cyan", "magenta", "boucle", "suite", "puis",
      "depuis", "version", "nouvelle", "du", "gamma",
      // Words French also has, borrowed or shared with English, and acronyms it knows.
      "mode", "modes", "show", "box", "download", "url", "http", "https", "ftp", "pdf", "system", "list", "factor",
      "about", "emploi", "expert", "plein", "écran", "liste", "an", "nouvel", "chinois", "sortie", "types", "variables",
      "télécharger", "scripts", "lancez", "chaque", "titre", "affiché", "border", "standard", "plot", "size", "pixels",
      "jour", "heure", "format", "affiche", "m", "d", "y", "latin", "n", "détail", "vol", "p", "dimension", "parameter",
      "second", "long", "sortie", "paramètres", "optionnels", "paramètre", "optionnel", "inputs", "outputs", "système",
      "matrice", "réelle", "linear", "sequence", "one", "vector", "matrix", "real", "optional", "create", "scalar",
      "input", "output"};
  return testing::english_ranges(english_sentences, text, french);
}

using Texts = std::vector<std::string>;
using Cases = std::vector<std::pair<std::string_view, Texts>>;

// Each case gives its English sentences; each French text gives none.
void expect_english(const Cases& cases, std::span<const std::string_view> french) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(english_of(text), expected) << text;
  for (std::string_view text : french) EXPECT_EQ(english_of(text), Texts{}) << text;
}

TEST(EnglishSentences, Found) {
  const std::vector<std::pair<std::string_view, Texts>> cases = {
      {"On success, these functions return a pointer to a string.",
       {"On success, these functions return a pointer to a string."}},
      {"Le paquet est installé. It has the same size as the input. Voir plus bas.",
       {"It has the same size as the input."}},
      {"Autotools is a suite of programming tools", {"Autotools is a suite of programming tools"}},
      {"#15983: regressed in 5.5.2 due to a too intrusive fix.",
       {"#15983: regressed in 5.5.2 due to a too intrusive fix."}},
      // Headings of reference pages, their words known to French: « at » and « user » tell.
      {"HALT_f — Pause the simulation at an input event", {"HALT_f — Pause the simulation at an input event"}},
      {"input — prompt for user input", {"input — prompt for user input"}},
      {"Possible values are \"on\" and \"off\"! The default is off?",
       {"Possible values are \"on\" and \"off\"!", "The default is off?"}},
      // Short headings and descriptions of reference pages, one English word only.
      {"Computes the variance.", {"Computes the variance."}},
      {"get md5 checksum of a file or a string .", {"get md5 checksum of a file or a string ."}},
      // An author list: the initials end no sentence.
      {"\"A Simplex Method for Function Minimization\", Nelder, J. A. and Mead, R., The Computer Journal, 1965",
       {"\"A Simplex Method for Function Minimization\", Nelder, J. A. and Mead, R., The Computer Journal, 1965"}},
      {"U. Ascher, J. Christiansen and R.D. Russell, colsys - a collocation code for boundary value problems.",
       {"U. Ascher, J. Christiansen and R.D. Russell, colsys - a collocation code for boundary value problems."}},
      // The abbreviations of a journal title end no sentence.
      {"a package for solving linear systems, acm trans. math. software 6 (1980), 80-87.",
       {"a package for solving linear systems, acm trans. math. software 6 (1980), 80-87."}},
      // Words of reference pages that French also writes (« possible », « values », « string »),
      // the shared « an » and « or » left out of the count.
      {"an optional string, with possible values or .", {"an optional string, with possible values or ."}},
      {"Possible values are \"on\", \"off\".", {"Possible values are \"on\", \"off\"."}},
      // No English function word, most words unknown to French and one with an English ending.
      {"White \"●\" indicates an \"inactive\" or \"deactivating\" state.",
       {"White \"●\" indicates an \"inactive\" or \"deactivating\" state."}},
      // Too short to tell alone, beside an English sentence.
      {"opens for appending. It creates the file if it does not exist.",
       {"opens for appending.", "It creates the file if it does not exist."}},
      {"Le paquet est installé. are abscissae. It has the same size as the input.",
       {"are abscissae.", "It has the same size as the input."}},
      // An ellipsis or an abbreviation before a word in lower case ends no sentence.
      {"Use , , ... if there is a code which needs it", {"Use , , ... if there is a code which needs it"}},
      {"the pair is observable (resp. controllable).", {"the pair is observable (resp. controllable)."}},
      // A short heading: a strong English word, the other words known to French or not.
      {"cyan to magenta colormap", {"cyan to magenta colormap"}},
      {"Update for .", {"Update for ."}},
      // The Latin « et al. » of a citation is no French, nor does its dot end the sentence.
      {"initial regular simplex computed with Spendley et al. formula",
       {"initial regular simplex computed with Spendley et al. formula"}},
      // Headings whose words French lacks, one with an English ending even capitalised.
      {"A multi-objective Niched Sharing Genetic Algorithm", {"A multi-objective Niched Sharing Genetic Algorithm"}},
      // « version » and its number tell neither language.
      {"A multi-objective Niched Sharing Genetic Algorithm version 2",
       {"A multi-objective Niched Sharing Genetic Algorithm version 2"}},
      {"<< Getting started - Beginning", {"<< Getting started - Beginning"}},
      // From five words on, one French knows (« Guide ») may stand among them.
      {"Simplex Niched Sharing Genetic Guide", {"Simplex Niched Sharing Genetic Guide"}},
      // Signs left without their words beside an English sentence.
      {"A . B computes and provides the array.", {"A .", "B computes and provides the array."}},
      // A lone word with its signs beside an English sentence: a formula, « etc. ».
      {"It is assumed that gamma is large enough. gamma >= 0.",
       {"It is assumed that gamma is large enough.", "gamma >= 0."}},
      {"The page is restored at the next startup. etc.", {"The page is restored at the next startup.", "etc."}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(english_of(text), expected) << text;
}

TEST(EnglishSentences, FrenchStaysFrench) {
  const std::string_view cases[] = {
      "Consultez le guide « The Debian Administrator's Handbook » pour plus de détails.",
      "Ce tutoriel est disponible sous le titre \"Guide for Debian Maintainers\".",
      "Le mot in fine ou a priori ne change rien, et on le sait.",
      "Un message d'erreur « Datatype is not supported » s'affiche quand le type est faux.",
      "It est un pronom anglais ; the est un article.",
      "Options : in, apt, dpkg.",
      "Cette commande lance dpkg, apt et aptitude in situ.",
      "Chaque user a son dossier.",
      // One English word in a French heading, a French sentence after a lone capital, a French
      // title after an English label.
      "Options avancées : the.",
      "Le point C. Il est placé sur the axe.",
      "Title is: Export HTML - Page",
      // A French heading with one English word, a French sentence going on after an ellipsis.
      "Boucle for",
      "Boucle for : la suite",
      "Voir le guide... puis la commande to.",
      // Names of code with a French description, capitalised keywords of code, a French
      // sentence of known words beside an English one.
      "sin, sinf, sinl - Fonction sinus",
      "Integer, String, ReDim, ElseIf, etc...",
      "Voir guide.",
      "Scilab Help >> Fonctions Elémentaires > Matrice - façonnage > resize_matrix",
      // A French word among words French lacks, and two capitalised names without an ending.
      "Scilab Help >> Java depuis Scilab > Getting started - Second step",
      "Jarvis Patrick Kessler",
      "Multivariables - regress correl covar PCA",  // names of code after a French heading
      "Boucle de recording",
      "Niched Sharing Genetic Guide",  // four words: all must be unknown
      "Niched Sharing Genetic Guide version 2",
      "Nouvelle version 2 du guide",
      "Selon Dupont et al. le guide est disponible pour le paquet.",
      "Le paquet est installé. gamma >= 0.",
      "",
      "...",
  };
  for (std::string_view text : cases) EXPECT_EQ(english_of(text), Texts{}) << text;
  EXPECT_EQ(english_of("It has the same size as the input. Voir guide."), Texts{"It has the same size as the input."});
  EXPECT_EQ(english_of("It has the same size as the input. Et puis."), Texts{"It has the same size as the input."});
  // A lone French word beside English, a space left before its full stop, stays French.
  EXPECT_EQ(english_of("It has the same size as the input. gamma ."), Texts{"It has the same size as the input."});
}

// English lines whose words French also has (« mode », « possible », « show », « box »): the
// English words among them, acronyms left aside, tell the language.
TEST(EnglishSentences, EnglishWithWordsFrenchAlsoHas) {
  const std::vector<std::pair<std::string_view, Texts>> cases = {
      // Codes in capitals tell neither language; « are » tells English among shared words.
      {"Returns scilab mode. 4 modes are possible: \"STD\", \"API\", \"NW\".",
       {"Returns scilab mode.", "4 modes are possible: \"STD\", \"API\", \"NW\"."}},
      {"Two modes are possible: \"RGB\" or \"CMYK\".", {"Two modes are possible: \"RGB\" or \"CMYK\"."}},
      // English words in capitals still tell.
      {"SORT BY THE NAME", {"SORT BY THE NAME"}},
      // « an » before a word, not after a French determiner, is the English article.
      {"getURL — Download an URL (HTTP, HTTPS, FTP...)", {"getURL — Download an URL (HTTP, HTTPS, FTP...)"}},
      {"Open an URL in the browser", {"Open an URL in the browser"}},
      // « list » and « system » in lower case are English, as « matrix » is.
      {"linear system ( list)", {"linear system ( list)"}},
      {"a linear system ( list) in state-space form", {"a linear system ( list) in state-space form"}},
      // A sentence of shared words only, beside an English sentence.
      {"or . If , the title still exists but is not displayed.",
       {"or .", "If , the title still exists but is not displayed."}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(english_of(text), expected) << text;
}

TEST(EnglishSentences, FrenchWithBorrowedWordsStaysFrench) {
  const std::string_view cases[] = {
      "Mode d'emploi",
      "Le mode expert est possible.",
      "Modes possibles : \"STD\", \"API\".",
      "Mode plein écran",
      "Liste des modes possibles",
      "Télécharger une URL (HTTP, HTTPS, FTP...)",
      "Un an plus tard, le show est possible.",
      "Nouvel an chinois",
      "Types de variables",
      "Options PDF et HTML",
      "Chaque box a son mode.",
      "Titre affiché : PDF, HTML.",
      "Une list de system",
      "Fonction list",
      "Un an",
      "LE MODE is possible here",  // French words in capitals still tell
      "Le mode \"STD\" est possible. Le mode \"API\" aussi.",
  };
  for (std::string_view text : cases) EXPECT_EQ(english_of(text), Texts{}) << text;
  // A lone shared word beside French stays French; a lone French one beside English too.
  EXPECT_EQ(english_of("Le paquet est installé. or ."), Texts{});
  EXPECT_EQ(english_of("It has the same size as the input. ou ."), Texts{"It has the same size as the input."});
}

// « the » before a word, in a sentence without French words, is the English article even among
// words French also has; an abbreviation before a number ends no sentence; the letters of format
// directives (« %m/%d/%y ») are code, no words.
TEST(EnglishSentences, ArticlesNumberedAbbreviationsAndFormatCodes) {
  const Cases cases = {
      {"\"border\": the border options type.", {"\"border\": the border options type."}},
      {": the standard Scilab (gui, plot ...).", {": the standard Scilab (gui, plot ...)."}},
      {"\"size\": the size in pixels.", {"\"size\": the size in pixels."}},
      {"Of these, the most important is ISO 8859-1 (\"Latin Alphabet No. 1\" / Latin-1).",
       {"Of these, the most important is ISO 8859-1 (\"Latin Alphabet No. 1\" / Latin-1)."}},
      {"It is described in Vol. 3 of the journal.", {"It is described in Vol. 3 of the journal."}},
      {"%D Equivalent to %m/%d/%y. (Yecch for Americans only.)",
       {"%D Equivalent to %m/%d/%y.", "(Yecch for Americans only.)"}},
  };
  const std::string_view french[] = {
      "Titre : The border",            // a label before a capitalised title
      "The TeX Live Guide (paquet)",   // a capitalised « The » opens a title
      "Le mode border est possible.",  // French words
      "Options avancées : the",        // no word after « the »
      "Voir p. 12 pour le détail.",   "Le format %d affiche le jour. Le format %H affiche l'heure.",
  };
  expect_english(cases, french);
}

// Descriptions of reference pages made of English terms French also borrows or lacks
// (« input », « optional », « real »), and short headings that an English term opens.
TEST(EnglishSentences, TermsOfReferencePages) {
  const Cases cases = {
      {"loads only variables .", {"loads only variables ."}},
      {"real matrix (dimension )", {"real matrix (dimension )"}},
      {"optional parameter ( or )", {"optional parameter ( or )"}},
      {"linear system ( inputs, outputs)", {"linear system ( inputs, outputs)"}},
      {"a vector, second input sequence ( \"long\" one)", {"a vector, second input sequence ( \"long\" one)"}},
      {"Create a scalar polynomial in .", {"Create a scalar polynomial in ."}},
      {"Output variables", {"Output variables"}},
      {"Input variables types", {"Input variables types"}},
  };
  const std::string_view french[] = {
      "Fonction list",
      "Variables de sortie",
      "Paramètres optionnels",
      "Le paramètre input est optionnel.",
      "Les inputs et les outputs du système",
      "Mode input",
      "Input : une matrice réelle",
  };
  expect_english(cases, french);
}

// Menu items and short headings that an English verb opens, French menu items beside them.
TEST(EnglishSentences, MenuItemsOpenedByAnEnglishVerb) {
  const Cases cases = {
      {"Set Fonts...", {"Set Fonts..."}},
      {"Save as...", {"Save as..."}},
      {"Manage ATOMS system ...", {"Manage ATOMS system ..."}},
      {"Install/Remove/Update modules ...", {"Install/Remove/Update modules ..."}},
      {"2: Redraw window .", {"2: Redraw window ."}},
  };
  const std::string_view french[] = {
      "Enregistrer sous...", "Ouvrir...", "Choisissez Insertion - Diagramme...",
      "Set de table",        "Print...",  "Le menu Save est grisé.",
  };
  expect_english(cases, french);
}

}  // namespace
}  // namespace elvarin::prose_code

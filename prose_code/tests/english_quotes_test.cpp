// English passages between quotes inside French sentences: which are found, and that French
// between quotes, single names and quotes out of step are left to the French checks.
#include "prose_code/english_quotes.h"

#include <gtest/gtest.h>

#include <string>

#include "prose_code/tests/english_ranges.h"

namespace elvarin::prose_code {
namespace {

using Texts = std::vector<std::string>;

// French words of the cases; the others are unknown to French.
const testing::FrenchWords kFrench = {
    "abréviation",  "de",           "est",        "un",       "solveur",  "voir",      "pour",        "plus",
    "détails",      "la",           "routine",    "décrite",  "dans",     "le",        "bouton",      "style",
    "page",         "par",          "défaut",     "cliquez",  "sur",      "presse",    "papiers",     "sélection",
    "mettre",       "boules",       "boites",     "affiche",  "message",  "les",       "variables",   "anciennes",
    "champ",        "mot",          "et",         "puis",     "solution", "large",     "positive",    "large",
    "optimization", "ok",           "texte",      "ordre",    "société",  "nationale", "ferroviaire", "transporteur",
    "format",       "ouvert",       "différence", "entre",    "files",    "to",        "évaluer",     "l'espace",
    "disque",       "optimisation", "non",        "linéaire", "mode",     "d'emploi",
};

template <class Find>
Texts found_by(Find find, std::string_view text) {
  return testing::english_ranges(find, text, kFrench);
}

Texts quotes_of(std::string_view text) { return found_by(english_quotes, text); }

TEST(EnglishQuotes, Found) {
  const std::vector<std::pair<std::string_view, Texts>> cases = {
      {"LSodar (abréviation de \"Livermore Solver for Ordinary Differential equations, with Automatic method "
       "switching\") est un solveur.",
       {"\"Livermore Solver for Ordinary Differential equations, with Automatic method switching\""}},
      {"\"Computer Solution of Large Sparse Positive Definite Systems\", A. George, Prentice-Hall, 1981.",
       {"\"Computer Solution of Large Sparse Positive Definite Systems\""}},
      // Two titles in one sentence, the first cut by the full stop of its number.
      {"Voir \"4.6.1. Finite-difference Approximations to First Derivatives\" et \"Theoretical and computational "
       "aspects of simulated annealing\" pour plus de détails.",
       {"\"4.6.1. Finite-difference Approximations to First Derivatives\"",
        "\"Theoretical and computational aspects of simulated annealing\""}},
      {"Le bouton affiche le message \"Datatype is not supported\".", {"\"Datatype is not supported\""}},
      // A title capitalised in the English way, its words known to French or not.
      {"Voir \"Solution of Large Positive Systems\", A. George.", {"\"Solution of Large Positive Systems\""}},
      {"La routine est décrite dans \u201CAlgorithm 493: Zeros of a Real Polynomial\u201D, ACM TOMS.",
       {"\u201CAlgorithm 493: Zeros of a Real Polynomial\u201D"}},
      // The expansion of an acronym of the paragraph, its capitals spelling the acronym.
      {"CVode (abréviation de \"C-language Variable-coefficients ODE solver\") est un solveur.",
       {"\"C-language Variable-coefficients ODE solver\""}},
      {"IDA — \"Implicit Differential Algebraic equations system solver\" est un solveur.",
       {"\"Implicit Differential Algebraic equations system solver\""}},
      {"La différence entre BDF et Adams (\"Backward Differentiation Formula\" et \"Adams-Moulton formula\").",
       {"\"Backward Differentiation Formula\""}},
      // After the number of an RFC, a title capitalised with no small English word.
      {"RFC 7530 - \"Network File System (NFS) Version 4 Protocol\"",
       {"\"Network File System (NFS) Version 4 Protocol\""}},
      {"Voir la RFC 3549, \"Linux Netlink Services\".", {"\"Linux Netlink Services\""}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(quotes_of(text), expected) << text;
}

TEST(EnglishQuotes, FrenchAndNamesStayFrench) {
  const std::string_view cases[] = {
      "Cliquez sur le style de page \"Style de page par défaut\" puis sur le bouton.",
      "Le contenu du \"Presse-papiers de sélection\" est affiché.",
      "Mettre \"boules\" dans \"boites\".",
      "Les variables \"les plus anciennes\" sont effacées.",
      "Le bouton \"Ok\" ou le bouton \"Cancel\" ferme la page.",    // single names
      "Le champ \"Mot\" et \"Word order\" sont affichés.",          // two words, none telling
      "Un \"Livermore Solver for Ordinary Differential equations",  // no closing quote
      "Le texte \"\" est vide.",
      "Voir \"Solution Large Positive\" et \"Solution de Large Positive\".",  // no small English word
      "La page 7530 - \"Network File System Version\" est lue.",              // no RFC before it
      "RFC 1234 - \"Protocole de transfert de fichiers\"",                    // French after an RFC
      // An expansion in French words, or too short, or with no acronym beside it.
      "La SNCF (\"Société Nationale Ferroviaire\") est un transporteur.",
      "Le format PDF (\"Portable Document\") est ouvert.",
      "Voir \"Implicit Differential Algebraic\" pour plus de détails.",
      "IDA (\"Implicit Differential de Algebraic\") est un solveur.",
  };
  for (std::string_view text : cases) EXPECT_EQ(quotes_of(text), Texts{}) << text;
}

TEST(EnglishQuotes, PassagesJoinTheEnglishSentences) {
  // The English sentence holds its quotes already: one range; the quoted title of the French
  // sentence comes after it.
  EXPECT_EQ(found_by(english_passages,
                     "It is the \"main solver\" of the set. Voir \"Computing finite differences of the Jacobian\" "
                     "pour plus de détails."),
            (Texts{"It is the \"main solver\" of the set.", "\"Computing finite differences of the Jacobian\""}));
  EXPECT_EQ(found_by(english_passages, "Voir la page de la routine."), Texts{});
}

// The description after a name and a spaced hyphen or dash is read apart from the name, as the
// one after an em dash is; French descriptions stay French.
TEST(EnglishQuotes, DescriptionAfterANameAndADash) {
  const std::vector<std::pair<std::string_view, Texts>> cases = {
      {"SCI - Path to Scilab files", {"Path to Scilab files"}},
      {"ls \u2013 list directory contents", {"ls \u2013 list directory contents"}},
      {"du - Évaluer l'espace disque", {}},
      {"optim - optimisation non linéaire", {}},
      {"1 - Format ouvert", {}},
      {"Mode d'emploi", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(found_by(english_passages, text), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code

// Strings in straight quotes: which hold code (their quotes are no fault of French
// typography) and which are French in quotes (still to be written « … »).
#include "prose_code/code_strings.h"

#include <gtest/gtest.h>

#include "common/ascii.h"

#include <set>
#include <string>

namespace elvarin::prose_code {
namespace {

const std::set<std::string, std::less<>> kFrench = {"vrai",         "black",
                                                    "none",         "fixes",
                                                    "chapeau",      "le",
                                                    "oui",          "vide",
                                                    "simple",       "libres",
                                                    "mot",          "libre",
                                                    "nom",          "bar",
                                                    "pie",          "base",
                                                    "copier",       "total",
                                                    "reste",        "constitution",
                                                    "construction", "constitutionnel",
                                                    "crime",        "biais",
                                                    "bras",         "rouge",
                                                    "biblio",       "document",
                                                    "brut",         "schooner",
                                                    "adresse",      "article",
                                                    "tous",         "pierre",
                                                    "crayon",       "livre",
                                                    "soit",         "sort",
                                                    "quant",        "dupont",
                                                    "standard"};

std::vector<std::string> strings_of(std::string_view text) {
  // As the dictionary does, a word written with a capital is known when its lower-case form is.
  const KnownWord known = [](std::string_view w) {
    if (kFrench.contains(w)) return true;
    if (w.empty() || w.front() < 'A' || w.front() > 'Z') return false;
    std::string lower(w);
    lower.front() = ascii::to_lower(lower.front());
    return kFrench.contains(lower);
  };
  std::vector<std::string> out;
  for (const CodeSpan& s : code_strings(Paragraph(text, known))) {
    EXPECT_EQ(s.kind, CodeKind::Quoted);
    out.emplace_back(text.substr(s.start, s.end - s.start));
  }
  return out;
}

using Strings = std::vector<std::string>;

TEST(CodeStrings, CodeByItsForm) {
  const std::vector<std::pair<std::string_view, Strings>> cases = {
      {R"(avec l'option "r" ou "C")", {R"("r")", R"("C")"}},
      {R"(la valeur "0" ou "25-01-2001", puis "(?I) .0")", {R"("0")", R"("25-01-2001")", R"("(?I) .0")"}},
      {R"(sous la forme "x+yi" ou "4-3i")", {R"("x+yi")", R"("4-3i")"}},
      {R"(la plage "Tableau1.A1:E4" de la feuille "SheetY")", {R"("Tableau1.A1:E4")", R"("SheetY")"}},
      {R"(les valeurs "NaN" et "MarkerFaceColor")", {R"("NaN")", R"("MarkerFaceColor")"}},
      {R"(le préfixe "SFDocuments." ou l'interface "XPropertySet")", {R"("SFDocuments.")", R"("XPropertySet")"}},
      {R"(le mot "coeff" n'est pas connu)", {R"("coeff")"}},
      {R"(une instruction "LHS = RHS" ou "a < b")", {R"("LHS = RHS")", R"("a < b")"}},
      // The prefix of a number's base, alone or with its digits.
      {R"(le nombre "&HFF", où "&H" ou "&o" annonce la base)", {R"("&HFF")", R"("&H")", R"("&o")"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(strings_of(text), expected) << text;
}

TEST(CodeStrings, LowerCaseWordAfterAValueWordOrInAList) {
  const std::vector<std::pair<std::string_view, Strings>> cases = {
      {R"(si elle est égale à "black" ou "none")", {R"("black")", R"("none")"}},
      {R"(Par défaut, conversion = "simple".)", {R"("simple")"}},
      {R"(la propriété vaut {"oui"} | "vide" ou "nom")", {R"("oui")", R"("vide")", R"("nom")"}},
      // The first of a list of values before its « | ».
      {R"("vide" | "oui" | {"nom"})", {R"("vide")", R"("oui")", R"("nom")"}},
      {R"(il reste "libre" |"total")", {R"("libre")", R"("total")"}},
      {R"("Pica" ; "picapt")", {R"("Pica")", R"("picapt")"}},  // a cell of values
      {R"("True"/"False")", {R"("True")", R"("False")"}},
      // The head of an entry naming values, with link words and a colon.
      {R"("Marker" or "MarkStyle":)", {R"("Marker")", R"("MarkStyle")"}},
      {R"("Libre" ou "Vide" :)", {R"("Libre")", R"("Vide")"}},
      // An array of strings in brackets, alone or in a sentence.
      {R"(["off" "off"])", {R"("off")", R"("off")"}},
      {R"(la valeur ["oui", "vide"] par défaut, ou "vide")", {R"("oui")", R"("vide")"}},
      {R"(la valeur "vrai", puis)", {R"("vrai")"}},
      {R"(une tlist de type "simple")", {R"("simple")"}},
      {R"(les chaînes "l", "vide" et "oui")", {R"("l")", R"("vide")", R"("oui")"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(strings_of(text), expected) << text;
}

// An array reaches 200 bytes from bracket to bracket: a string at either end of one that long
// is a value, and one a byte longer is no array.
TEST(CodeStrings, ArraysReachTwoHundredBytes) {
  const std::string quoted = R"("oui")";
  const std::vector<std::pair<std::string, Strings>> cases = {
      {"voir [" + quoted + std::string(194, ' ') + "]", {quoted}},
      {"voir [" + quoted + std::string(195, ' ') + "]", {}},
      {"voir [" + std::string(194, ' ') + quoted + "]", {quoted}},
      {"voir [" + std::string(195, ' ') + quoted + "]", {}},
      {"voir [" + std::string(300, ' ') + quoted + "]", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(strings_of(text), expected) << text.size();
}

TEST(CodeStrings, NamesFrenchLacksAndTheListsTheyStandIn) {
  const std::vector<std::pair<std::string_view, Strings>> cases = {
      {R"(il peut s'agir de "ASC" (par défaut) ou de "DESC".)", {R"("DESC")"}},  // "ASC" may be an acronym
      {R"(la valeur "NULL" est assignée)", {R"("NULL")"}},
      {R"(Les propriétés "Margin-Left" et "Margin-Top" définissent)", {R"("Margin-Left")", R"("Margin-Top")"}},
      // French words listed with such names are values too, before them as well as after them.
      {R"(l'une des valeurs : "Pie", "Bar", "Donut" ou "Line".)", {R"("Pie")", R"("Bar")", R"("Donut")", R"("Line")"}},
      // One acronym among names French lacks is a value of the list too.
      {R"(les valeurs "Pie", "Donut", "Column", "XY" et "Bubble".)",
       {R"("Pie")", R"("Donut")", R"("Column")", R"("XY")", R"("Bubble")"}},
      {R"(le type de document ("Base", "Calc", "Writer", etc.))", {R"("Base")", R"("Calc")", R"("Writer")"}},
      {R"("Humpen"(2))", {R"("Humpen")"}},  // a cell of a table of unit codes
      // The result of a formula example.
      {R"(=DROITEB("bureau";3) renvoie "eau" (3 caractères).)", {R"("bureau")", R"("eau")"}},
      {R"(=ROMAIN(999;4) renvoie "IM".)", {R"("IM")"}},
      {R"(=ASC("LibreOffice") renvoie la chaîne "LibreOffice".)", {R"("LibreOffice")"}},
      // A string the formula holds, quoted again in the prose; not one it lacks.
      {R"(=CONCAT("Hello ", A1:C3) joint la chaîne "Hello" au reste.)", {R"("Hello")"}},
      {R"(La formule ="Mon nom est""Jean""." renvoie Mon nom est "Jean".)",
       {R"("Mon nom est")", R"("Jean")", R"(".")", R"("Jean")"}},
      {R"(=LIEN("http://a.org";"Cliquez ici") affiche le texte "cliquez ici".)",
       {R"("http://a.org")", R"("cliquez ici")"}},
      {R"(=CONCAT("Hello ", A1) affiche "Total" ailleurs.)", {}},
      // A label after a key is French: only the key is code.
      {R"(Appuyez sur "Ctrl+C" et "Copier".)", {R"("Ctrl+C")"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(strings_of(text), expected) << text;
}

// A run of four short strings or more with nothing but commas between them, at least half of
// them code or a piece mixing digits and letters (« "24h" »), lists the names of formats the
// program reads as written; the same run of French labels, or a list with « et », stays French.
TEST(CodeStrings, RunsOfNamedFormats) {
  const std::vector<std::pair<std::string_view, Strings>> cases = {
      {R"(Pour les heures : "24h short", "24h long", "12h short", "12h long".)",
       {R"("24h short")", R"("24h long")", R"("12h short")", R"("12h long")"}},
      {R"q(Pour les dates: "Standard (short)", "Standard (long)", "DD/MM/YY" , "MM/DD/YY".)q",
       {R"q("Standard (short)")q", R"q("Standard (long)")q", R"("DD/MM/YY")", R"("MM/DD/YY")"}},
      // Three are too few; « et » makes a French list; labels with a number apart are styles.
      {R"(Pour les heures : "24h short", "24h long", "12h short".)", {}},
      {R"(les formats "24h short", "24h long", "12h short" et "12h long")", {}},
      {R"(les styles "Titre 1", "Titre 2", "Titre 3", "Titre 4")", {}},
      {R"(Choisissez "Libre", "Vide", "Total", "Reste".)", {}},
      // Half of the run is too little when the code is one string among French labels.
      {R"(les entrées "Total", "Reste", "Libre", "A1:B2")", {R"("A1:B2")"}},
      // A long string is a phrase, whatever its neighbours.
      {R"(voir "1h", "2h", "3h", "le mot vide et le mot libre, bien trop long")", {R"("1h")", R"("2h")", R"("3h")"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(strings_of(text), expected) << text;
}

// What a search pattern finds is a test string, code like the pattern: « "cri\." trouve "cri."
// mais pas "crier" ou "cris" »; the name of a control character after its code point
// (« U+0007 ("BEL") »); a dotted name without blanks, however long.
TEST(CodeStrings, TestStringsControlNamesAndLongDottedNames) {
  const std::vector<std::pair<std::string_view, Strings>> cases = {
      {R"(Par exemple "mot\." trouve "mot." mais pas "libre" ou "vide".)",
       {R"("mot\.")", R"("mot.")", R"("libre")", R"("vide")"}},
      {R"("x(ab|c)?y" trouve "xy", "xaby" ou "xcy".)", {R"("x(ab|c)?y")", R"("xy")", R"("xaby")", R"("xcy")"}},
      {R"(supprime U+0007 ("BEL") et U+0008 ("BS") au début)", {R"("BEL")", R"("BS")"}},
      {R"(placez des guillemets dans "Nomdebasededonnées.Tabledebasededonnées.Nomdechamp", puis)",
       {R"("Nomdebasededonnées.Tabledebasededonnées.Nomdechamp")"}},
      // A French label the pattern word does not follow, or with no code before it, stays French.
      {R"(Le bouton "Total" trouve "Libre" dans la liste.)", {}},
      {R"(la touche 7 ("Total") et le mot "libre")", {}},
      {R"(le titre "Un titre bien trop long pour un nom de code. Vraiment")", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(strings_of(text), expected) << text;
}

// Words a pattern matches after « correspond » or « trouve à la fois », once a pattern string
// came before them or when the entry opens with the verb; SQL identifiers of a statement; the
// a cell value with its note mark (« "Schooner"(2) »); the
// argument after a method name; capitals after « la chaîne ».
TEST(CodeStrings, MatchedWordsStatementsFormulasAndArguments) {
  const std::vector<std::pair<std::string_view, Strings>> cases = {
      {R"(Correspond aux mots "constitution" et "construction" mais pas au mot "constitutionnel".)",
       {R"("constitution")", R"("construction")", R"("constitutionnel")"}},
      {R"(Par exemple, le terme recherché "cr.me" trouve à la fois "crème" et "crime".)",
       {R"("cr.me")", R"("crème")", R"("crime")"}},
      {R"(l'expression "b (iai | ra) s" correspond à la fois à "biais" et "bras".)",
       {R"("b (iai | ra) s")", R"("biais")", R"("bras")"}},
      {R"(SELECT "Adresse" FROM "biblio" "biblio")", {R"("Adresse")", R"("biblio")", R"("biblio")"}},
      {R"("Schooner"(2))", {R"("Schooner")"}},
      {R"(en passant à CreateScriptService "Document" ou "SFDocuments.Document")",
       {R"("Document")", R"("SFDocuments.Document")"}},
      {R"(Vérifiez si la variable contient la chaîne "ABC".)", {R"("ABC")"}},
      {R"(Exemple : "Pierre$" trouve uniquement le mot "Pierre" en fin de paragraphe.)",
       {R"("Pierre$")", R"("Pierre")"}},
      {R"(pour trouver le premier emplacement de "tous" suivi de n'importe quel caractère.)", {R"("tous")"}},
      {R"(indiquées par l'expression "CAL:". Si "CAL" n'est pas spécifié.)", {R"("CAL:")", R"("CAL")"}},
      // Without a pattern before it or the verb opening the entry, a quoted word stays French;
      // so do a label with capitals, the prose after a statement and a note mark in a sentence.
      {R"(La couleur correspond au mot "rouge" de la légende.)", {}},
      {R"(Ce réglage correspond à "Valeur par défaut" dans la liste.)", {}},
      {R"(Correspond à "Oui" dans la boîte de dialogue.)", {}},
      {R"(SELECT Article FROM Commandes WHERE No = : x (les données du champ "Article" de la table.))", {}},
      {R"(Le "Schooner"(2) est un verre.)", {}},
      {R"(Ouvrez LibreOffice "Libre" puis "Vide".)", {}},
      {R"(La chaîne "Bonjour tout le monde" s'affiche.)", {}},
      {R"(Le mot "tous" suivi de la liste des noms.)", {}},
      {R"(Le sigle "ONU" puis le nom "ONU" seul.)", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(strings_of(text), expected) << text;
}

// A one-word test string after a verb of matching (« commençant par », « contient »,
// « correspond à », « trouver les mots ») or after « le critère », in a paragraph that holds a
// search: a regular expression, a criterion, a filter, a search or a range of cells.
TEST(CodeStrings, TestStringsOfSearchesAndCriteria) {
  const std::vector<std::pair<std::string_view, Strings>> cases = {
      {R"(Compte les cellules de la plage A2:A6 commençant par "crayon".)", {R"("crayon")"}},
      {R"(Le critère retient les titres finissant par "livre" et ceux qui se terminent par "sort".)",
       {R"("livre")", R"("sort")"}},
      {R"(Avec une expression régulière, "so.t" permet de trouver les mots "soit" et "sort".)",
       {R"("so.t")", R"("soit")", R"("sort")"}},
      {R"(la chaîne de recherche "quand~?" correspond à « quand ? » mais ne correspondra pas à "quant".)",
       {R"("quand~?")", R"("quant")"}},
      {R"(Le filtre garde les lignes dont le nom contient "crayon".)", {R"("crayon")"}},
      {R"(Pour une recherche exacte, le critère "Dupont" ne trouve que ce nom.)", {R"("Dupont")"}},
      {R"(Le filtre retient les lignes dont la colonne B est égale à "Dupont".)", {R"("Dupont")"}},
      // A French sentence or a title in quotes stays French, so does a label after « contient »
      // and a quoted word in a paragraph that holds no search.
      {R"(Si la recherche échoue, le message contient "Le fichier est introuvable".)", {}},
      {R"(La liste du filtre commence par "Le Petit Prince" puis les autres titres.)", {}},
      {R"(Après la recherche, la boîte de dialogue contient "Standard" et "Dupont".)", {}},
      {R"(Le roman commence par "crayon" dans sa première phrase.)", {}},
      {R"(Son courriel contient "livre" trois fois.)", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(strings_of(text), expected) << text;
}

TEST(CodeStrings, FrenchInQuotesStaysFrench) {
  const std::string_view cases[] = {
      R"(Cliquez sur "Texte conditionnel" puis sur "Oui".)",
      R"(Pour utiliser des valeurs "fixes", désactivez l'option.)",
      R"(Dans la formule "{a + b}" le "chapeau" s'affiche centré.)",
      R"q(Le format correspond à l'entrée "Aucun(e)" de la liste.)q",
      R"(Ouvrez "LibreOffice" ou "PowerPoint 3".)",
      R"(Des licences que nous considérons comme "libres".)",
      R"(Un écran 15" et le "mot" choisi.)",
      R"("Libre" ou "Vide" : le choix.)",
      R"("Libre" mais "Vide")",
      R"(les champs "Prénom" et "Nom" de la fiche)",
      R"(La barre d'état affiche "Forme sélectionnée".)",              // no formula before it
      R"(=SOMME(A1;A2) additionne les cellules "Total" et "Reste".)",  // no result verb
      R"(le module "Impress Remote" ou le message "Datatype is not supported")",
      R"(une faute comme "MOt" ou "Bar" seul)",
      R"(Les licences "GPL", "BSD" et "Artistic" sont libres.)",  // a list of names with an acronym
      R"(Le texte "a"b n'est pas une chaîne.)",
      R"(Les sigles "ONU", "OTAN" et "UE" désignent des organisations.)",  // no values announced
      R"(Les valeurs suivantes : "Oui", "Vide" ou "Libre".)",              // labels, no codes
      R"(Les valeurs de ces sigles sont "ONU" et "UE".)",                  // values named far before
      R"(Voici R&D et "Q&R".)",
      R"(Les "PDFs" et le "MAis" ne sont pas des noms de modules.)",  // too short after the capitals // no code in
                                                                      // prose
  };
  for (std::string_view text : cases) {
    const Strings found = strings_of(text);
    const bool only_formula = found == Strings{R"("{a + b}")"};
    EXPECT_TRUE(found.empty() || only_formula) << text << " : " << (found.empty() ? "" : found.front());
  }
}

}  // namespace
}  // namespace elvarin::prose_code

// Code inside French sentences: what the readers, called once each by the entry point,
// recognise, and what they leave to the French checks.
#include "prose_code/code_spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace elvarin::prose_code {
namespace {

const std::set<std::string, std::less<>> kFrench = {
    "et",   "ou",       "lecture", "écriture", "fichier",  "le",         "la",      "taper", "touche",  "tapez",
    "puis", "voir",     "mot",     "dire",     "variable", "s",          "appuyez", "sur",   "du",      "type",
    "une",  "commande", "est",     "un",       "argument", "l’argument", "ligne",   "les",   "suivent", "sont",
    "là",   "module",   "à",       "place",    "de",       "entre",      "lettre",  "été",   "envoyée", "pour"};

std::vector<std::pair<std::string, CodeKind>> spans_of(std::string_view text) {
  spell::tokenizer::Tokenizer tokenizer("fr");
  const auto tokens = tokenizer.gen_tokens(text, false);
  const KnownWord known = [](std::string_view w) { return kFrench.contains(w); };
  std::vector<std::pair<std::string, CodeKind>> out;
  for (const CodeSpan& s : find_code_spans(text, tokens, known))
    out.emplace_back(std::string(text.substr(s.start, s.end - s.start)), s.kind);
  return out;
}

TEST(CodeSpans, Recognised) {
  using K = CodeKind;
  const std::vector<std::pair<std::string_view, std::vector<std::pair<std::string, CodeKind>>>> cases = {
      {"(--purge), puis", {{"--purge", K::Option}}},
      {"ssh -L 8000:serveur:25", {{"ssh", K::Identifier}, {"-L", K::Option}, {"8000:serveur:25", K::Pattern}}},
      {"voir cut -d\":\" -f1.", {{"cut", K::Identifier}, {"-d\":\"", K::Option}, {"-f1", K::Option}}},
      {"le fichier /etc/exports.", {{"/etc/exports", K::Path}}},
      {"(voir debian/rules)", {{"debian/rules", K::Path}}},
      {"lecture/écriture et ou", {}},
      {"la variable \"$HOME\" et ${misc:Depends}.", {{"\"$HOME\"", K::Variable}, {"${misc:Depends}", K::Variable}}},
      {"le mot name=\"valeur\", puis", {{"name=\"valeur\"", K::Assignment}}},
      {"le fichier .deb et sources.list", {{".deb", K::FileName}, {"sources.list", K::DottedName}}},
      {"le mot amd64 et user_u", {{"amd64", K::Identifier}, {"user_u", K::Identifier}}},
      {"voir dh_perl(1) et fichier(s)", {{"dh_perl(1)", K::Call}}},
      {"la \\commande, puis", {{"\\commande", K::Markup}}},
      // Size changes of a manual page's markup; a negative number or amount stays.
      {"le fichier -1ASCII0 et la commande -1HTTP HEAD0",
       {{"-1ASCII0", K::Markup}, {"-1HTTP", K::Markup}, {"HEAD0", K::Identifier}}},
      {"le type -5 ou -1 et -12V", {}},
      // A domain with its final dot before a lower-case word; before a capital, the dot ends the
      // sentence.
      {"le mot machine.exemple.com. et la", {{"machine.exemple.com.", K::DottedName}}},
      {"le mot machine.exemple.com. La", {{"machine.exemple.com", K::DottedName}}},
      {"le mot ~napt?priority et {post,pre}", {{"~napt?priority", K::Pattern}, {"{post,pre}", K::Pattern}}},
      {"taper `ls -l` puis", {{"`ls -l`", K::Quoted}}},
      {"voir https://exemple.org/a?b=1 ou nom@exemple.org.",
       {{"https://exemple.org/a?b=1", K::Link}, {"nom@exemple.org", K::Link}}},
      {"taper s affichera", {{"s", K::Key}, {"affichera", K::UnknownWord}}},
      {"le dpkg et la Debian", {{"dpkg", K::UnknownWord}}},
      // A string whose inside is already code is taken in whole, quotes included.
      {"le mot \"[a-z]\" et la", {{"\"[a-z]\"", K::Quoted}}},
      {"le 31/04/2021 et 3.14", {}},
      {"puis \"texte\" >fichier", {{"\"texte\"", K::Quoted}, {">fichier", K::Pattern}}},
      {"le mot ; :-)", {{":-)", K::Pattern}}},
      {"le mot P,Q,Xn et x,y,z.", {{"P,Q,Xn", K::Identifier}, {"x,y,z", K::Identifier}}},
      // Two short names of variables, fields in camel case; French words lacking a space stay.
      {"le mot Num,Den et Name,DateOfBirth,City.",
       {{"Num,Den", K::Identifier}, {"Name,DateOfBirth,City", K::Identifier}}},
      {"le mot,la touche et et,ou puis", {}},
      {"la touche + et la touche - ou appuyez sur . et , puis sur Ctrl;.",
       {{"+", K::Key}, {"-", K::Key}, {".", K::Key}, {",", K::Key}, {";", K::Key}}},
      {"du type ? et la touche q, puis le mot . et ,", {{"?", K::Key}, {"q", K::Key}}},
      // A sign coordinated with a key letter: « tapez q ou . », « tapez . ou q ».
      {"tapez q ou . pour la", {{"q", K::Key}, {".", K::Key}}},
      {"tapez . ou q pour la", {{".", K::Key}, {"q", K::Key}}},
      {"la touche q et , puis", {{"q", K::Key}, {",", K::Key}}},
      // After a key letter and « et », a letter is a word (« la touche q et y »).
      {"la touche q et y", {{"q", K::Key}, {"y", K::UnknownWord}}},
      // A full stop after a word and « ou » stays the sentence's (« demain . ou pas »).
      {"le mot . ou la ligne", {}},
      {"la lettre a et la lettre b", {{"a", K::Key}, {"b", K::Key}}},
      // « a » before « été » is the verb (a word this list does not know), not the letter.
      {"la lettre a été envoyée et la lettre a", {{"a", K::UnknownWord}, {"a", K::Key}}},
      {"saisissez * ou - puis", {{"saisissez", K::UnknownWord}, {"*", K::Key}, {"-", K::Key}}},
      {"une commande du type . Le mot est un - ou l’argument -- puis du type , , ou", {{"-", K::Key}, {"--", K::Key}}},
      // A doubled sign named by the sentence around it; a pair of them, or one before the
      // words of an aside, stays the sentence's dash.
      {"la ligne -- est là", {{"--", K::Key}}},
      {"les ligne suivent -- sont là", {{"--", K::Key}}},
      {"à la place de -- entre les", {{"--", K::Key}}},
      {"le module -- et la commande -- est là", {}},
      {"le module -- la commande", {}},
      {"la ligne -- est là, « -- » puis", {{"--", K::Key}}},
      {"voir format() et =EXACT(\"a\";\"b\") puis", {{"format()", K::Call}, {"=EXACT(\"a\";\"b\")", K::Call}}},
      // The quote markup of a manual page: program quotes around code go whole, typographic
      // quotes leave the phrase between them; a mark without its partner is text.
      {"le mot (C`;(C' ou (C`,(C' et `ls` puis", {{"(C`;(C'", K::Quoted}, {"(C`,(C'", K::Quoted}, {"`ls`", K::Quoted}}},
      {"le mot (L\"le mot(R\" et (C`-d(C'", {{"(L\"", K::Markup}, {"(R\"", K::Markup}, {"(C`-d(C'", K::Quoted}}},
      {"le mot (L \"le mot(R\" puis", {{"(L \"", K::Markup}, {"(R\"", K::Markup}}},
      {"le mot (C`et le mot", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(spans_of(text), expected) << text;
}

// Closing brackets and quotes after a chunk: a closer whose partner is in the chunk stays
// with it, any other is sentence punctuation and goes, however many follow one another.
TEST(CodeSpans, RunsOfClosers) {
  using K = CodeKind;
  const std::vector<std::pair<std::string_view, std::vector<std::pair<std::string, CodeKind>>>> cases = {
      {"voir dh_perl(1)))", {{"dh_perl(1)", K::Call}}},
      {"le fichier (/etc/exports)).", {{"/etc/exports", K::Path}}},
      {"voir f(x)) et [a[b]]] et {a{b}}}",
       {{"f", K::UnknownWord},
        {"x", K::UnknownWord},
        {"a", K::UnknownWord},
        {"b", K::UnknownWord},
        {"{a{b}}", K::Pattern}}},
      {"le mot \"$HOME\"\")", {{"$HOME\"\"", K::Variable}}},
      {"(voir debian/rules)))", {{"debian/rules", K::Path}}},
      {"la variable ${misc:Depends}}.", {{"${misc:Depends}", K::Variable}}},
      {"le mot ))))", {}},
      {"puis [--purge]]).", {{"puis", K::Identifier}, {"--purge", K::Option}}},
      {"le mot user_u»)”.", {{"user_u", K::Identifier}}},
      {"le fichier a[0]] et b{c}}", {{"a", K::UnknownWord}, {"b{c}", K::Pattern}}},
      {"voir « ~/.bashrc » ou (~/.profile)…", {{"~/.bashrc", K::Path}, {"~/.profile", K::Path}}},
      {"le mot name=\"valeur\"\"\".", {{"name=\"valeur\"\"\"", K::Assignment}}},
      {")))))", {}},
      {"voir (a(b)c)).. et x)y)) et (amd64))",
       {{"a", K::UnknownWord},
        {"b", K::UnknownWord},
        {"c", K::UnknownWord},
        {"x", K::UnknownWord},
        {"y", K::UnknownWord},
        {"amd64", K::Identifier}}},
      {"{post,pre}})", {{"{post,pre}", K::Pattern}}},
      {"le mot [[x]] et ((--purge))) et {{$a}}}",
       {{"x", K::UnknownWord}, {"et", K::Identifier}, {"--purge", K::Option}, {"{{$a}}", K::Pattern}}},
      {"la touche (q)) et «sources.list»).", {{"q", K::Key}, {"sources.list", K::DottedName}}},
      {"voir \"a\"b\"\"\" et ~/x\"\")", {{"a", K::UnknownWord}, {"b", K::UnknownWord}, {"~/x\"\"", K::Path}}},
      {"le mot amd64.),;:!?…»”\"", {{"amd64", K::Identifier}}},
      {"le mot (amd64\")\"]", {{"amd64", K::UnknownWord}}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(spans_of(text), expected) << text;
}

// Signs of a command line or a synopsis are code; the same signs in a sentence stay its own.
TEST(CodeSpans, CommandLineSigns) {
  using K = CodeKind;
  const std::vector<std::pair<std::string_view, std::vector<std::pair<std::string, CodeKind>>>> cases = {
      {"cp [OPTION]... -t DOSSIER SOURCE...",
       {{"cp", K::UnknownWord}, {"...", K::Pattern}, {"-t", K::Option}, {"...", K::Pattern}}},
      {"groff -Tascii fichier ...", {{"groff", K::Identifier}, {"-Tascii", K::Option}, {"...", K::Pattern}}},
      {"voir -exec ... + ou", {{"voir", K::Identifier}, {"-exec", K::Option}, {"...", K::Pattern}}},
      {"le fichier et la commande...", {}},
      {"groff -T fichier ... Le fichier et la commande ...",
       {{"groff", K::Identifier}, {"-T", K::Option}, {"...", K::Pattern}}},
      {"cat FICHIER1 - FICHIER2",
       {{"cat", K::UnknownWord}, {"FICHIER1", K::Identifier}, {"-", K::Pattern}, {"FICHIER2", K::Identifier}}},
      {"su --pty - nom_u -c",
       {{"su", K::Identifier}, {"--pty", K::Option}, {"-", K::Pattern}, {"nom_u", K::Identifier}, {"-c", K::Option}}},
      {"le fichier - la commande - Voir --pty - la touche", {{"--pty", K::Option}}},
      {"-?, --help et -! --magic",
       {{"-?", K::Option}, {"--help", K::Option}, {"-!", K::Option}, {"--magic", K::Option}}},
      {"le mot -? et", {}},
      {"-X \"lecture\", -f \"a:b c\", -d \"le fichier\"",
       {{"-X", K::Option}, {"\"lecture\"", K::Quoted}, {"-f", K::Option}, {"\"a:b c\"", K::Quoted}, {"-d", K::Option}}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(spans_of(text), expected) << text;
}

TEST(CodeSpans, MaskKeepsOffsets) {
  const std::vector<CodeSpan> spans = {{3, 6, CodeKind::Option}};
  EXPECT_EQ(mask_code("ls -la /", spans), "ls ___ /");
  EXPECT_TRUE(overlaps_code(spans, 5, 7));
  EXPECT_FALSE(overlaps_code(spans, 6, 7));
}

}  // namespace
}  // namespace elvarin::prose_code

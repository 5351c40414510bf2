// Code pieces inside French sentences, and the regional check kept off them.
#include "quebec/code_spans.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::quebec {
namespace {

std::vector<std::string> pieces(std::string_view p) {
  std::vector<std::string> out;
  for (const ByteSpan& s : code_spans(p)) out.emplace_back(p.substr(s.start, s.end - s.start));
  return out;
}

TEST(CodeSpans, PiecesOfCodeInsideSentences) {
  struct Case {
    std::string_view paragraph;
    std::vector<std::string> code;
  };
  const std::vector<Case> cases = {
      {"Lancez apt-get avec -y ou --purge.", {"-y", "--purge"}},
      {"Voyez le fichier /etc/apt/sources.list, puis ~/.bashrc.", {"/etc/apt/sources.list", "~/.bashrc"}},
      {"Écrivez (LANG=fr_CA.UTF-8) et \"$HOME\".", {"LANG=fr_CA.UTF-8", "$HOME"}},
      {"Le paquet libfoo1 pour amd64 remplace mon_outil.", {"libfoo1", "amd64", "mon_outil"}},
      {"Tapez `git push --force origin` puis validez.", {"`git push --force origin`"}},
      {"Écrivez à marie@exemple.ca ou voyez https://exemple.ca/aide.", {"marie@exemple.ca", "https://exemple.ca/aide"}},
      {"La commande \\usepackage et le motif a/b/c.", {"\\usepackage", "a/b/c"}},
      // French prose: a dash between words, « et/ou », an elision, a hyphenated word, a number.
      {"Il viendra – peut-être – et/ou l’appellera vers 8 h, c.-à-d. demain.", {}},
      {"Un backquote seul ` ne fait rien.", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(pieces(c.paragraph), c.code) << c.paragraph;
}

}  // namespace
}  // namespace elvarin::quebec

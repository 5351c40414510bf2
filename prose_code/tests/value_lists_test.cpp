// Lists of quoted acronyms that a sentence announces as values: code, left to the program's
// spelling; the same acronyms naming things still want French quotation marks.
#include "prose_code/value_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "prose_code/code_strings.h"

namespace elvarin::prose_code {
namespace {

TEST(ValueLists, SentenceAnnouncesValues) {
  const std::vector<std::pair<std::string_view, bool>> cases = {
      {"texte1 doit prendre l'une des valeurs suivantes : ", true},
      {"Les codes acceptés sont ", true},
      {"Possible values are ", true},
      {"Les licences ", false},
      {"La valeur ", false},                           // one value: the value words of the code strings read it
      {"Les valeurs changent. Les licences ", false},  // announced in the sentence before
      {"Les décodes ", false},                         // no word « codes »
      {"", false},
  };
  for (const auto& [before, expected] : cases) EXPECT_EQ(announces_values(before), expected) << before;
}

std::vector<std::string> strings_of(std::string_view text) {
  const KnownWord known = [](std::string_view) { return false; };
  std::vector<std::string> out;
  for (const CodeSpan& s : code_strings(Paragraph(text, known)))
    out.emplace_back(text.substr(s.start, s.end - s.start));
  return out;
}

TEST(ValueLists, AnnouncedAcronymsAreCode) {
  const std::string_view text = R"(texte1 prend l'une des valeurs suivantes : "ATS", "BEF", "CYP" et "SKK".)";
  EXPECT_EQ(strings_of(text), (std::vector<std::string>{R"("ATS")", R"("BEF")", R"("CYP")", R"("SKK")"}));
}

TEST(ValueLists, AcronymsThatNameThingsStayFrench) {
  const std::string_view cases[] = {
      R"(Les licences "GPL", "BSD" et "MIT" sont libres.)",
      R"(Les valeurs possibles sont "OK" et "AR".)",  // two are too few to tell
      R"(Les valeurs changent. Les licences "GPL", "BSD" et "MIT" sont libres.)",
      R"(Les valeurs suivantes : "GPL", "Libre" et "MIT".)",  // not only acronyms
  };
  for (std::string_view text : cases) EXPECT_TRUE(strings_of(text).empty()) << text;
}

// Two codes in capitals are values when the plural value word names them at once, maybe « par
// défaut » between: « les valeurs par défaut "VRAI" ou "FAUX" », known words in capitals as
// well as acronyms; a verb between, or a second list, leaves them French.
TEST(ValueLists, TwoCodesRightAfterTheirValueWord) {
  const KnownWord known = [](std::string_view w) { return w == "VRAI" || w == "FAUX" || w == "Oui" || w == "Non"; };
  const auto strings = [&](std::string_view text) {
    std::vector<std::string> out;
    for (const CodeSpan& s : code_strings(Paragraph(text, known)))
      out.emplace_back(text.substr(s.start, s.end - s.start));
    return out;
  };
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      {R"(les valeurs par défaut "VRAI" ou "FAUX" s'affichent)", {R"("VRAI")", R"("FAUX")"}},
      {R"(Elle prend les valeurs "ASC" ou "DESC".)", {R"("ASC")", R"("DESC")"}},
      {R"(les codes "OK", "KO")", {R"("OK")", R"("KO")"}},
      {R"(Les valeurs possibles sont "OK" et "AR".)", {}},
      {R"(les valeurs de "VRAI" et "FAUX")", {}},
      {R"(les valeurs "VRAI" et la licence "GPL")", {}},  // not one list
      {R"(les licences "GPL" et "BSD")", {}},
      {R"(les valeurs "Oui" ou "Non")", {}},  // labels, not in capitals
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(strings(text), expected) << text;
}

}  // namespace
}  // namespace elvarin::prose_code

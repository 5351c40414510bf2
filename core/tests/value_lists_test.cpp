// Lists of quoted acronyms that a sentence announces as values: code, left to the program's
// spelling; the same acronyms naming things still want French quotation marks.
#include "core/value_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code_strings.h"

namespace elvarin::core {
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
  for (const CodeSpan& s : code_strings(text, known)) out.emplace_back(text.substr(s.start, s.end - s.start));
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

}  // namespace
}  // namespace elvarin::core

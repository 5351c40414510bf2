// Paragraphs announced by a colon at the end of the paragraph before them: the items of a list
// and the descriptions of terms, which French writes in lower case. The capital of a
// paragraph's first word is asked only where the paragraph opens a sentence.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/list_items.h"
#include "core/tests/isolated_engine.h"

namespace elvarin::core {
namespace {

TEST(ListItems, AParagraphEndedByAColonAnnouncesWhatFollows) {
  const std::vector<std::pair<std::string_view, bool>> cases = {
      {"Vous avez plusieurs options :", true},
      {"Accepter :", true},
      {"vCard :  ", true},
      {"Procédez ainsi :\u00A0", true},
      {"Procédez ainsi :\u202F\t", true},
      {"Note : le fichier est prêt.", false},
      {"Les formats suivants sont lus.", false},
      {"", false},
      {"   ", false},
      {":", true},
  };
  for (const auto& [paragraph, announces] : cases) EXPECT_EQ(announces_items(paragraph), announces) << paragraph;
}

class ListItemFindings : public testing::IsolatedEngineTest {};

TEST_F(ListItemFindings, CapitalAskedOnlyWhereTheParagraphOpensASentence) {
  const std::vector<std::pair<std::string_view, std::vector<std::string>>> cases = {
      // The description under its term, the term ending with a colon.
      {"Lorsque vous recevez une invitation, vous avez plusieurs options :\nAccepter :\nindique que vous allez "
       "participer. Le rendez-vous est ajouté à votre agenda.",
       {}},
      {"vCard :\nun format de carnet d’adresses. Il est lu par de nombreux logiciels.", {}},
      // A list item after the colon that announces the list, a blank line between.
      {"Voici ce qu’il faut faire :\n\nouvrez le menu Fichier. Choisissez ensuite Enregistrer.", {}},
      // Must stay flagged: the paragraph before ends a sentence, holds its colon inside, or
      // there is none.
      {"Le fichier est prêt.\nil contient trois lignes. Les autres suivent.", {"majuscule_début_paragraphe « il »"}},
      {"Note : le fichier est prêt.\nil contient trois lignes. Les autres suivent.",
       {"majuscule_début_paragraphe « il »"}},
      {"il pleut. Il vente aussi.", {"majuscule_début_paragraphe « il »"}},
      // The item's own sentences keep their capitals.
      {"Accepter :\nindique que vous venez. le rendez-vous est ajouté.", {"majuscule_après_point « le »"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(testing::rule_findings(engine(), text), expected) << text;
}

}  // namespace
}  // namespace elvarin::core

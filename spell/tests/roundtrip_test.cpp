// Every word walked back out of each image, with its morphologies, is exactly what the
// lexicon lines of that variant say: nothing lost, nothing added, same order.
#include <gtest/gtest.h>

#include "spell/spellchecker.h"
#include "spell/tests/dictionary_fixture.h"

namespace elvarin::spell {
namespace {

constexpr SpellingVariant kVariants[] = {SpellingVariant::All, SpellingVariant::Classic, SpellingVariant::Reform1990};

void expect_same(const std::map<std::string, std::vector<std::string>>& got,
                 const std::map<std::string, std::vector<std::string>>& want) {
  ASSERT_EQ(got.size(), want.size());
  std::size_t shown = 0;
  for (const auto& [form, morphs] : want) {
    const auto it = got.find(form);
    if (it == got.end() || it->second != morphs) {
      ADD_FAILURE() << "form " << form;
      if (++shown == 10) return;
    }
  }
}

TEST(RoundTrip, DevelopmentLexicon) {
  for (SpellingVariant v : kVariants) {
    SCOPED_TRACE(static_cast<int>(v));
    expect_same(testing::all_words(*testing::dev_graph(v)), testing::expected_morphs(ELVARIN_TEST_LEXICON, v));
  }
}

TEST(RoundTrip, EmbeddedImagesMatchTheirSource) {
  for (SpellingVariant v : kVariants) {
    SCOPED_TRACE(static_cast<int>(v));
    auto g = Ibdawg::from_eldawg(spellchecker::embedded_image(v));
    ASSERT_TRUE(g) << g.error().debug();
    expect_same(testing::all_words(**g), testing::expected_morphs(ELVARIN_LEXICON_SOURCE, v));
  }
}

}  // namespace
}  // namespace elvarin::spell

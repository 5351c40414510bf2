// Walks, validity, morphologies and case variants on the development lexicon's graph.
#include <gtest/gtest.h>

#include "spell/ibdawg.h"
#include "spell/tests/dictionary_fixture.h"

namespace elvarin::spell {
namespace {

// The reference outlives the temporary pointer because dev_graph keeps its graphs in a static
// list.
const Ibdawg& all() { return *testing::dev_graph(SpellingVariant::All); }

// Capitals may stand for small letters but not the reverse: MAISON is valid through "maison",
// while "paris" is not valid through "Paris". The empty word and words starting with a digit are
// valid. A character outside the alphabet or ill-formed UTF-8 makes a word invalid.
TEST(IbdawgLookup, IsValid) {
  const struct {
    std::string_view word;
    bool valid;
  } cases[] = {
      {"", true},         {"3e", true},        {"1er", true},       {"42", true},
      {"maison", true},   {"Maison", true},    {"MAISON", true},    {"maisons", true},
      {"maisonx", false}, {"mais", true},      {"ma", true},        {"m", false},
      {"PARIS", true},    {"Paris", true},     {"paris", false},    {"IBM", true},
      {"Ibm", false},     {"ibm", false},      {"À", true},         {"É", false},
      {"État", true},     {"ÉTAT", true},      {"état", false},     {"Été", true},
      {"MacOS", true},    {"McDonald", false}, {"㎏", true},        {"㎏s", false},
      {"maisonЖ", false}, {"Жmaison", false},  {"chantâmes", true}, {"aigüe", true},
      {"l’", true},       {"l'", false},       {"\xC3", false},     {"ma\xFFison", false},
  };
  for (const auto& c : cases) EXPECT_EQ(all().is_valid(c.word), c.valid) << c.word;
}

// Tokens are treated more freely than words: the straight apostrophe of "l'" passes here but not
// in is_valid. The byte strings are "fin" written with the fi ligature and "été" with a combining
// accent. Hyphens can be accepted without the whole being in the lexicon, yet "a-b-c-d-e" is
// refused.
TEST(IbdawgLookup, IsValidToken) {
  const struct {
    std::string_view token;
    bool valid;
  } cases[] = {
      {"porte-monnaie", true},
      {"truc-bidule", true},
      {"truc-machin", false},
      {"a-b-c-d-e-f", true},
      {"a-b-c-d-e", false},
      {"-maison-", true},
      {"l'", true},
      {"qu'", true},
      {"etc.", true},
      {"développeur·se", true},
      {"\xEF\xAC\x81n", true},
      {"e\xCC\x81t\xC3\xA9", true},
      {"maisonx", false},
      {"Arcs-en-ciel", true},
      {"ſ", true},
      {"\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(all().is_valid_token(c.token), c.valid) << c.token;
}

TEST(IbdawgLookup, WalkAndStrictMorphologies) {
  const WalkResult prefix = all().walk("chan");
  EXPECT_TRUE(prefix.found);
  // A prefix can be walked without being a word: whether it is one depends on the final flag of
  // the node reached.
  EXPECT_FALSE(all().is_final(prefix.address));
  EXPECT_TRUE(all().morph_strict("chan").empty());
  EXPECT_FALSE(all().walk("chanX").found);
  // The empty walk stays at the root, which has address 0.
  EXPECT_EQ(all().walk("").address, 0u);
  // The strict form tries no other case, so the capital is enough to find nothing.
  EXPECT_TRUE(all().morph_strict("Avions").empty());
  EXPECT_EQ(all().morph_strict("chantâmes"), MorphList{">chanter/:V1_it_q_zz:Is:1p/*"});
  // The lemma is rebuilt from the form by its stemming code, which may replace the whole form:
  // "suis" gives "être".
  EXPECT_EQ(all().morph_strict("suis"), MorphList{">être/:V0ei_____a:Ip:1s/*"});
  EXPECT_EQ(all().morph_strict("yeux"), MorphList{">œil/:N:m:p/*"});
  EXPECT_EQ(all().morph_strict("㎏"), MorphList{">kg/:N:m:i;S/*"});
}

TEST(IbdawgLookup, MorphologiesInGraphOrderThenCaseVariants) {
  const MorphList avions{">avion/:N:m:p/*", ">avoir/:V0ait____a:Iq:1p/*"};
  const MorphList ete{">été/:N:m:s/*", ">être/:V0ei_____a:Q:e:i/*"};
  // These readings are stored under the capitalised form, so "QUÉBEC" reaches them only through
  // its third variant.
  const MorphList quebec{">Québec/:MP:m:i#C/*", ">Québec/:MP:m:i#P/*"};
  const struct {
    std::string_view word;
    MorphList morphs;
  } cases[] = {
      {"avions", avions},
      {"Avions", avions},                    // "Avions" has none, then "avions"
      {"ÉTÉ", ete},                          // "ÉTÉ", "été", "Été"
      {"QUÉBEC", quebec},                    // "QUÉBEC", "québec", then "Québec"
      {"E\xCC\x81TAT", {">État/:N:m:s/*"}},  // normalised first
      {"porte-monnaie", {">porte-monnaie/:N:m:i/M"}},
      {"Paris", {">Paris/:MP:e:i#C/*"}},
      {"", {}},
      {"maisonx", {}},
  };
  // The lists are compared in order, so both the graph order of the readings and the order of the
  // variants are pinned.
  for (const auto& c : cases) EXPECT_EQ(all().get_morph(c.word), c.morphs) << c.word;
}

TEST(IbdawgLookup, VariantsKeepTheirOwnSpellings) {
  const struct {
    std::string_view word;
    bool all, classic, reform;
  } cases[] = {
      {"événement", true, true, false}, {"évènement", true, false, true}, {"connaître", true, true, false},
      {"connaitre", true, false, true}, {"céderai", true, true, false},   {"cèderai", true, false, true},
      {"aiguë", true, true, false},     {"aigüe", true, false, true},     {"maison", true, true, true},
  };
  // The full graph is a union: it knows both "connaître" and "connaitre", while each of the other
  // two graphs knows one of them.
  for (const auto& c : cases) {
    EXPECT_EQ(testing::dev_graph(SpellingVariant::All)->lookup(c.word), c.all) << c.word;
    EXPECT_EQ(testing::dev_graph(SpellingVariant::Classic)->lookup(c.word), c.classic) << c.word;
    EXPECT_EQ(testing::dev_graph(SpellingVariant::Reform1990)->lookup(c.word), c.reform) << c.word;
  }
  // "aigu" is spelt alike in both: one reading of each spelling in All.
  EXPECT_EQ(all().morph_strict("aigu"), (MorphList{">aigu/:A:m:s/C", ">aigu/:A:m:s/R"}));
}

TEST(IbdawgLookup, HeaderOfTheImages) {
  const struct {
    SpellingVariant v;
    std::string_view name, description;
  } cases[] = {{SpellingVariant::All, "fr-allvars", "Français (Toutes variantes)"},
               {SpellingVariant::Classic, "fr-classic", "Français (Classique)"},
               {SpellingVariant::Reform1990, "fr-reform", "Français (Réforme 1990)"}};
  for (const auto& c : cases) {
    const auto g = testing::dev_graph(c.v);
    const DicInfo& i = g->info();
    EXPECT_EQ(i.s_dic_name, c.name);
    EXPECT_EQ(i.s_description, c.description);
    EXPECT_EQ(i.s_file_name, "tools/dawg/testdata/lexique-dev.tsv");
    EXPECT_EQ(i.c_stemming, "S");
    EXPECT_EQ(g->stemming(), StemmingMode::Suffix);
    EXPECT_TRUE(g->is_french());
    EXPECT_EQ(i.n_bytes_arc, 3u);
    EXPECT_EQ(i.n_bytes_node_address, 3u);
    // Each arc takes two items, a value and a target, and the closing pair adds two. In the tiny
    // graph three arcs make 2 * 3 + 2 = 8 items.
    EXPECT_EQ(g->items().size(), 2 * i.n_arc + 2);
    EXPECT_EQ(i.n_arc_val, g->arc_value_count());
    // The arc values are laid out as the empty element, the characters, the stemming codes and
    // then the tags. The tiny graph has one of each, hence four.
    EXPECT_EQ(i.n_arc_val, 1 + i.n_char + i.n_aff + i.n_tag);
    EXPECT_EQ(g->arc_value(0), "");
    // The index just past the characters and the stemming codes is the first tag, and a tag starts
    // with a colon.
    EXPECT_TRUE(g->arc_value(static_cast<std::uint32_t>(i.n_char + i.n_aff + 1)).starts_with(":"));
    EXPECT_TRUE(g->has_two_gram(U'm', U'a'));
    EXPECT_FALSE(g->has_two_gram(U'q', U'z'));
  }
}

}  // namespace
}  // namespace elvarin::spell

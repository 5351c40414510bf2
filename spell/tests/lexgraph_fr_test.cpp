/*
 * Pins down the French helpers that work on the text of words and morphologies: cutting elided
 * prefixes and clitic suffixes, filtering suggestions, looking up built-in corrections, and
 * turning tags into readable labels. The tests are mostly tables of inputs and exact outputs,
 * compared byte for byte, so spaces, commas and typographic apostrophes in the expected strings
 * matter. The suggestion filter takes its dictionary as a callback, which a recording fake
 * supplies here, so no real graph is loaded. The last test runs the splitting and labelling from
 * several threads at once.
 */
#include "spell/lexgraph_fr.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/regex.h"

namespace elvarin::spell::lexgraph_fr {
namespace {

// A straight apostrophe or a backquote comes back as the typographic one, so "L'arbre" gives the
// prefix "L’" and the parts need not join up into the input. A prefix with nothing after it stays
// whole as the stem, a final full stop is dropped, and hyphens that lead to no clitic, as in
// "arc-en-ciel", cut nothing.
TEST(LexgraphFr, SplitsElidedPrefixStemAndSuffix) {
  struct Case {
    std::string_view word, prefix, stem, suffix;
  } cases[] = {
      {"", "", "", ""},
      {"l’homme", "l’", "homme", ""},
      {"L'arbre", "L’", "arbre", ""},
      {"donne-le", "", "donne", "-le"},
      {"qu’aime-t-il", "qu’", "aime", "-t-il"},
      {"arc-en-ciel", "", "arc-en-ciel", ""},
      {"l’", "", "l’", ""},
      {"l’homme.", "l’", "homme", ""},
      {"Lorsqu'il", "Lorsqu’", "il", ""},
      {"va-t-elle", "", "va", "-t-elle"},
      {"donne-les-moi", "", "donne", "-les-moi"},
      {"DONNE-LES-MOI", "", "DONNE", "-LES-MOI"},
      {"va-t’en", "", "va", "-t’en"},
      {"d`abord", "d’", "abord", ""},
  };
  for (const auto& c : cases) {
    const Split s = split(c.word);
    EXPECT_EQ(s.prefix, c.prefix) << c.word;
    EXPECT_EQ(s.stem, c.stem) << c.word;
    EXPECT_EQ(s.suffix, c.suffix) << c.word;
  }
}

// A stand-in for the spell checker: fixed morphologies per word, the pattern searched in
// each; every question is recorded.
struct FakeChecker {
  std::map<std::string, std::vector<std::string>, std::less<>> morphs;
  // Mutable because test() is const, yet its callback adds to this list through the captured
  // pointer.
  mutable std::vector<std::string> asked;

  // The callback keeps a pointer to this checker, so the checker must outlive it. The question is
  // recorded before the lookup, which is why an unknown word such as "xyz" still counts as asked.
  // An unknown word or a pattern that does not compile answers false.
  MorphTest test() const {
    return [this](std::string_view word, std::string_view pattern) {
      asked.push_back(std::string(word) + " " + std::string(pattern));
      auto re = regex::Regex::compile(pattern);
      auto it = morphs.find(word);
      if (!re || it == morphs.end()) return false;
      for (const auto& m : it->second) {
        if (re->search(m)) return true;
      }
      return false;
    };
  }
};

TEST(LexgraphFr, IsValidSugg) {
  FakeChecker checker;
  checker.morphs = {
      {"avoir", {">avoir/:V0ait____a:Y/*"}},
      {"avion", {">avion/:N:m:s/*"}},
      {"aime", {">aimer/:V1_i_q_zz:Ip:1s/*", ">aimer/:V1_i_q_zz:Ip:3s/*"}},
      {"est", {">être/:V0e:Ip:3s/*", ">est/:N:m:i/*"}},
      {"ami", {">ami/:N:m:s/*"}},
  };
  struct Case {
    std::string_view sugg;
    bool valid;
    // Whether the filter consulted the dictionary at all. A final "è" is refused and "l’ami"
    // accepted without a question, while "d’avoir" depends on the morphology of "avoir".
    bool asks;
  } cases[] = {
      {"aimè", false, false},  {"AIMÈ", false, false},  {"è", false, false},     {"l’ami", true, false},
      {"qu’il", true, false},  {"’", true, false},      {"d'ami", true, false},  {"d’avoir", true, true},
      {"D’avion", true, true}, {"d’aime", false, true}, {"n’aime", true, true},  {"S’ami", false, true},
      {"j’aime", true, true},  {"j’ami", false, true},  {"c’est", true, true},   {"C’ami", false, true},
      {"d’xyz", false, true},  {"é’ami", true, false},  {"d’\xE2", false, true}, {"\xC3", true, false},
  };
  for (const auto& c : cases) {
    // Emptied for each case, or the questions of an earlier word would make this one look as if it
    // had asked.
    checker.asked.clear();
    EXPECT_EQ(is_valid_sugg(c.sugg, checker.test()), c.valid) << c.sugg;
    EXPECT_EQ(!checker.asked.empty(), c.asks) << c.sugg;
  }
  checker.asked.clear();
  is_valid_sugg("j’aime", checker.test());
  // One question is put, about the word without its prefix. For "aime" the pattern matches ":1s"
  // in the first morphology; "ami" has neither an infinitive nor a person tag, so "j’ami" is
  // refused.
  EXPECT_EQ(checker.asked, std::vector<std::string>{"aime :(?:Y|[123][sp])"});
}

// Keys are case-sensitive, and "|" separates alternatives. In a Roman ordinal the "i" before "ème"
// can belong to the number or to the ending: "VIÈME" reads as V + IÈME or VI + ÈME, hence
// "Vᵉ|VIᵉ". The table size is pinned too, so adding or removing an entry means updating the count.
TEST(LexgraphFr, DefaultSuggestions) {
  EXPECT_EQ(d_sugg().size(), 224u);
  struct Case {
    std::string_view word;
    std::optional<std::string_view> want;
  } cases[] = {
      {"pb", "ppb|problème"},
      {"Pb", std::nullopt},
      {"qqn", "quelqu’un"},
      {"y’a", "y a"},
      {"Etes-vous", "Êtes-vous"},
      {"iiième", "IIᵉ|IIIᵉ"},
      {"VIÈME", "Vᵉ|VIᵉ"},
      {"xviiième", "XVIIᵉ|XVIIIᵉ"},
      {"IIIième", "IIIᵉ"},
      {"Iier", "Iᵉʳ"},
      {"IÈRE", "Iʳᵉ"},
      {"ière", "Iʳᵉ"},
      {"xxiiième", "XXIIᵉ"},
      {"XXIIIÈME", "XXIIᵉ|XXIIIᵉ"},
      {"XIVème", "XIVᵉ"},
      {"xivième", "XIVᵉ"},
      {"XIVIÈME", "XIVᵉ"},
      {"XXXème", "XXXᵉ"},
      {"XXXIème", std::nullopt},
      {"Ième", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(get_default_sugg(c.word), c.want) << c.word;
}

TEST(LexgraphFr, TagLabels) {
  EXPECT_EQ(d_tags().size(), 109u);
  EXPECT_EQ(get_tag_labels(":V1_"), " verbe (1ᵉʳ gr.),");
  EXPECT_EQ(get_tag_labels(":1ś"), " présent interr. 1ʳᵉ p. sg.,");
  EXPECT_EQ(get_tag_labels(":HEL"), " lettre ‹l› euphonique");
  EXPECT_EQ(get_tag_labels("/*"), "");
  EXPECT_EQ(get_tag_labels(":Zz"), std::nullopt);
  EXPECT_EQ(get_tag_labels(":n"), std::nullopt);
}

// Labels are joined in tag order and a comma left at the end is dropped. A verb normally ends with
// its lemma in brackets; with ":Q" the verb label moves into those brackets, and its own leading
// space gives the two spaces in "[aimer :  verbe". An unknown tag is shown as "[:Zz]?" beside the
// known ones, but a morphology with no tags to read is echoed whole.
TEST(LexgraphFr, ReadableMorph) {
  struct Case {
    std::string_view morph, want;
  } cases[] = {
      {"", "mot inconnu"},
      {">avoir/:V0ait____a:Ip:2s/*", " verbe, présent, 2ᵉ p. sg., [avoir]"},
      {">aimer/:V1_i_q_zz:Q:A:m:s/*", " participe passé, adjectif, masculin singulier [aimer :  verbe (1ᵉʳ gr.)]"},
      {">aimer/:V1_i_q_zz:Y/*", " verbe (1ᵉʳ gr.), infinitif, [aimer]"},
      {">maison/:N:f:s/*", " nom, féminin singulier"},
      {">chose/:N:e:i/C", " nom, épicène invariable <classique>"},
      {">le/:G:Oo:O3:m:s/*", "[mot grammatical] pronom personnel objet, 3ᵉ pers., masculin singulier"},
      {">foo/:Zz:N/*", " [:Zz]? nom"},
      {">foo/:Zz:Zy/*", " [:Zz]? [:Zy]?"},
      {"xyz", " [xyz]: étiquettes inconnues"},
      {">x/:H/*", " [>x/:H/*]: étiquettes inconnues"},
      {">Paris/:MP:e:i#C/*", " nom propre, épicène invariable : cité"},
      {">finir/:V2_i_n_____:Q:m:p/*", " participe passé, masculin pluriel [finir :  verbe (2ᵉ gr.)]"},
      {">faire/:V3_:P/*", " verbe (3ᵉ gr.), participe présent, [faire]"},
      {">x/:N\xFF", " [:N\uFFFD]?"},  // ill-formed bytes are repaired, never read past
  };
  for (const auto& c : cases) EXPECT_EQ(readable_morph(c.morph), c.want) << c.morph;
}

TEST(LexgraphFr, SharedAcrossThreads) {
  // Sized before the threads start, because each thread holds a reference to its own element and
  // growth would invalidate it.
  std::vector<std::string> results(8);
  {
    // The inner block ends the life of the jthreads, whose destructors join, so the results are
    // complete before they are read below.
    std::vector<std::jthread> threads;
    for (auto& r : results) {
      threads.emplace_back([&r] {
        for (int i = 0; i < 50; ++i) r = readable_morph(">aimer/:V1_i_q_zz:Q:A:m:s/*") + split("qu’aime-t-il").suffix;
      });
    }
  }
  for (const auto& r : results)
    EXPECT_EQ(r, " participe passé, adjectif, masculin singulier [aimer :  verbe (1ᵉʳ gr.)]-t-il");
}

}  // namespace
}  // namespace elvarin::spell::lexgraph_fr

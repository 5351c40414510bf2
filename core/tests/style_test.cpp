/*
 * Exercises three kinds of style note: a sentence over the word threshold, a word repeated within
 * a window, and an intensifier used too often in one paragraph. Most tests go through notes(),
 * which tokenises the paragraph, looks the tokens up in a small fixed lexicon and analyses the
 * resulting words; one calls add_style_findings() to see the notes as diagnostics. Expected values
 * are rule ids, exact French messages and byte offsets into the paragraph, so rewording a message
 * breaks them too.
 */
#include "core/style.h"

#include <gtest/gtest.h>

#include <string>

#include "core/tests/fake_lexicon.h"

namespace elvarin::core::style {
namespace {

using testing::FakeLexicon;
using testing::tokens_of;

// Built once and shared by the tests. A word without an entry, such as « puis » or a filler, is
// unknown, so adding one here can change which repetitions are noted.
const FakeLexicon& lexicon() {
  static const FakeLexicon lex{
      {"La", {">la/:G:Dd:f:s/*"}},
      {"la", {">la/:G:Dd:f:s/*"}},
      {"maison", {">maison/:N:f:s/*"}},
      {"est", {">être/:V0e______a:Ip:3s/*"}},
      {"grande", {">grand/:A:f:s/*"}},
      {"et", {">et/:G:Cc/*"}},
      {"belle", {">beau/:A:f:s/*"}},
      {"mange", {">manger/:V1_it____a:Ip:1s/*"}},
      {"mangeons", {">manger/:V1_it____a:Ip:1p/*"}},
      {"Paris", {">Paris/:MP:m:i/*"}},
      {"vraiment", {">vraiment/:W/*"}},
      {"Vraiment", {">vraiment/:W/*"}},
      {"mot", {">mot/:N:m:s/*"}},
      {"même", {">même/:W/*"}},
      {"ici", {">ici/:W/*"}},
      {"trois", {">trois/:B:e:p/*"}},
  };
  return lex;
}

std::vector<StyleNote> notes(std::string_view paragraph, std::size_t threshold = 40) {
  const auto words = style_words(tokens_of(paragraph), lexicon().lookup());
  return analyze(paragraph, words, {.long_sentence_threshold = threshold, .repetition_window = 12});
}

std::vector<std::string_view> rules(const std::vector<StyleNote>& v) {
  std::vector<std::string_view> out;
  for (const auto& n : v) out.push_back(n.rule_id);
  return out;
}

// A sentence of n words "mot" (too short a key to count as a repetition).
std::string words_sentence(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += i ? " mot" : "mot";
  return s + ".";
}

// n distinct words that the lexicon does not know, each with a leading space.
std::string filler(int n) {
  std::string s;
  // The first letter turns fastest: i = 0 gives « xaa », 25 « xza », 26 « xab ». Past n = 676 the
  // second letter would leave the alphabet.
  for (int i = 0; i < n; ++i)
    s += std::string(" x") + static_cast<char>('a' + i % 26) + static_cast<char>('a' + i / 26);
  return s;
}

TEST(StyleLongSentence, FortyOneWordsButNotForty) {
  EXPECT_TRUE(notes(words_sentence(40)).empty());
  const std::string p = words_sentence(41);
  const auto v = notes(p);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].rule_id, "style_phrase_longue");
  EXPECT_EQ(v[0].message, "Phrase longue (41 mots).");
  EXPECT_EQ(v[0].explanation,
            "Cette phrase compte 41 mots (seuil réglable : 40). Une phrase plus courte est souvent plus facile à "
            "lire ; envisagez de la scinder.");
  // The note marks six words, not the whole sentence.
  EXPECT_EQ(p.substr(v[0].start, v[0].end - v[0].start), "mot mot mot mot mot mot");
}

TEST(StyleLongSentence, PhaseRaisesTheThresholdToFive) {
  for (const std::size_t asked : {0u, 3u, 5u}) {
    const std::string five = words_sentence(5), six = words_sentence(6);
    std::vector<Diagnostic> out;
    add_style_findings(five, tokens_of(five), lexicon().lookup(), asked, out);
    EXPECT_TRUE(out.empty()) << asked;
    add_style_findings(six, tokens_of(six), lexicon().lookup(), asked, out);
    ASSERT_EQ(out.size(), 1u) << asked;
    EXPECT_EQ(out[0].category, Category::Style);
    EXPECT_EQ(out[0].severity, Severity::Suggestion);
    // The explanation quotes the raised threshold, not the 0 or 3 asked for.
    EXPECT_NE(out[0].explanation->find("seuil réglable : 5)"), std::string::npos);
  }
}

TEST(StyleRepetition, SecondMaison) {
  const std::string_view p = "La maison est grande et la maison est belle.";
  const auto v = notes(p);
  ASSERT_EQ(rules(v), std::vector<std::string_view>{"style_repetition"});
  // Counting from La = 0, maison stands at 1 and 6, hence 5. « la » and « est » also come back
  // within the window, without a note.
  EXPECT_EQ(v[0].message, "Répétition rapprochée : « maison » (déjà employé 5 mots plus tôt).");
  EXPECT_EQ(v[0].explanation,
            "Le mot « maison » reprend « maison » employé peu avant. Si la répétition n’est pas voulue, un "
            "synonyme ou une reformulation peut alléger le texte.");
  EXPECT_EQ(p.substr(v[0].start, v[0].end - v[0].start), "maison");
}

TEST(StyleRepetition, LemmaWindowAndSkippedWords) {
  // Unknown words are skipped but still take an index.
  auto with_gap = [](int gap) { return "maison" + filler(gap - 1) + " maison"; };
  // A gap of 12 puts 11 fillers between the two words, at indexes 0 and 12: the window includes
  // its far end.
  EXPECT_EQ(notes(with_gap(12)).size(), 1u);
  EXPECT_TRUE(notes(with_gap(13)).empty());
  // The match is on the lemma manger, while the explanation quotes the two forms as written.
  const auto forms = notes("mange puis mangeons");
  ASSERT_EQ(forms.size(), 1u);
  EXPECT_TRUE(forms[0].explanation.starts_with("Le mot « mangeons » reprend « mange » employé"))
      << forms[0].explanation;
  // Each pair is two words apart, so distance cannot be what spares it.
  for (std::string_view p : {"ici et ici", "même et même", "Il voit Paris et Paris", "trois et trois", "zorg et zorg"})
    EXPECT_TRUE(notes(p).empty()) << p;
  // A capitalised first word of the paragraph takes part.
  EXPECT_EQ(notes("Vraiment ou vraiment").size(), 1u);
}

// Words are counted as written: « du » and « au » are one word each, as « des » and « aux »
// are, whatever the case; « de la » is two.
TEST(StyleCount, ContractedArticlesCountAsOneWord) {
  // Inserting at byte 4 puts the article after the first « mot ». 39 words plus « du » make 40,
  // within the threshold; 40 plus « du » make 41. « de la » adds two, so 38 gives 40. In the
  // repetition cases, 11 fillers and « du » put the second maison at index 13, outside the window,
  // and 10 put it at 12; « dur » shows an ordinary word taking the same single place.
  struct Case {
    std::string paragraph;
    std::vector<std::string> messages;
  } cases[] = {
      {words_sentence(39).insert(4, "du "), {}},
      {words_sentence(40).insert(4, "du "), {"Phrase longue (41 mots)."}},
      {words_sentence(39).insert(4, "Au "), {}},
      {words_sentence(40).insert(4, "Au "), {"Phrase longue (41 mots)."}},
      {words_sentence(38).insert(4, "de la "), {}},
      {words_sentence(39).insert(4, "de la "), {"Phrase longue (41 mots)."}},
      {words_sentence(39).insert(4, "des "), {}},
      {"maison" + filler(11) + " du maison", {}},
      {"maison" + filler(10) + " du maison", {"Répétition rapprochée : « maison » (déjà employé 12 mots plus tôt)."}},
      {"maison" + filler(10) + " de la maison", {}},
      {"maison" + filler(9) + " de la maison", {"Répétition rapprochée : « maison » (déjà employé 12 mots plus tôt)."}},
      {"maison" + filler(10) + " dur maison", {"Répétition rapprochée : « maison » (déjà employé 12 mots plus tôt)."}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> got;
    for (const auto& n : notes(c.paragraph)) got.push_back(n.message);
    EXPECT_EQ(got, c.messages) << c.paragraph;
  }
}

// The occurrences start at bytes 0, 9, 18 and 27. The one at 9 repeats the first; the one at 18 is
// passed over because its predecessor is already noted; the one at 27 follows an unnoted one, so
// it is noted again.
TEST(StyleRepetition, ChainNotesEveryOtherOccurrence) {
  const std::string_view p = "maison a maison b maison c maison";
  const auto v = notes(p);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].start, 9u);
  EXPECT_EQ(v[1].start, 27u);
}

TEST(StyleOverused, VraimentThreeTimes) {
  const std::string sep = filler(13) + " ";  // beyond the repetition window
  EXPECT_TRUE(notes("vraiment" + sep + "vraiment").empty());
  const std::string three = "Vraiment" + sep + "vraiment" + sep + "vraiment";
  const auto v = notes(three);
  ASSERT_EQ(rules(v), std::vector<std::string_view>{"style_mot_surutilise"});
  EXPECT_EQ(v[0].message, "« vraiment » est employé 3 fois dans ce paragraphe.");
  EXPECT_EQ(v[0].explanation,
            "Adverbe d’intensité souvent superflu. Variez ou supprimez certaines occurrences si elles n’apportent "
            "rien.");
  // The note falls on the last of the three; 8 is the length of « vraiment ».
  EXPECT_EQ(v[0].start, three.size() - 8);
  const std::string five = three + sep + "vraiment" + sep + "Vraiment";
  const auto w = notes(five, 100);  // 57 words: no long-sentence note here
  // Five uses give three notes, not five, and each quotes the paragraph's total rather than its
  // own rank.
  ASSERT_EQ(w.size(), 3u);
  for (const auto& n : w) EXPECT_NE(n.message.find("employé 5 fois"), std::string::npos);
  EXPECT_EQ(w[2].message, "« Vraiment » est employé 5 fois dans ce paragraphe.");
}

TEST(StyleOverused, CloseOccurrencesMixBothNotes) {
  const auto v = notes("vraiment et vraiment et vraiment");
  // The second is a repetition; the third only over-used, its predecessor having been noted.
  EXPECT_EQ(rules(v), (std::vector<std::string_view>{"style_repetition", "style_mot_surutilise"}));
  EXPECT_EQ(v[0].start, 12u);
  EXPECT_EQ(v[1].start, 24u);
}

}  // namespace
}  // namespace elvarin::core::style

// The spelling findings on the real word graphs and regional lexicon, with a table of
// suggestions standing for the suggester and a small lexical database.
#include "core/spelling.h"

#include <gtest/gtest.h>

#include <map>

#include "core/elision.h"
#include "core/tests/engine_database.h"
#include "core/word_edits.h"
#include "prose_code/code_spans.h"

namespace elvarin::core {
namespace {

using testing::TempDir;

std::shared_ptr<spell::SpellChecker> checker_of(spell::SpellingVariant v) {
  return spell::SpellChecker::with_dictionaries("fr", spell::spellchecker::embedded_dictionary(v));
}

const spell::SpellChecker& all_spellings() {
  static const auto c = checker_of(spell::SpellingVariant::All);
  return *c;
}

// Suggestions by word, at most `limit` of them unless the checker has built-in suggestions
// for the word (those are never cut).
Suggester table_suggester(std::map<std::string, std::vector<std::string>, std::less<>> table) {
  return [table = std::move(table)](std::string_view word, std::size_t limit) {
    const auto it = table.find(word);
    if (it == table.end()) return std::vector<std::string>{};
    std::vector<std::string> out = it->second;
    if (out.size() > limit && !all_spellings().built_in_suggestions(word)) out.resize(limit);
    return out;
  };
}

class SpellingTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = std::make_unique<TempDir>();
    auto db = dictionary::Dictionary::open(testing::write_engine_database(*dir_));
    ASSERT_TRUE(db) << db.error().message();
    db_ = std::make_unique<dictionary::Dictionary>(std::move(*db));
  }
  static void TearDownTestSuite() {
    db_.reset();
    dir_.reset();
  }

  // The findings of a paragraph with the database (or without) and these suggestions.
  std::vector<Diagnostic> check(std::string_view paragraph, bool with_database = true,
                                SpellingVariant variant = SpellingVariant::All,
                                const spell::SpellChecker* checker = nullptr) const {
    const Attestation attestation(with_database ? db_.get() : nullptr, all_spellings());
    const SpellingContext context{checker ? *checker : all_spellings(), variant, quebec::QuebecLexicon::embedded(),
                                  attestation, suggest_};
    const auto tokens = all_spellings().get_tokenizer().gen_tokens(paragraph, false);
    std::vector<Diagnostic> out;
    add_spelling_findings(paragraph, tokens, context, out);
    return out;
  }

  Suggester suggest_ = table_suggester({
      {"eleve", {"élevé", "élève", "elfe"}},
      {"tad", {"tard", "Tard", "stad", "taud", "ta-d", "tads", "tqxd"}},
      {"lami", {"lama", "Lima", "l’ami"}},
      {"zorglub", {"Zorglub", "zorglub"}},
      {"Zorglub", {"Zorglub", "zorglub"}},
      {"amiz", {"amis", "Amis", "ami"}},
      {"Xorg", {"Kong", "For", "Fort"}},
      {"Tad", {"Tard", "Taud"}},
      {"Lse", {"Use", "Les"}},
      {"LilyPond", {"Millions", "LilyPonds", "Million"}},
      {"Debian", {"Débina", "Devin", "Dublin"}},
      // The built-in suggestions of the checker (lexgraph_fr), far from the words they fix.
      {"Ss", {"Se", "Sa", "Si", "SS", "Sans", "Sous"}},
      {"XIVème", {"XIVᵉ"}},
      {"VIÈME", {"Vᵉ", "VIᵉ"}},
      {"Bcp", {"Beaucoup"}},
  });

 private:
  static inline std::unique_ptr<TempDir> dir_;
  static inline std::unique_ptr<dictionary::Dictionary> db_;
};

std::vector<std::string> rules_of(const std::vector<Diagnostic>& findings) {
  std::vector<std::string> out;
  for (const auto& d : findings) out.push_back(d.rule_id + ":" + d.text);
  return out;
}

TEST_F(SpellingTest, KnownPersonalAndRegionalWordsAreNoFindings) {
  // « astheure », « kot » and « pitchoun » are regional words the word graph lacks.
  EXPECT_TRUE(check("Le chien mange. Astheure, le kot est pitchoun.").empty());
  auto with_word = checker_of(spell::SpellingVariant::All);
  EXPECT_EQ(rules_of(check("zorglub", true, SpellingVariant::All, with_word.get())),
            (std::vector<std::string>{"spell:zorglub"}));
  with_word->set_user_words({"zorglub"});
  EXPECT_TRUE(check("zorglub Zorglub", true, SpellingVariant::All, with_word.get()).empty());
}

TEST_F(SpellingTest, WordsWithDigitsOtherScriptsAndCodeAreNoFindings) {
  EXPECT_TRUE(check("Les paquets amd64 et libfoo1 viennent de Москва et de 東京.").empty());
  // Inside an option the word is code; a lower-case unknown word is still a spelling error.
  const std::string_view paragraph = "Lancez -dmusic-font-encodings puis zorglub.";
  const Attestation attestation(nullptr, all_spellings());
  const SpellingContext context{all_spellings(), SpellingVariant::All, quebec::QuebecLexicon::embedded(), attestation,
                                suggest_};
  const auto tokens = all_spellings().get_tokenizer().gen_tokens(paragraph, false);
  const auto code = prose_code::find_code_spans(paragraph, tokens,
                                                [](std::string_view w) { return all_spellings().is_valid_token(w); });
  std::vector<Diagnostic> out;
  add_spelling_findings(paragraph, tokens, context, out, code);
  EXPECT_EQ(rules_of(out), (std::vector<std::string>{"spell:zorglub"}));
  EXPECT_TRUE(outside_spelling("ext4"));
  EXPECT_FALSE(outside_spelling("zorglub"));
}

TEST_F(SpellingTest, AttestedWordWithoutItsAccent) {
  const auto attested = check("Un eleve.");
  ASSERT_EQ(attested.size(), 1u);
  EXPECT_EQ(attested[0].rule_id, "spell_accent");
  EXPECT_EQ(attested[0].severity, Severity::Warning);
  EXPECT_EQ(attested[0].message, "Accent oublié ? « eleve » → « élevé ».");
  EXPECT_EQ(
      attested[0].explanation,
      "« eleve » existe (abréviation, mot rare ou étranger), mais il s'agit le plus souvent de « élevé » écrit sans "
      "accent.");
  EXPECT_EQ(attested[0].suggestions, (std::vector<std::string>{"élevé"}));

  const auto unknown = check("Un eleve.", false);
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].rule_id, "spell");
  EXPECT_EQ(unknown[0].severity, Severity::Error);
  EXPECT_EQ(unknown[0].suggestions, (std::vector<std::string>{"élevé", "élève", "elfe"}));
  EXPECT_EQ(unknown[0].explanation,
            "« eleve » ne figure pas dans le dictionnaire orthographique (toutes variantes) ni dans votre dictionnaire "
            "personnel. S'il s'agit d'un nom propre ou d'un terme correct, ajoutez-le à votre dictionnaire personnel.");
}

TEST_F(SpellingTest, AccentVariantNeedsTheSameKey) {
  EXPECT_EQ(accent_variant("eleve", suggest_), "élevé");
  EXPECT_EQ(accent_variant("tad", suggest_), std::nullopt);      // "tard" has another key
  EXPECT_EQ(accent_variant("zorglub", suggest_), std::nullopt);  // only case differs
}

// A capitalised unknown word is a name (a warning) inside a sentence; at the start of a
// sentence it is an unknown word (an error), whatever its length or its capitals.
TEST_F(SpellingTest, CapitalisedUnknownWordByPosition) {
  struct Case {
    std::string_view paragraph;
    std::string_view text;
    std::string_view rule;
    Severity severity;
  };
  for (const auto& c : {Case{"Hier, Zorglub est venu.", "Zorglub", "spell_nom_propre", Severity::Warning},
                        Case{"Zorglub est venu.", "Zorglub", "spell", Severity::Error},
                        Case{"Il part. Zorglub est venu.", "Zorglub", "spell", Severity::Error},
                        Case{"Il dit : « Zorglub est venu.", "Zorglub", "spell", Severity::Error},
                        Case{"Il part.   Zorglub est venu.", "Zorglub", "spell", Severity::Error},
                        Case{"Il part (Zorglub est venu).", "Zorglub", "spell_nom_propre", Severity::Warning},
                        Case{"Xorg démarre.", "Xorg", "spell", Severity::Error},
                        Case{"LilyPond grave la partition.", "LilyPond", "spell", Severity::Error},
                        Case{"Lse paquets sont là.", "Lse", "spell", Severity::Error},
                        Case{"Hier, Lse paquets sont là.", "Lse", "spell_nom_propre", Severity::Warning}}) {
    const auto found = check(c.paragraph, false);
    ASSERT_EQ(found.size(), 1u) << c.paragraph;
    EXPECT_EQ(found[0].rule_id, c.rule) << c.paragraph;
    EXPECT_EQ(found[0].severity, c.severity) << c.paragraph;
    EXPECT_EQ(found[0].text, c.text);
  }
  const auto noun = check("Hier, Zorglub est venu.", false);
  EXPECT_EQ(noun[0].message, "Nom propre ou mot inconnu : « Zorglub ».");
  EXPECT_EQ(noun[0].suggestions, (std::vector<std::string>{"Zorglub", "zorglub"}));
  // At the start of a sentence: the unknown word's message and all its suggestions.
  const auto opening = check("LilyPond grave la partition.", false);
  EXPECT_EQ(opening[0].message, "Mot inconnu : « LilyPond ».");
  EXPECT_EQ(opening[0].suggestions, (std::vector<std::string>{"Millions", "LilyPonds", "Million"}));
}

// Inside a sentence a name's suggestions from the word graph are the close ones only; the
// built-in suggestions of an abbreviation or an ordinal are all kept, in every case form.
TEST_F(SpellingTest, NamesKeepCloseSuggestionsOnly) {
  const auto found = check("Hier, LilyPond grave la partition, et Debian la publie.", false);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].suggestions, (std::vector<std::string>{"LilyPonds"}));
  EXPECT_EQ(found[1].suggestions, (std::vector<std::string>{"Débina"}));

  struct Case {
    std::string_view paragraph;
    std::vector<std::string> suggestions;
  };
  for (const auto& c :
       {Case{"Il a dit Ss merci.", {"Se", "Sa", "Si", "SS", "Sans", "Sous"}}, Case{"Le XIVème siècle.", {"XIVᵉ"}},
        Case{"Le VIÈME siècle.", {"Vᵉ", "VIᵉ"}}, Case{"Il en a Bcp.", {"Beaucoup"}}}) {
    const auto names = check(c.paragraph, false);
    ASSERT_EQ(names.size(), 1u) << c.paragraph;
    EXPECT_EQ(names[0].rule_id, "spell_nom_propre") << c.paragraph;
    EXPECT_EQ(names[0].suggestions, c.suggestions) << c.paragraph;
  }
}

TEST(WordEdits, EditDistanceCountsSwapsOnce) {
  EXPECT_EQ(edit_distance("debian", "debina"), 1u);
  EXPECT_EQ(edit_distance("debian", "devin"), 2u);
  EXPECT_EQ(edit_distance("lilypond", "millions"), 4u);
  EXPECT_EQ(edit_distance("", "abc"), 3u);
  EXPECT_EQ(edit_distance("élève", "élève"), 0u);
  EXPECT_EQ(edit_distance("élève", "élevé"), 2u);
}

TEST_F(SpellingTest, ShortProperNounOpeningASentence) {
  const auto found = check("Tad arrive.");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].rule_id, "spell_nom_propre_debut");
  EXPECT_EQ(found[0].severity, Severity::Warning);
  EXPECT_EQ(found[0].message, "Nom propre ou faute de frappe : « Tad » ?");
  EXPECT_EQ(found[0].explanation,
            "« Tad » est un nom propre attesté, mais en début de phrase il pourrait s'agir d'une faute de frappe pour "
            "« tard », « taud », « ta-d ». Ignorez cette remarque s'il s'agit bien du nom propre.");
  EXPECT_EQ(found[0].suggestions, (std::vector<std::string>{"Tard", "Taud", "Ta-d"}));

  // Inside a sentence, or followed by another capitalised word, the proper noun stands.
  for (std::string_view p : {"Hier, Tad arrive.", "Tad Paris arrive.", "Tad - Paris arrive.", "Tad\u00A0Paris arrive.",
                             "Tad\u202FParis arrive."})
    EXPECT_TRUE(check(p).empty()) << p;
  // Without the database nothing is attested: an unknown word opening a sentence.
  EXPECT_EQ(rules_of(check("Tad arrive.", false)), (std::vector<std::string>{"spell:Tad"}));
}

TEST_F(SpellingTest, LookalikesOneLetterLongerLemmasFirstAtMostFour) {
  const Attestation attestation(nullptr, all_spellings());
  const SpellingContext context{all_spellings(), SpellingVariant::All, quebec::QuebecLexicon::embedded(), attestation,
                                suggest_};
  // "Tard" (capital), "stad" and "tads" (first or last letter differs) and "tqxd" (two
  // edits) are left out.
  EXPECT_EQ(sentence_start_lookalikes("Tad", context), (std::vector<std::string>{"tard", "taud", "ta-d"}));
  EXPECT_TRUE(sentence_start_lookalikes("Tadeo", context).empty());  // more than 4 characters
  EXPECT_TRUE(sentence_start_lookalikes("Tard", context).empty());   // a known word

  const Suggester many = table_suggester({{"tad", {"ta-d", "tard", "taid", "taud", "tald", "tand"}}});
  const SpellingContext more{all_spellings(), SpellingVariant::All, quebec::QuebecLexicon::embedded(), attestation,
                             many};
  const auto four = sentence_start_lookalikes("Tad", more);
  ASSERT_EQ(four.size(), 4u);
  EXPECT_EQ(four[0], "tard");  // one of its own lemmas: first
  EXPECT_EQ(four[1], "taud");
}

TEST_F(SpellingTest, ClassicVariantStillReportsReformedSpellings) {
  const auto classic = checker_of(spell::SpellingVariant::Classic);
  ASSERT_FALSE(classic->is_valid_token("évènement"));
  const auto found = check("Un évènement.", true, SpellingVariant::Classic, classic.get());
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].rule_id, "spell");
  EXPECT_NE(found[0].explanation->find("(orthographe traditionnelle)"), std::string::npos);
}

TEST_F(SpellingTest, WordsBehindAPrefix) {
  EXPECT_TRUE(check("Une microentreprise.").empty());  // « micro » + « entreprise »
  EXPECT_EQ(rules_of(check("Une microentreprise.", false)), (std::vector<std::string>{"spell:microentreprise"}));
  const auto classic = checker_of(spell::SpellingVariant::Classic);
  EXPECT_TRUE(check("Une microentreprise.", true, SpellingVariant::Classic, classic.get()).empty());
  EXPECT_FALSE(check("Un microzzzz.").empty());        // the rest is no word
  EXPECT_FALSE(check("Un extraentreprise.").empty());  // « extra » ends with neither « o » nor « i »
}

TEST_F(SpellingTest, ElidedForms) {
  struct Case {
    std::string_view paragraph;
    std::vector<std::string> suggestions;
  };
  for (const auto& c : {
           Case{"Voici lami.", {"l’ami", "lama", "Lima"}},
           Case{"Lami arrive.", {"L’ami"}},
           Case{"Hier jai fini.", {"j’ai"}},
           Case{"Je mappelle Paul.", {"m’appelle"}},
           Case{"Un amiz.", {"amis", "ami"}},
       }) {
    const auto found = check(c.paragraph, false);
    ASSERT_EQ(found.size(), 1u) << c.paragraph;
    EXPECT_EQ(found[0].rule_id, "spell") << c.paragraph;
    EXPECT_EQ(found[0].suggestions, c.suggestions) << c.paragraph;
  }
}

// Soft hyphens (U+00AD) mark where a word may be cut at a line end: the word is the pieces
// together, checked whole and flagged, if at all, once over all its pieces.
TEST_F(SpellingTest, WordsCutBySoftHyphensAreCheckedWhole) {
  EXPECT_TRUE(check("Le dé\u00ADve\u00ADlop\u00ADpe\u00ADment du pro\u00ADjet avance.").empty());
  const std::string_view paragraph = "Un zorg\u00ADlub ici.";
  const auto found = check(paragraph);
  ASSERT_EQ(rules_of(found), (std::vector<std::string>{"spell:zorg\u00ADlub"}));
  EXPECT_EQ(found[0].message, "Mot inconnu : « zorglub ».");
  EXPECT_EQ(found[0].suggestions, std::vector<std::string>{"Zorglub"});  // the suggestions of the whole word
  EXPECT_EQ(found[0].start, 3u);
  EXPECT_EQ(found[0].end, paragraph.find(" ici"));
  // A soft hyphen beside a space, or doubled, joins nothing: the pieces are words of their own.
  EXPECT_EQ(rules_of(check("Un zorg\u00AD lub ici.")), (std::vector<std::string>{"spell:zorg", "spell:lub"}));
  EXPECT_EQ(rules_of(check("Un zorg\u00AD\u00ADlub ici.")), (std::vector<std::string>{"spell:zorg", "spell:lub"}));
}

TEST_F(SpellingTest, NoSuggestionSaysSo) {
  const auto found = check("Un qua.", false);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_TRUE(found[0].suggestions.empty());  // « qu » + « a »: a rest of one character
  EXPECT_TRUE(found[0].explanation->ends_with(" Aucune suggestion proche n'a été trouvée."));
}

TEST(ElidedForms, Ranks) {
  const Suggester rest_suggestions =
      table_suggester({{"amiw", {"amis", "Amis", "amie", "amiwa", "ami"}}, {"aimw", {"aime", "aims"}}});
  const auto known = elided_forms("lami", all_spellings(), rest_suggestions);
  EXPECT_EQ(known.first_rank, (std::vector<std::string>{"l’ami"}));
  EXPECT_TRUE(known.second_rank.empty());
  // An unknown rest: four suggestions, those one edit away without capitals ("Amis" is
  // left out, "ami" is the fifth).
  const auto unknown = elided_forms("lamiw", all_spellings(), rest_suggestions);
  EXPECT_TRUE(unknown.first_rank.empty());
  EXPECT_EQ(unknown.second_rank, (std::vector<std::string>{"l’amis", "l’amie", "l’amiwa"}));
  EXPECT_TRUE(elided_forms("Lamiw", all_spellings(), rest_suggestions).second_rank.empty());
  // « m », « t », « s » take verb forms only.
  EXPECT_EQ(elided_forms("maimw", all_spellings(), rest_suggestions).second_rank, (std::vector<std::string>{"m’aime"}));
  EXPECT_EQ(elided_forms("mami", all_spellings(), rest_suggestions).first_rank, std::vector<std::string>{});
  EXPECT_EQ(elided_forms("Jai", all_spellings(), rest_suggestions).first_rank, (std::vector<std::string>{"J’ai"}));
  EXPECT_EQ(elided_forms("quelle", all_spellings(), rest_suggestions).first_rank,
            (std::vector<std::string>{"qu’elle"}));
  EXPECT_TRUE(elided_forms("lbateau", all_spellings(), rest_suggestions).first_rank.empty());  // no vowel after « l »
}

TEST(WordEdits, MatchInitialCase) {
  EXPECT_EQ(match_initial_case("Tad", "tard"), "Tard");
  EXPECT_EQ(match_initial_case("Éa", "ça"), "Ça");
  EXPECT_EQ(match_initial_case("Tad", "ßa"), "SSa");  // the full upper-case mapping
  EXPECT_EQ(match_initial_case("tad", "tard"), "tard");
  EXPECT_EQ(match_initial_case("", "tard"), "tard");
  EXPECT_EQ(match_initial_case("T", ""), "");
}

TEST(WordEdits, EditDistanceIsOne) {
  struct Case {
    std::string_view a, b;
    bool one;
  };
  for (const auto& c :
       {Case{"tad", "tard", true}, Case{"tard", "tad", true}, Case{"élève", "élèv", true}, Case{"élève", "éleve", true},
        Case{"abc", "acb", false}, Case{"abc", "abc", false}, Case{"abc", "abcde", false}, Case{"", "a", true},
        Case{"", "", false}, Case{"ami", "amie", true}, Case{"ami", "xami", true}, Case{"ami", "amix", true}})
    EXPECT_EQ(edit_distance_is_one(c.a, c.b), c.one) << c.a << " / " << c.b;
}

}  // namespace
}  // namespace elvarin::core

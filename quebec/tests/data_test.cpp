// Lint of the two compiled-in data files, and the behaviour of a few of their words.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/embed.h"
#include "common/regex.h"
#include "common/utf8.h"
#include "common/white_space.h"
#include "quebec/lexicon.h"
#include "quebec/tests/tokens.h"
#include "quebec/key_image.h"
#include "quebec/text.h"

// The table text and its key image are linked in as two separate symbols, and an image can only be
// opened together with the table it was laid out from.
ELVARIN_DECLARE_EMBEDDED(elvarin_quebec_lexique);
ELVARIN_DECLARE_EMBEDDED(elvarin_quebec_lexique_keys);

namespace elvarin::quebec {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The codes the data may use, compared byte for byte: « quebec » passes and « Québec » does not. A
// new code in the data must be added here too, or the lint fails on its row.
const std::set<std::string, std::less<>> kKnownCodes = {
    "anglicisme",    "populaire", "argot",          "vulgaire",  "juron",      "injurieux",        "familier",
    "vieilli",       "désuet",    "archaïque",      "quebec",    "canada",     "amerique-du-nord", "acadie",
    "louisiane",     "rare",      "figuré",         "péjoratif", "néologisme", "plaisanterie",     "ironique",
    "très familier", "enfantin",  "usage critiqué", "soutenu",   "littéraire", "faux anglicisme",
};

// The header row in file order. The tests below address fields by position, f[0] to f[9], so
// moving a column means changing both this list and those indices.
const std::vector<std::string> kColumns = {
    "word",
    "pos",
    "sense_number",
    "regions",
    "registers",
    "gloss",
    "international_equivalents",
    "has_non_regional_sense",
    "wiktionnaire_url",
    "word_has_non_regional_sense",
};

// Reads the data from the source tree, not the compiled-in copy, and in binary so that the bytes
// stay as they are. A file that cannot be opened gives an empty string rather than an error.
std::string read_file(const std::string& name) {
  std::ifstream in(std::string(ELVARIN_SOURCE_ROOT) + "/quebec/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Keeps empty pieces, because an empty column still counts as a field: "a\t\tb" gives three
// pieces. An empty text gives no piece at all.
std::vector<std::string> split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::string piece;
  std::istringstream in(text);
  while (std::getline(in, piece, sep)) out.push_back(piece);
  // getline reports nothing after a final separator, so "a\t" would give one field instead of two.
  // This adds the empty last one; for a text ending in a newline it gives one empty last line,
  // which the loops skip.
  if (!text.empty() && text.back() == sep) out.emplace_back();
  return out;
}

// Uses EXPECT, so one run reports each unknown code of the field. A field without codes passes,
// and the caller decides whether it may be empty.
void expect_known_codes(const std::string& field, const std::string& where) {
  for (const std::string& code : csv_list(field)) {
    EXPECT_TRUE(kKnownCodes.contains(code)) << where << " : code inconnu « " << code << " »";
  }
}

TEST(LexiconData, EveryRowIsWellFormed) {
  const std::string text = read_file("quebec-lexique.tsv");
  ASSERT_FALSE(text.empty());
  ASSERT_TRUE(utf8::is_valid(text));
  const auto lines = split(text, '\n');
  // Stops here when the header differs, since the column indices used for the rows would then mean
  // nothing. The text is known not to be empty, so lines[0] exists.
  ASSERT_EQ(split(lines[0], '\t'), kColumns);

  // Both sets span the whole file and pair the normalised key with a sense number or a gloss, so
  // duplicates are found even when the rows of a word are not adjacent.
  std::set<std::pair<std::string, std::string>> senses;
  std::set<std::pair<std::string, std::string>> glosses;
  std::size_t rows = 0;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    if (line.empty() || line.starts_with('#')) continue;
    const std::string where = "ligne " + std::to_string(n + 1);
    const auto f = split(line, '\t');
    // An ASSERT, because the checks below index up to f[9] and a shorter row would be read out of
    // bounds.
    ASSERT_EQ(f.size(), kColumns.size()) << where;
    ++rows;
    const std::string key = norm_key(f[0]);
    EXPECT_EQ(f[0], trim_white_space(f[0])) << where;
    EXPECT_TRUE(has_alphabetic(f[0])) << where;
    EXPECT_FALSE(f[1].empty()) << where;
    // all_of holds for an empty string, so emptiness is tested separately.
    EXPECT_TRUE(!f[2].empty() && std::ranges::all_of(f[2], [](char c) { return c >= '0' && c <= '9'; })) << where;
    expect_known_codes(f[4], where);
    EXPECT_FALSE(csv_list(f[4]).empty() && csv_list(f[3]).empty()) << where << " : ni région ni registre";
    EXPECT_TRUE(f[5].ends_with('.')) << where;
    // Compared in normalised form, so an equivalent that differs from the word only in what
    // norm_key levels out is refused as well.
    for (const std::string& eq : csv_list(f[6])) EXPECT_NE(norm_key(eq), key) << where;
    EXPECT_TRUE(f[7] == "true" || f[7] == "false") << where;
    EXPECT_TRUE(f[9] == "true" || f[9] == "false") << where;
    // A row whose own sense is also used outside the region implies the same of its word. The
    // reverse is allowed: f[9] may be true on a row whose f[7] is false, thanks to another sense.
    if (f[7] == "true") {
      EXPECT_EQ(f[9], "true") << where;
    }
    // emplace returns false in second when the pair is already there, so a repeated sense number
    // is reported at its second row.
    EXPECT_TRUE(senses.emplace(key, f[2]).second) << where << " : sens en double";
    EXPECT_TRUE(glosses.emplace(key, f[5]).second) << where << " : glose en double";
  }
  // A floor rather than an exact count: rows can be added freely, while a file cut short is
  // noticed.
  EXPECT_GE(rows, 600u);

  // Nothing is dropped on reading.
  const auto lex = QuebecLexicon::parse(text, "");
  // Rows of the same word share one key, so the senses are summed over the keys before being
  // compared with the rows counted above.
  std::size_t read = 0;
  for (std::uint32_t k = 0; k < lex.keys().key_count(); ++k) read += lex.entry(k).senses.size();
  EXPECT_EQ(read, rows);

  // The compiled-in lexicon, read in place from the key image laid out at build time, holds
  // the same keys with the same rows.
  const auto& embedded = QuebecLexicon::embedded();
  // With equal counts, finding each parsed key in the embedded lexicon is enough to show that the
  // two hold the same keys.
  ASSERT_EQ(embedded.keys().key_count(), lex.keys().key_count());
  for (std::uint32_t k = 0; k < lex.keys().key_count(); ++k) {
    const std::string_view key = lex.keys().key(k);
    // Looked up by text, so the test does not rely on both lexicons numbering their keys alike.
    // Only the number of senses is compared, not their content.
    const auto found = embedded.keys().find(key);
    ASSERT_TRUE(found.has_value()) << key;
    EXPECT_EQ(embedded.entry(*found).senses.size(), lex.entry(k).senses.size()) << key;
  }
}

TEST(ContextData, EveryPatternCompiles) {
  const std::string text = read_file("quebec-contextes.tsv");
  ASSERT_TRUE(utf8::is_valid(text));
  // Counts the data lines, to be matched with the patterns parsed below: a line the parser skipped
  // would otherwise go unnoticed.
  std::size_t lines = 0;
  for (const std::string& line : split(text, '\n')) {
    if (line.empty() || line.starts_with('#')) continue;
    ++lines;
    const auto f = split(line, '\t');
    ASSERT_EQ(f.size(), 6u) << line;
    expect_known_codes(f[2], f[1]);
    EXPECT_TRUE(f[3].ends_with('.')) << f[1];
  }
  const auto lex = QuebecLexicon::parse("", text);
  ASSERT_THAT(lex.patterns(), SizeIs(lines));
  for (const ContextPattern& p : lex.patterns()) {
    ASSERT_NE(p.pattern.get(), nullptr) << p.word;
    // Exactly one group per motif, so adding a second one to a line of the data fails here.
    EXPECT_EQ(p.pattern.get()->group_count(), 1u) << p.word;
    // A single word has its entry for the word notes; an expression has none, since the
    // lexicon would then find it without its context.
    if (p.word.find(' ') == std::string::npos) {
      EXPECT_NE(QuebecLexicon::embedded().lookup(p.word), nullptr) << p.word;
    } else {
      EXPECT_EQ(QuebecLexicon::embedded().lookup(p.word), nullptr) << p.word;
    }
  }
  // Every look-ahead of the shipped motifs survived.
  for (const ContextPattern& p : lex.patterns()) {
    // The look-ahead is optional and its compiled regex may be null, so both are tested, the
    // optional first because it is dereferenced next.
    if (p.word == "char" || p.word == "blonde" || p.word == "tanné") {
      EXPECT_TRUE(p.not_followed_by && p.not_followed_by->get()) << p.word;
    }
  }
}

// The compiled-in index passes every check of open() (the program checks its layout only).
TEST(EmbeddedLexicon, IsBuiltOnce) {
  // Without a third argument open() runs its full checks, beyond the Layout ones.
  const auto checked =
      KeyImage::open(ELVARIN_EMBEDDED(elvarin_quebec_lexique_keys), as_text(ELVARIN_EMBEDDED(elvarin_quebec_lexique)));
  ASSERT_TRUE(checked) << checked.error();
  EXPECT_EQ(checked->key_count(), QuebecLexicon::embedded().keys().key_count());
  const QuebecLexicon& a = QuebecLexicon::embedded();
  // Compares addresses: the second call must return the same object, not an equal one.
  EXPECT_EQ(&a, &QuebecLexicon::embedded());
  EXPECT_GE(a.keys().key_count(), 500u);
  EXPECT_FALSE(a.patterns().empty());
  EXPECT_TRUE(a.keys().has_expressions());
}

// Annotates with the shipped lexicon. The lemmas map a form as written to its base forms, and a
// test gives only those its expression needs.
std::vector<Annotation> run(std::string_view text, bool international,
                            const std::map<std::string, std::vector<std::string>>& lemmas = {}) {
  return QuebecLexicon::embedded().annotate(text, testing::tokens(text, lemmas), international);
}

// Keeps only the messages, in the order of the annotations, which ElementsAre then checks along
// with their number.
std::vector<std::string> messages(std::string_view text, bool international,
                                  const std::map<std::string, std::vector<std::string>>& lemmas = {}) {
  std::vector<std::string> out;
  for (const auto& a : run(text, international, lemmas)) out.push_back(a.message);
  return out;
}

TEST(EmbeddedLexicon, WordsOfEverydayQuebecFrench) {
  // « magasiner » is noted only when international is true, whereas the words in the loop below
  // give the same result in both modes.
  EXPECT_THAT(messages("On va magasiner.", false), IsEmpty());
  EXPECT_THAT(messages("On va magasiner.", true),
              ElementsAre("Québécisme : « magasiner » est propre au français d’Amérique du Nord "
                          "(Québec, Canada, Amérique du Nord)."));
  for (bool international : {false, true}) {
    EXPECT_THAT(messages("Un gros party.", international), ElementsAre("Anglicisme (Québec, Canada) : « party »."));
    EXPECT_THAT(messages("Mon char est neuf.", international),
                ElementsAre("Particularité régionale (emploi familier, Québec, Canada, Louisiane) : « char »."));
    // Paired with the case above: the same word is noted in its regional use and left alone in its
    // general one. « tanné » and « blonde » are paired likewise.
    EXPECT_THAT(messages("Un char d’assaut.", international), IsEmpty());
    EXPECT_THAT(messages("Je suis tanné.", international),
                ElementsAre("Particularité régionale (emploi familier, Québec) : « tanné »."));
    EXPECT_THAT(messages("Un cuir tanné au soleil.", international), IsEmpty());
    EXPECT_THAT(messages("Elle est partie avec sa blonde.", international), SizeIs(1));
    EXPECT_THAT(messages("Elle a sa blonde chevelure.", international), IsEmpty());
    EXPECT_THAT(messages("à cause que", international),
                ElementsAre("Particularité régionale (emploi familier, Québec, Acadie) : « à cause que »."));
  }
  EXPECT_THAT(messages("Bonne fin de semaine !", false), IsEmpty());
  EXPECT_THAT(messages("Bonne fin de semaine !", true),
              ElementsAre("Québécisme : « bonne fin de semaine » est propre au français d’Amérique du Nord "
                          "(Québec, Canada)."));
  // The expression is noted under its infinitive, « être en maudit », so the text matches only
  // through the lemma given for « est ».
  EXPECT_THAT(messages("Il est en maudit.", false, {{"est", {"être"}}}),
              ElementsAre("Particularité régionale (emploi familier, Québec) : « être en maudit »."));
}

TEST(EmbeddedLexicon, LongestExpressionWins) {
  const auto as = run("Il a du front tout le tour de la tête.", false, {{"a", {"avoir"}}});
  // A single annotation must cover the whole expression; a further one for a shorter expression
  // inside it would make two. The ASSERT also guards as[0].
  ASSERT_THAT(as, SizeIs(1));
  EXPECT_EQ(as[0].message,
            "Particularité régionale (emploi familier, Québec) : « avoir du front tout le tour de la tête ».");
}

}  // namespace
}  // namespace elvarin::quebec

// Dots of a series of letters or of a numbering's name, against a list of letters in a sentence.
#include "prose_code/letter_ellipses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace elvarin::prose_code {
namespace {

// Each span as its text, with « = » before a letter taken as a name.
std::vector<std::string> spans_of(std::string_view text) {
  std::vector<std::string> out;
  for (const CodeSpan& s : letter_ellipses(Paragraph(text))) {
    const std::string piece(text.substr(s.start, s.end - s.start));
    if (s.kind == CodeKind::Identifier) {
      out.push_back("=" + piece);
    } else {
      EXPECT_EQ(s.kind, CodeKind::Pattern) << text;
      EXPECT_EQ(piece, "...") << text;
      out.push_back(piece);
    }
  }
  return out;
}

using Spans = std::vector<std::string>;

TEST(LetterEllipses, GrowingSeriesAndNamesOfNumberings) {
  const std::pair<std::string_view, Spans> cases[] = {
      {"Les noms générés sont a,... aa,... aaa,... dans cet ordre.", {"=a", "...", "=aa", "...", "=aaa", "..."}},
      {"Colonnes A... AA... AAA...", {"=A", "...", "=AA", "...", "=AAA", "..."}},
      {"A, B, C, ...", {"..."}},
      {"  i, ii, iii, ...  ", {"..."}},
      {"a, b, c...", {"..."}},
      {"Choisissez le type de numérotation \"A, B, C...\" dans la liste.", {"..."}},
      // The label of a filter, alone in its paragraph.
      {"contient a, b, c...", {"..."}},
      {"ne contient pas a, b, c...", {"..."}},
      // Characters named one by one, a sign among them.
      {"self-insert (a, b, A, 1, !, ...) Insérer le caractère mentionné.", {"..."}},
      {"les touches (x, y, #, ...)", {"..."}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(spans_of(text), expected) << text;
}

TEST(LetterEllipses, LettersOfASentenceKeepTheirDots) {
  const std::string_view cases[] = {
      "Les vitamines A, B, C... sont utiles en hiver.",
      "On a vu les points a, b, c... au dernier cours.",
      "Cliquez sur les colonnes (a, b, c, ...) puis validez.",
      "Un, deux, trois, ...",               // words, not letters
      "A, ...",                             // one letter alone
      "a,... b,... c,...",                  // the letters do not grow
      "a,... aaa,...",                      // nor by one
      "Il a dit a,... puis il est parti.",  // one item
      "Choisissez \"A, B, C\" puis tapez...",
      "i, ii, iii.... et ainsi de suite",                     // four dots
      "Il y a a, b, c...",                                    // a sentence, with its capital
      "on a vu a, b, c, puis les autres lettres d, e, f...",  // more words than a label
      "contient a, b, c... et d",                             // the list does not end the paragraph
      "contient, a, b, c...",
      "les chiffres (1, 2, 3, ...)",                 // no sign among them
      "les signes (!, ?, ...)",                      // no letter nor digit
      "les touches (x, é, #, ...)",                  // a letter out of ASCII
      "le reste (a, b, !,...",                       // not closed
      "les chiffres (a < b < c ...), dans l'ordre",  // signs between, not items
      "",
  };
  for (std::string_view text : cases) EXPECT_TRUE(spans_of(text).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code

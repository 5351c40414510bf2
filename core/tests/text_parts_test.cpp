// Where a text checked a part at a time is cut: runs of whole paragraphs, and a paragraph
// longer than a part cut where a sentence ends as the grammar reads one, else before a word,
// else between grapheme clusters; and what each part of a cut paragraph reads around it.
#include "core/text_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace elvarin::core {
namespace {

using Spans = std::vector<std::pair<std::size_t, std::size_t>>;

const spell::tokenizer::Tokenizer& tokenizer() {
  static const spell::tokenizer::Tokenizer french("fr");
  return french;
}

Spans parts_of(std::string_view text, std::size_t bound, std::size_t run) {
  Spans out;
  for (const TextPart& p : text_parts(text, {.paragraph_bytes = bound, .run_bytes = run}, tokenizer()))
    out.emplace_back(p.start, p.end);
  return out;
}

std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// The cut's cases: each text with its part bound, and the parts it gives (every byte of a
// paragraph in one part; the line end after a cut paragraph in none).
TEST(TextParts, WhereTheTextIsCut) {
  struct Case {
    std::string text;
    std::size_t bound;
    Spans parts;
    std::size_t run = 0;  // 0: the bound
  };
  const Case cases[] = {
      {"", 16, {}},
      // Runs of whole lines, of at least the run's length but the last.
      {"Un.\nDeux.\n", 16, {{0, 10}}},
      {"Un.\nDeux.\nTrois.\n", 8, {{0, 10}, {10, 17}}},
      {"Un.\nDeux.\nTrois.\n", 8, {{0, 17}}, PartLimits::kWholeRuns},
      // A long line after the sentence ends in the second half of each bound; the short lines
      // around it go by themselves.
      {"Il dort. Il mange. Il boit.\nFin.", 12, {{0, 9}, {9, 19}, {19, 27}, {28, 32}}},
      {"A.\nIl dort. Il mange.", 12, {{0, 3}, {3, 12}, {12, 21}}},
      {"Un chat. Deux chiens sont là", 14, {{0, 9}, {9, 21}, {21, 29}}},
      // A sentence end in the first half only: before the last word.
      {"Un. Deux chiens sont là encore", 20, {{0, 16}, {16, 31}}},
      {"Oui ! Non ? Peut-être bien", 14, {{0, 12}, {12, 23}, {23, 27}}},
      // The end of a line of CRLF text, and a paragraph separator, close a paragraph.
      {"Il dort. Il mange.\r\nFin.", 12, {{0, 9}, {9, 18}, {20, 24}}},
      {"Il dort. Il mange.\u2029Fin.", 12, {{0, 9}, {9, 18}, {21, 25}}},
      // Dialogue: « ? » before a closing quote and a verb in lower case ends no sentence; « ! »
      // before one and a capital does, the no-break spaces and the quote going with it.
      {"« Tu viens\u00A0? » demanda-t-il. « Oui\u00A0! » Il part.", 40, {{0, 32}, {32, 53}}},
      {"« Tu viens\u00A0? » demanda-t-il. « Oui\u00A0! » Il part.", 45, {{0, 44}, {44, 53}}},
      {"« Tu viens\u00A0? » demanda-t-il, « oui\u00A0! » dit-elle", 40, {{0, 35}, {35, 53}}},
      // Closing signs after the final one, and every space the grammar knows after it.
      {"Il a dit « fin. » Puis il part", 22, {{0, 19}, {19, 32}}},
      {"Il dort (enfin.) Puis il part", 22, {{0, 17}, {17, 29}}},
      {"Il dort…\tPuis il part loin", 20, {{0, 11}, {11, 28}}},
      {"Il dort.\u202FPuis il part loin", 20, {{0, 11}, {11, 28}}},
      {"Il dort.\u2028Puis il part loin", 20, {{0, 11}, {11, 28}}},
      {"Il dort : puis il part loin", 18, {{0, 10}, {10, 27}}},
      // Words joined by no-break spaces are cut at an ordinary space, before the group.
      {"Le 10\u202F000 e\u00A0et le 20\u202F000 e\u00A0plus", 24, {{0, 21}, {21, 37}}},
      // Without one, before a token; never inside a word.
      {"«mot»«mot»«mot»«mot»", 16, {{0, 16}, {16, 28}}},
      {"mot\u00A0mot\u00A0mot\u00A0mot", 16, {{0, 15}, {15, 18}}},
      // Never before a mark that joins the character before it: not before « ́trois », but
      // before « deux », then at the bound, « quatre » being past it.
      {"un deux \u0301trois quatre", 12, {{0, 3}, {3, 15}, {15, 22}}},
      // One word longer than the bound: between grapheme clusters, else at a character.
      {"ééééééé", 5, {{0, 4}, {4, 8}, {8, 12}, {12, 14}}},
      {"abcdee\u0301\u0301fghij", 8, {{0, 5}, {5, 13}, {13, 15}}},
      {"é", 1, {{0, 2}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parts_of(c.text, c.bound, c.run == 0 ? c.bound : c.run), c.parts) << c.text << " / " << c.bound;
}

// A part of a cut paragraph reads up to kPartContextBytes of its neighbours on each side,
// from and to white space, never past the paragraph; a run reads exactly its bytes.
TEST(TextParts, WhatAPartReadsAroundIt) {
  const std::string sentence = "Le chat dort au soleil. ";
  const std::string line = repeated(sentence, 200);  // 4,800 bytes
  const std::string text = "Titre.\n" + line + "\nFin.";
  const auto parts = text_parts(text, {.paragraph_bytes = 1000, .run_bytes = 1000}, tokenizer());
  ASSERT_GE(parts.size(), 7u);
  EXPECT_FALSE(parts.front().cut);
  EXPECT_EQ(parts.front().read_start, 0u);
  EXPECT_EQ(parts.front().read_end, 7u);
  const std::size_t begin = 7, end = 7 + line.size();
  std::size_t last_end = begin;
  for (std::size_t i = 1; i + 1 < parts.size(); ++i) {
    const TextPart& p = parts[i];
    EXPECT_TRUE(p.cut);
    EXPECT_EQ(p.first_of_paragraph, i == 1);
    EXPECT_EQ(p.paragraph_start, begin);
    EXPECT_EQ(p.paragraph_end, end);
    EXPECT_EQ(p.start, last_end);
    EXPECT_LE(p.end - p.start, 1000u);
    // Cut where a sentence ends, the next one starting with its capital.
    if (p.end < p.paragraph_end) {
      EXPECT_EQ(text.substr(p.end, 3), "Le ");
    }
    EXPECT_LE(p.read_start, p.start);
    EXPECT_GE(p.read_end, p.end);
    EXPECT_LE(p.start - p.read_start, kPartContextBytes);
    EXPECT_LE(p.read_end - p.end, kPartContextBytes);
    EXPECT_GE(p.read_start, begin);
    EXPECT_LE(p.read_end, p.paragraph_end);
    if (p.read_start > begin) {
      EXPECT_EQ(text[p.read_start - 1], ' ');
    }
    if (p.read_end < p.paragraph_end) {
      EXPECT_EQ(text[p.read_end], ' ');
    }
    last_end = p.end;
  }
  EXPECT_EQ(last_end, end);
  EXPECT_FALSE(parts.back().cut);
  EXPECT_EQ(parts.back().start, end + 1);
}

}  // namespace
}  // namespace elvarin::core

// Options whose value in quotes holds blanks, against dashes and quotes of prose.
#include "prose_code/quoted_option_values.h"

#include <gtest/gtest.h>

#include "prose_code/tests/span_texts.h"

namespace elvarin::prose_code {
namespace {

using testing::span_texts;
using testing::TextCases;

TEST(QuotedOptionValues, TheOptionAndItsWholeValue) {
  const TextCases cases = {
      {R"(--infilter="Text (encoded):UTF8,LF,Liberation Mono,en-US".)",
       {R"(--infilter="Text (encoded):UTF8,LF,Liberation Mono,en-US")"}},
      {R"(lancez soffice --convert-to="pdf:writer pdf Export" fichier.odt)",
       {R"(--convert-to="pdf:writer pdf Export")"}},
      {R"((-o="a, b") ou -x="c d")", {R"(-o="a, b")", R"(-x="c d")"}},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(span_texts(text, quoted_option_values(Paragraph(text))), expected) << text;
}

TEST(QuotedOptionValues, ProseStays) {
  const std::string_view cases[] = {
      R"(le mot -- et "une phrase" ici)",  // no value glued to a name
      R"(la clé a-b="c d" du fichier)",    // no dash opening the word
      R"(--opt="une valeur sans fin)",     // no closing quote
      R"(--="vide" et le reste)",          // no name
  };
  for (std::string_view text : cases) EXPECT_TRUE(quoted_option_values(Paragraph(text)).empty()) << text;
}

}  // namespace
}  // namespace elvarin::prose_code

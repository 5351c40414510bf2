#include "core/make_diag.h"

#include <gtest/gtest.h>

namespace elvarin::core {
namespace {

struct Range {
  std::uint64_t start, end, start_char, end_char;
  std::string text;
  bool operator==(const Range&) const = default;
};

Range range_of(std::string_view paragraph, std::size_t start, std::size_t end) {
  const Diagnostic d = make_diag(paragraph, Finding(start, end, Category::Spelling, Severity::Error, "r", "m"));
  return {d.start, d.end, d.start_char, d.end_char, d.text};
}

TEST(MakeDiag, ClampsToParagraphAndCharacterBoundaries) {
  // "été x": é and é are two bytes each; bytes 0-1 é, 2 t, 3-4 é, 5 space, 6 x.
  const std::string_view p = "été x";
  struct Case {
    std::size_t start, end;
    Range want;
  } cases[] = {
      {0, 2, {0, 2, 0, 1, "é"}},    {3, 5, {3, 5, 2, 3, "é"}},
      {1, 4, {0, 3, 0, 2, "ét"}},    // both ends inside a character: cut back to its start
      {6, 100, {6, 7, 4, 5, "x"}},   // end past the paragraph: capped
      {100, 200, {7, 7, 5, 5, ""}},  // start past the paragraph: empty range at its end
      {5, 2, {5, 5, 3, 3, ""}},      // end before start: moved up to start
  };
  for (const auto& c : cases) EXPECT_EQ(range_of(p, c.start, c.end), c.want) << c.start << ".." << c.end;
}

TEST(MakeDiag, KeepsTheGivenFields) {
  Finding f(3, 7, Category::Regional, Severity::Warning, "qc_lexique", "m");
  f.explanation = "e";
  f.suggestions = {"a", ""};
  f.register_ = Register::Dated;
  const Diagnostic d = make_diag("Le chat.", f);
  EXPECT_EQ(d.rule_id, "qc_lexique");
  EXPECT_EQ(d.category, Category::Regional);
  EXPECT_EQ(d.severity, Severity::Warning);
  EXPECT_EQ(d.explanation, "e");
  EXPECT_FALSE(d.url.has_value());
  EXPECT_EQ(d.suggestions, (std::vector<std::string>{"a", ""}));
  EXPECT_EQ(d.register_, Register::Dated);
  EXPECT_EQ(d.text, "chat");
}

TEST(SortFindings, StartAscendingEndDescendingStable) {
  auto finding = [](std::size_t s, std::size_t e, std::string_view id) {
    return make_diag("0123456789", Finding(s, e, Category::Grammar, Severity::Error, id, ""));
  };
  std::vector<Diagnostic> v = {finding(4, 5, "style"),    finding(2, 3, "spell"), finding(2, 6, "grammar"),
                               finding(4, 5, "regional"), finding(0, 1, "first"), finding(2, 3, "sms_c")};
  sort_findings(v);
  std::vector<std::string> ids;
  for (const auto& d : v) ids.push_back(d.rule_id);
  EXPECT_EQ(ids, (std::vector<std::string>{"first", "grammar", "spell", "sms_c", "style", "regional"}));
}

}  // namespace
}  // namespace elvarin::core

/*
 * Checks the rewriting of a backtracking pattern into a looser one that the linear engine can run.
 * The looser form may match more but must never miss a match of the original, so finding nothing
 * with it proves that the original finds nothing either. The tests compare the rewritten text,
 * then the positions both forms find, and last the matches of one pattern searched many times
 * over.
 */
#include "common/relaxed_pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/regex.h"

namespace elvarin::regex {
namespace {

TEST(RelaxedPattern, DropsWhatTheLinearEngineCannotRun) {
  struct Case {
    std::string_view pattern;
    // Each rewrite can only widen. Look-arounds and word boundaries are dropped, a back-reference
    // becomes any run of characters, and possessive or atomic parts become plain ones. A class
    // that cannot be kept grows: [^\W\d_] holds letters only, and its replacement \w adds digits
    // and the underscore.
    std::string_view relaxed;
  } cases[] = {
      {"(?<![\\w’'-])(le|la) (?!ou)(\\w+)", "(le|la) (\\w+)"},
      {"\\bde\\b", "de"},
      {"(\\w+) {1,3}\\1(?![\\w’'-])", "(\\w+) {1,3}(?s:.*)"},
      {"(?<n>a)\\k<n>\\g{1}\\g-1(?P=n)", "(?:a)(?s:.*)(?s:.*)(?s:.*)(?s:.*)"},
      {"(?>ab)c++d?+e{2}+f*?", "(?:ab)c+d?e{2}f*?"},
      {"x}+", "x}+"},  // a literal brace, then one or more of it
      {"(?i)[^\\W\\d_]{3,}[-·]", "(?i)\\w{3,}[-·]"},
      {"[^\\S\\n]x", "\\sx"},
      {"[a\\Wb]c", "(?s:.)c"},
      {"[[:alpha:]]", "(?s:.)"},
      {"[\\x{E9}\\p{Lu}\\-\\’]", "[\\x{E9}\\p{Lu}\\-’]"},
      {"a\\’b\\.", "a’b\\."},
      {"\\G[^‘]*?\\K’", "[^‘]*?’"},
      {"(?=x)?a(?#note)\\Z", "a(?m:$)"},
      {"(?in)a(?-i:b)(?J)", "(?i)a(?-i:b)"},
      {"(?<=[.!?] )[A-Z]", "[A-Z]"},
  };
  for (const auto& c : cases) {
    const auto relaxed = relaxed_pattern(c.pattern);
    ASSERT_TRUE(relaxed) << c.pattern;
    EXPECT_EQ(*relaxed, c.relaxed) << c.pattern;
  }
  // These give no looser form at all, rather than one that might miss matches. With its
  // look-behind dropped, (?<=x) would be left empty.
  for (std::string_view refused :
       {"(?x)a b", "(?(1)a|b)", "(?R)", "(*SKIP)a", "\\Qa.b\\E", "a\\hb", "\\0", "(?<=x)", "\\g<1>", "[a"}) {
    EXPECT_FALSE(relaxed_pattern(refused)) << refused;
  }
}

// Every match of the pattern is a match of its looser form: the looser form's first match
// from a position starts no later than the pattern's.
TEST(RelaxedPattern, MatchesWhereverThePatternDoes) {
  const std::string_view patterns[] = {
      "(?i)(?<![\\w.,–-])([^\\W\\d_]{3,})([-·.•/(–—])([ntlf]?e)([-·.•/)–—]?)s(?![\\w–-])",
      "(?<![\\w.,–-])(\\w+) {1,3}\\1(?![\\w–’'-])",
      "(?i)(?<![\\w’'-])(je|me|te|se|ne|que) (?!(?:ou|où|oui|et)(?![\\w’'-]))([aeéèêiîïoôuûœ][\\w’'-]*)",
      "(?<=[a-zàâçéèêëîïôûùü]{3} )([A-ZÉ][a-zàâçéèêëîïôûùü]+(?:ens?|ais|oises?))(?![\\w’'-])",
      "(?<=\\S)[ \\t  ]+$",
      "\\bla\\b",
      "(?i)\\b(?:c|ch|s)oeur\\w*",
  };
  const std::string_view texts[] = {
      "Les étudiant·es et les lecteur·rice·s sont là.",
      "Il faut faire faire le le travail, dit-elle.",
      "Je ai vu que on était en avance ; je oublie.",
      "les amis Montréalais et les gens Québécois arrivent",
      "une ligne avec des espaces   ",
      "Voilà la la table ; Lala ne la voit pas.",
      "Mon Coeur et ma soeur, cœur.",
      "",
      "rien ici",
  };
  for (const std::string_view pattern : patterns) {
    const auto relaxed = relaxed_pattern(pattern);
    ASSERT_TRUE(relaxed) << pattern;
    auto strict = Regex::backtracking(pattern);
    auto loose = Regex::linear(*relaxed);
    ASSERT_TRUE(strict) << pattern;
    ASSERT_TRUE(loose) << *relaxed << ": " << loose.error();
    for (const std::string_view text : texts) {
      // Positions are byte offsets up to and including the end of the text, so empty matches and
      // starts inside a multi-byte letter are tried too.
      for (std::size_t pos = 0; pos <= text.size(); ++pos) {
        std::vector<Span> s, l;
        // Only this direction is required: the looser form may match where the pattern does not.
        if (!strict->find_at(text, pos, s)) continue;
        ASSERT_TRUE(loose->find_at(text, pos, l)) << pattern << " / " << text << " @" << pos;
        // A later start would mean that the looser form had skipped a place where the pattern
        // matches.
        EXPECT_LE(l[0].start, s[0].start) << pattern << " / " << text << " @" << pos;
      }
    }
  }
}

// Past the bytes after which a pattern runs its looser form first, its matches stay the same.
TEST(RelaxedPattern, PrecheckedSearchesFindTheSameMatches) {
  auto re = Regex::backtracking("(?i)(?<![\\w’'-])(de|que) (?!ou(?![\\w’'-]))([aeéèêiîïoôuûœ][\\w’'-]*)");
  ASSERT_TRUE(re);
  const std::vector<std::string> texts = {
      "Il est temps de arriver, de ouvrir, et de écrire que il faut partir avant la nuit tombée.",
      "Une phrase assez longue pour être vérifiée d’abord par la forme relâchée du motif, sans rien.",
      "De une part, de ou bien : le texte de « avant » reste là, que elle le veuille ou non, ici.",
  };
  const auto all_matches = [&](const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    std::vector<Span> groups;
    Budget budget;
    // One budget covers the whole scan of a text, and the scan stops at the first search that
    // finds nothing.
    for (std::size_t pos = 0; pos <= text.size() && re->find_at(text, pos, groups, budget);) {
      found.emplace_back(groups[2].start, groups[2].end);
      // The next search starts where the match ended; after an empty match it moves one byte on,
      // or it would find the same place forever.
      pos = groups[0].end > groups[0].start ? groups[0].end : groups[0].end + 1;
    }
    return found;
  };
  // The expected matches are taken from the first scans, before the repeated rounds search with
  // the same Regex object.
  std::vector<std::vector<std::pair<std::size_t, std::size_t>>> before;
  for (const std::string& t : texts) before.push_back(all_matches(t));
  // The four are arriver, ouvrir, écrire and il. In ouvrir, ou is followed by a letter, so the
  // look-ahead lets it through; in the third text it refuses the lone ou, leaving une and elle.
  EXPECT_EQ(before[0].size(), 4u);
  EXPECT_TRUE(before[1].empty());
  EXPECT_EQ(before[2].size(), 2u);
  for (int round = 0; round < 3000; ++round) {
    for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_EQ(all_matches(texts[i]), before[i]) << round;
  }
}

}  // namespace
}  // namespace elvarin::regex

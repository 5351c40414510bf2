// Cross-check against verbiste: every simple-tense form of every verb that
// french-conjugator knows, from a reference it wrote (tools/morph/verbiste_reference.py),
// so the test does not need verbiste installed.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/split.h"
#include "morph/conj.h"

namespace elvarin::morph::conj {
namespace {

// Built from the source root set at compile time, so the test does not depend on the working
// directory.
const std::string kData = std::string(ELVARIN_SOURCE_ROOT) + "/morph/tests/data/";

// Returns no lines when the file cannot be opened, which the caller's size check turns into a
// failure. Only lines ended by a newline are returned.
std::vector<std::string> gz_lines(const std::string& path) {
  std::vector<std::string> lines;
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return lines;
  std::string line;
  char buf[4096];
  // gzgets stops at a newline or after 4095 characters, so a longer line arrives in pieces and is
  // collected in line until its newline comes.
  while (gzgets(f, buf, sizeof buf)) {
    line += buf;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
    }
  }
  gzclose(f);
  return lines;
}

// (verb, tense or "*") of the reviewed differences.
std::set<std::pair<std::string, std::string>> reviewed() {
  std::set<std::pair<std::string, std::string>> out;
  std::ifstream in(kData + "verbiste-differences.tsv");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    auto f = split(line, '\t');
    // The first two columns form the key; the third is required but not kept. If the file is
    // missing the set is empty, and every difference it would cover is reported as unexplained.
    if (f.size() == 3) out.emplace(f[0], f[1]);
  }
  return out;
}

// The order must match the "|" slots of the reference, since forms are paired by index. The ":1ś"
// form is not compared.
std::vector<std::string_view> persons_of(std::string_view tense) {
  if (tense == ":P") return {":P"};
  if (tense == ":Q") return {":m:s", ":m:p", ":f:s", ":f:p"};  // verbiste's order
  if (tense == ":E") return {":2s", ":1p", ":2p"};
  return {":1s", ":2s", ":3s", ":1p", ":2p", ":3p"};
}

bool contains(const std::vector<std::string_view>& v, std::string_view s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// The reviewed entry that covers a verb and tense, if any.
std::optional<std::pair<std::string, std::string>> listed_key(
    const std::set<std::pair<std::string, std::string>>& listed, const std::string& verb, const std::string& tense) {
  // The exact tense is tried before "*", so a general entry is marked as used only when no
  // specific one applies.
  for (const std::string& key : {tense, std::string("*")})
    if (listed.contains({verb, key})) return std::pair{verb, key};
  return std::nullopt;
}

TEST(VerbisteCrossCheck, EverySimpleTenseFormAgrees) {
  const auto lines = gz_lines(kData + "verbiste-reference.tsv.gz");
  // A missing or truncated reference would otherwise pass with few or no comparisons.
  ASSERT_GT(lines.size(), 60000u) << "référence illisible";
  const auto listed = reviewed();
  std::set<std::pair<std::string, std::string>> used;
  std::size_t forms = 0, equal = 0, by_rule = 0, by_list = 0;
  std::vector<std::string> unexplained;

  for (const std::string& line : lines) {
    const auto f = split(line, '\t');
    ASSERT_EQ(f.size(), 3u) << line;
    const std::string verb(f[0]), tense(f[1]);
    const auto slots = split(f[2], '|');
    const auto persons = persons_of(tense);
    ASSERT_EQ(slots.size(), persons.size()) << line;
    const auto vtyp = get_vtyp(verb);
    std::string singular;
    for (std::size_t i = 0; i < persons.size(); ++i) {
      ++forms;
      // One slot may list several accepted variants separated by commas; ours need only equal one.
      // An empty slot becomes an empty list, meaning no form.
      const auto theirs = slots[i].empty() ? std::vector<std::string_view>{} : split(slots[i], ',');
      const std::string ours = get_conj(verb, tense, persons[i]).value_or("(verbe inconnu)");
      if (i == 0) singular = ours;
      // An empty participle after the first is read as "same as the masculine singular", the
      // fallback that seek_ppas applies. So if ours has only "pris" for the masculine and the
      // plural slot says "pris", they agree.
      const bool participle_rest = tense == ":Q" && i > 0 && ours.empty();
      if ((theirs.empty() && ours.empty()) || contains(theirs, ours) ||
          (participle_rest && contains(theirs, singular))) {
        ++equal;
        continue;
      }
      // With both feminines empty as well, the participle is taken as invariable and a plural or
      // feminine on the other side is accepted. The "x" keeps an unknown verb from passing as an
      // empty form.
      const bool invariable = participle_rest && get_conj(verb, ":Q", ":f:s").value_or("x").empty() &&
                              get_conj(verb, ":Q", ":f:p").value_or("x").empty();
      // Position 5 of the type code is 'r' for reciprocal verbs, which have no "je" or "tu" form.
      const bool reciprocal = ours.empty() && vtyp && (*vtyp)[5] == 'r' && (persons[i] == ":1s" || persons[i] == ":2s");
      if (invariable || reciprocal) {
        ++by_rule;
        continue;
      }
      // Reached only when no rule applies, so an entry whose differences are all explained by
      // rules stays unused and fails below.
      if (auto key = listed_key(listed, verb, tense)) {
        used.insert(*key);
        ++by_list;
        continue;
      }
      unexplained.push_back(
          fmt::format("{} {} {} : nous « {} », verbiste « {} »", verb, tense, persons[i], ours, slots[i]));
    }
  }
  EXPECT_TRUE(unexplained.empty())
      << unexplained.size() << " écarts non expliqués, dont :\n"
      << fmt::format("{}",
                     fmt::join(std::span(unexplained).first(std::min<std::size_t>(unexplained.size(), 40)), "\n"));
  // Keeps the list exact: an entry that no longer covers a difference must be removed.
  for (const auto& entry : listed)
    EXPECT_TRUE(used.contains(entry)) << "écart listé mais disparu : " << entry.first << " " << entry.second;
  const std::string figure =
      fmt::format("{} formes : {} identiques ({:.2f} %), {} par règle, {} listées", forms, equal,
                  100.0 * static_cast<double>(equal) / static_cast<double>(forms), by_rule, by_list);
  RecordProperty("accord", figure);
  std::cout << figure << "\n";
}

}  // namespace
}  // namespace elvarin::morph::conj

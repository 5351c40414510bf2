// Reading of the context patterns. The engine tried first has no look-around, so the one
// negative look-ahead that may end a motif is split off and tested on its own.
#include <optional>

#include "quebec/lines.h"
#include "quebec/reading.h"
#include "quebec/text.h"

namespace elvarin::quebec::reading {
namespace {

constexpr std::size_t kFieldCount = 6;  // motif, mot, registres, sens, équivalents, source
constexpr std::string_view kLookAheadOpen = "(?!";

struct Motif {
  std::string_view main;
  std::optional<std::string_view> look_ahead;
};

// "X(?!Y)" gives main X and look-ahead Y, cut at the last "(?!".
Motif split_motif(std::string_view motif) {
  const std::size_t open = motif.rfind(kLookAheadOpen);
  if (open == std::string_view::npos || !motif.ends_with(')')) return {motif, std::nullopt};
  const std::size_t body = open + kLookAheadOpen.size();
  if (body > motif.size() - 1) return {motif, std::nullopt};
  return {motif.substr(0, open), motif.substr(body, motif.size() - 1 - body)};
}

std::optional<ContextPattern> read_pattern(const std::vector<std::string_view>& f) {
  const Motif motif = split_motif(f[0]);
  auto main = regex::Regex::compile("(?i)" + std::string(motif.main));
  if (!main) return std::nullopt;
  std::optional<regex::Regex> not_followed_by;
  if (motif.look_ahead) {
    // A look-ahead that does not compile is dropped; the pattern stays.
    if (auto la = regex::Regex::compile("(?i)^(?:" + std::string(*motif.look_ahead) + ")")) {
      not_followed_by.emplace(std::move(*la));
    }
  }
  QcSense sense;
  sense.pos = "nom commun";
  sense.registers = csv_list(f[2]);
  sense.gloss = f[3];
  sense.international_equivalents = csv_list(f[4]);
  sense.wiktionnaire_url = f[5];
  return ContextPattern{std::string(f[1]), std::move(sense), std::move(*main), std::move(not_followed_by)};
}

}  // namespace

std::vector<ContextPattern> read_patterns(std::string_view text) {
  std::vector<ContextPattern> out;
  lines::for_each(text, [&](std::string_view line) {
    if (lines::skipped(line)) return;
    const auto f = lines::fields(line);
    if (f.size() < kFieldCount) return;
    if (auto p = read_pattern(f)) out.push_back(std::move(*p));
  });
  return out;
}

}  // namespace elvarin::quebec::reading

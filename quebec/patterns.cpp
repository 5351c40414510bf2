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

// Index just past the group or class that opens at `i` ("(" or "["), escapes honoured.
std::size_t skip_nested(std::string_view m, std::size_t i) {
  const char open = m[i];
  const char close = open == '(' ? ')' : ']';
  int depth = 0;
  for (; i < m.size(); ++i) {
    if (m[i] == '\\') {
      ++i;
    } else if (open == '(' && m[i] == '[') {
      i = skip_nested(m, i) - 1;
    } else if (m[i] == open) {
      ++depth;
    } else if (m[i] == close && --depth == 0) {
      return i + 1;
    }
  }
  return m.size();
}

// The longest run of plain characters that every match of group 1 must hold, lower-cased:
// "(réalis(?:er|e))" gives "réalis", "(chars?)" gives "char". Empty when group 1 is missing
// or holds an alternation at its own level.
std::string required_literal(std::string_view m) {
  std::size_t i = 0;
  while (i < m.size() && !(m[i] == '(' && (i + 1 >= m.size() || m[i + 1] != '?'))) {
    if (m[i] == '\\') ++i;
    if (i < m.size() && m[i] == '[') i = skip_nested(m, i) - 1;
    ++i;
  }
  std::string best;
  std::string run;
  std::size_t last_char = 0;  // byte index in `run` where its last character starts
  auto end_run = [&] {
    if (run.size() > best.size()) best = run;
    run.clear();
  };
  for (++i; i < m.size() && m[i] != ')'; ++i) {
    const char c = m[i];
    if (c == '|') return {};
    if (c == '?' || c == '*' || c == '{') {
      run.resize(last_char);  // the character before is optional
      end_run();
      if (c == '{') i = m.find('}', i) == std::string_view::npos ? m.size() : m.find('}', i);
    } else if (c == '\\') {
      end_run();
      ++i;
    } else if (c == '(' || c == '[') {
      end_run();
      i = skip_nested(m, i) - 1;
    } else if (c == '+' || c == '.' || c == '^' || c == '$') {
      end_run();
    } else {
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) last_char = run.size();
      run += c;
    }
  }
  end_run();
  return norm_key(best);
}

ContextPattern read_pattern(const std::vector<std::string_view>& f) {
  const Motif motif = split_motif(f[0]);
  std::optional<regex::LazyRegex> not_followed_by;
  if (motif.look_ahead) {
    // The backtracking engine builds these short alternations at a third of the linear
    // engine's cost.
    not_followed_by.emplace("(?i)^(?:" + std::string(*motif.look_ahead) + ")",
                            regex::LazyRegex::Engines::BacktrackingOnly);
  }
  QcSense sense;
  sense.pos = "nom commun";
  sense.registers = csv_list(f[2]);
  sense.gloss = f[3];
  sense.international_equivalents = csv_list(f[4]);
  sense.wiktionnaire_url = f[5];
  return ContextPattern{std::string(f[1]), std::move(sense), regex::LazyRegex("(?i)" + std::string(motif.main)),
                        std::move(not_followed_by), required_literal(motif.main)};
}

}  // namespace

std::vector<ContextPattern> read_patterns(std::string_view text) {
  std::vector<ContextPattern> out;
  lines::for_each(text, [&](std::string_view line) {
    if (lines::skipped(line)) return;
    const auto f = lines::fields(line);
    if (f.size() < kFieldCount) return;
    out.push_back(read_pattern(f));
  });
  return out;
}

}  // namespace elvarin::quebec::reading

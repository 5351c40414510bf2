// Annotation of one paragraph: context patterns, then expressions, then single words.
#include <algorithm>
#include <array>
#include <optional>

#include <unicode/uchar.h>

#include "common/sorted_spans.h"
#include "common/utf8.h"
#include "quebec/chars.h"
#include "quebec/lexicon.h"
#include "quebec/text.h"

namespace elvarin::quebec {
namespace {

struct Span {
  std::size_t start;
  std::size_t end;
};

// Spans claimed during one call (by context patterns and expressions, or code pieces); few,
// so a plain list.
class Covered {
 public:
  Covered() = default;
  bool overlaps(std::size_t s, std::size_t e) const {
    return std::ranges::any_of(spans_, [&](const Span& c) { return s < c.end && c.start < e; });
  }
  void add(std::size_t s, std::size_t e) { spans_.push_back({s, e}); }

 private:
  std::vector<Span> spans_;
};

bool holds_space(const KeyImage& keys, std::uint32_t k) { return keys.word(k).find(' ') != std::string::npos; }

void keep(std::vector<Annotation>& out, std::optional<Annotation> a) {
  if (a) out.push_back(std::move(*a));
}

// Whether the text after a match starts with the pattern's excluded continuation.
bool followed_by_exclusion(const ContextPattern& p, std::string_view rest) {
  const regex::Regex* re = p.not_followed_by ? p.not_followed_by->get() : nullptr;
  return re != nullptr && re->match_prefix(rest).has_value();
}

// `required`: the patterns' `required`, by pattern.
void annotate_patterns(const std::vector<ContextPattern>& patterns, const LiteralIndex& required,
                       std::string_view paragraph, bool international, std::span<const ByteSpan> code, Covered& covered,
                       std::vector<Annotation>& out) {
  // The expressions run on valid UTF-8 only.
  if (!utf8::is_valid(paragraph)) return;
  std::vector<regex::Span> groups;
  std::vector<bool> held;
  required.find(norm_key(paragraph), held);
  for (std::size_t k = 0; k < patterns.size(); ++k) {
    const ContextPattern& p = patterns[k];
    if (!held[k]) continue;
    const regex::Regex* re = p.pattern.get();
    if (re == nullptr) continue;
    std::size_t pos = 0;
    regex::Budget budget;
    while (pos <= paragraph.size() && re->find_at(paragraph, pos, groups, budget)) {
      const regex::Span whole = groups[0];
      if (whole.end > whole.start) {
        pos = whole.end;
      } else if (whole.end < paragraph.size()) {
        pos = whole.end + utf8::sequence_length(static_cast<unsigned char>(paragraph[whole.end]));
      } else {
        pos = paragraph.size() + 1;
      }
      if (groups.size() < 2 || !groups[1].present()) continue;
      if (followed_by_exclusion(p, paragraph.substr(whole.end))) continue;
      const regex::Span g = groups[1];
      if (sorted_spans::overlaps(code, g.start, g.end)) continue;
      auto a = make_annotation(g.start, g.end, p.word, std::span(&p.sense, 1), international, false);
      if (a) {
        a->context_start = whole.start;
        a->context_end = whole.end;
      }
      keep(out, std::move(a));
      covered.add(g.start, g.end);
    }
  }
}

// The keys under which a token may be found: its text, then its lemmas, without repeats (a
// lemma whose key repeats an earlier one would find the same entry, or none).
struct TokenKeys {
  std::vector<std::string> keys;
  bool lemma_is_own_text = false;  // a lemma is the word itself: a standard reading when unlisted
};

std::vector<TokenKeys> token_keys(std::span<const WordToken> tokens) {
  std::vector<TokenKeys> out(tokens.size());
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    std::vector<std::string>& keys = out[i].keys;
    keys.push_back(norm_key(tokens[i].text));
    for (const std::string& lemma : tokens[i].lemmas) {
      std::string k = norm_key(lemma);
      if (k == keys.front()) out[i].lemma_is_own_text = true;
      if (std::ranges::find(keys, k) == keys.end()) keys.push_back(std::move(k));
    }
  }
  return out;
}

// Only spaces between two tokens: an expression does not run across punctuation (« En fait,
// certains serveurs » holds no « faire certain »).
bool only_spaces(std::string_view between) {
  for (std::size_t i = 0; i < between.size();) {
    const auto d = chars::at(between, i);
    if (!chars::is_space(d.cp)) return false;
    i += d.len;
  }
  return true;
}

// Whether every sense of the entry is a verb or a verbal locution.
bool verbal(const QcEntry& entry) {
  return !entry.senses.empty() && std::ranges::all_of(entry.senses, [](const QcSense& s) {
    return s.pos.starts_with("verbe") || s.pos.starts_with("locution verbale");
  });
}

// Words after which an inflected form is no verb: determiners (« un fait sûr », « le fait ») and
// the prepositions of adverbial locutions (« tout à fait », « en fait », « au fait »). An
// infinitive may follow the same words as a verb (« à faire », « le faire »).
constexpr auto kNotBeforeVerbForm = std::to_array<std::string_view>(
    {"un",  "une", "le", "la", "les", "l’",  "l'",  "ce",  "cet",   "cette", "ces", "du",  "des",   "au", "aux", "mon",
     "ton", "son", "ma", "ta", "sa",  "mes", "tes", "ses", "notre", "votre", "nos", "vos", "leurs", "à",  "en"});

// Whether the token at i, the first word `word` of a verbal expression, is an inflected form
// that the word before it reads as no verb.
bool not_a_verb_here(std::span<const WordToken> tokens, std::size_t i, std::string_view word) {
  if (i == 0 || norm_key(tokens[i].text) == word) return false;
  const std::string before = norm_key(tokens[i - 1].text);
  return std::ranges::find(kNotBeforeVerbForm, before) != kNotBeforeVerbForm.end();
}

// The first expression, longest first, that starts at token i.
std::optional<KeyImage::Expression> expression_at(const KeyImage& index, const std::vector<TokenKeys>& keys,
                                                  std::string_view paragraph, std::span<const WordToken> tokens,
                                                  std::size_t i) {
  for (const std::string& candidate : keys[i].keys) {
    const KeyImage::Range range = index.expressions(candidate);
    for (std::uint32_t x = range.first; x < range.first + range.count; ++x) {
      const KeyImage::Expression e = index.expression(x);
      if (i + e.word_count > keys.size()) continue;
      bool all = true;
      for (std::uint32_t j = 0; j < e.word_count && all; ++j) {
        const auto& k = keys[i + j].keys;
        all = std::ranges::find(k, index.expression_word(e, j)) != k.end() &&
              (j == 0 ||
               (tokens[i + j - 1].end <= tokens[i + j].start &&
                only_spaces(paragraph.substr(tokens[i + j - 1].end, tokens[i + j].start - tokens[i + j - 1].end))));
      }
      if (all) return e;
    }
  }
  return std::nullopt;
}

// Whether a word of two letters or more is written in capitals only: an acronym or a heading
// (« TIP », « CLSC »).
bool is_capitalised_word(std::string_view w) {
  std::size_t letters = 0;
  for (std::size_t i = 0; i < w.size();) {
    const auto d = utf8::decode(w, i);
    if (!d) return false;
    if (u_islower(static_cast<UChar32>(d->cp))) return false;
    if (u_isUAlphabetic(static_cast<UChar32>(d->cp))) ++letters;
    i += d->len;
  }
  return letters >= 2;
}

// The entry of a single word: that of its text, unless written with a space; else that of the
// first lemma that has one written without a space, provided the token has no standard reading,
// that is no lemma without an entry (the noun « texte » beside the verb « texter », « parties »
// of « partie » beside « party »): only a context pattern may then select the regional one.
const QcEntry* single_word_entry(const QuebecLexicon& lexicon, const TokenKeys& token) {
  const KeyImage& index = lexicon.keys();
  const auto& keys = token.keys;
  if (const auto own = index.find(keys.front())) return holds_space(index, *own) ? nullptr : &lexicon.entry(*own);
  if (keys.size() < 2 || token.lemma_is_own_text) return nullptr;
  std::optional<std::uint32_t> found;
  for (std::size_t k = 1; k < keys.size(); ++k) {
    const auto it = index.find(keys[k]);
    if (!it) return nullptr;  // a standard reading
    if (!found && !holds_space(index, *it)) found = it;
  }
  return found ? &lexicon.entry(*found) : nullptr;
}

}  // namespace

std::vector<Annotation> QuebecLexicon::annotate(std::string_view paragraph, std::span<const WordToken> tokens,
                                                bool international, std::span<const ByteSpan> code) const {
  std::vector<Annotation> out;
  Covered covered;
  annotate_patterns(patterns_, required_, paragraph, international, code, covered, out);
  const auto keys = token_keys(tokens);

  if (keys_.has_expressions()) {
    for (std::size_t i = 0; i < tokens.size();) {
      const auto e = expression_at(keys_, keys, paragraph, tokens, i);
      if (!e) {
        ++i;
        continue;
      }
      const std::size_t s = tokens[i].start;
      const std::size_t end = tokens[i + e->word_count - 1].end;
      const QcEntry& entry = this->entry(e->key);
      if (verbal(entry) && not_a_verb_here(tokens, i, keys_.expression_word(*e, 0))) {
        ++i;
        continue;
      }
      if (!covered.overlaps(s, end) && !sorted_spans::overlaps(code, s, end)) {
        keep(out, make_annotation(s, end, entry.word, entry.senses, international, false));
        covered.add(s, end);
      }
      i += e->word_count;
    }
  }

  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const WordToken& t = tokens[i];
    if (covered.overlaps(t.start, t.end) || sorted_spans::overlaps(code, t.start, t.end)) continue;
    const QcEntry* entry = single_word_entry(*this, keys[i]);
    // An acronym and a lower-case word are different words, whichever is the entry.
    if (entry == nullptr || is_capitalised_word(t.text) != is_capitalised_word(entry->word)) continue;
    // A verb of the table that the spelling lexicon knows as another word (« le tuner radio »):
    // only a context pattern reads the verb there.
    if (t.known_not_verb && verbal(*entry)) continue;
    keep(out,
         make_annotation(t.start, t.end, entry->word, entry->senses, international, entry->has_non_regional_sense));
  }

  std::ranges::stable_sort(out, [](const Annotation& a, const Annotation& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  });
  return out;
}

}  // namespace elvarin::quebec

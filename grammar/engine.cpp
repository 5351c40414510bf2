/*
 * Checks a paragraph in two passes that share one Parser, made afresh for each call. The paragraph
 * pass rewrites the text, which is then normalised if needed and split into sentences; each
 * sentence gets its tokens before the sentence pass runs on it. Findings collect in the Parser
 * under their start offset, with a priority that settles clashes, and are taken out sorted at the
 * end. Lookups are cached in the Parser and its tokens even by const methods, so a Parser must
 * stay within one thread.
 */
#include "grammar/parser.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "common/sentences.h"
#include "common/utf8.h"
#include "grammar/cut_tokens.h"
#include "grammar/reading_tails.h"
#include "grammar/running_text.h"
#include "grammar/text.h"

namespace elvarin::grammar {

namespace {

// Sentences shorter than this (in characters) are not given to the sentence pass.
constexpr std::size_t kMinSentenceChars = 3;
// The notice's first word is cut at this length.
constexpr std::size_t kMaxNoticeWordBytes = 64;

// A count with its thousands apart: « 200 013 ».
std::string grouped(std::size_t n) {
  std::string digits = std::to_string(n), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever a multiple of three digits remains: for 200013, at i = 3 with
    // three left. The test on i keeps one from leading the number.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += "\u202F";
    out += digits[i];
  }
  return out;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }

// The notice of a sentence [s, e) of the normalised text too long to be read, on its first
// word (at most kMaxNoticeWordBytes, cut at a character), in positions of that text.
GrammarError unread_sentence(std::string_view norm_text, std::size_t s, std::size_t e, std::size_t chars) {
  std::size_t start = s;
  while (start < e && is_space(norm_text[start])) ++start;
  std::size_t end = start;
  while (end < e && end - start < kMaxNoticeWordBytes && !is_space(norm_text[end])) ++end;
  while (end < e && !text::is_boundary(norm_text, end)) ++end;
  // Reached only when the sentence is all spaces; start is then e, so the range stays empty and
  // check drops the notice.
  if (end == start) end = std::min(e, start + 1);
  GrammarError notice;
  notice.rule_id = std::string(kUnreadSentenceRule);
  notice.error_type = std::string(kUnreadSentenceOption);
  notice.message = fmt::format(
      "Phrase trop longue pour l'analyse grammaticale : {} caractères ({} au plus) ; sa grammaire n'est pas vérifiée.",
      grouped(chars), grouped(kMaxSentenceChars));
  notice.start = start;
  notice.end = end;
  notice.kind = {FindingCategory::Grammar, FindingSeverity::Warning};
  return notice;
}

}  // namespace

GrammarChecker::GrammarChecker(std::shared_ptr<const lexicon::Lexicon> lexicon)
    : GrammarChecker(Rules::load(), std::move(lexicon)) {}

GrammarChecker::GrammarChecker(Rules rules, std::shared_ptr<const lexicon::Lexicon> lexicon)
    : rules_(std::make_unique<const Rules>(std::move(rules))), lexicon_(std::move(lexicon)) {}

// The move operations and destructor are defined here because the header only forward-declares
// Rules, and unique_ptr needs the complete type to delete it.
GrammarChecker::GrammarChecker(GrammarChecker&&) noexcept = default;
GrammarChecker& GrammarChecker::operator=(GrammarChecker&&) noexcept = default;
GrammarChecker::~GrammarChecker() = default;

const Rules& rules_of(const GrammarChecker& checker) { return *checker.rules_; }

const Options& GrammarChecker::option_defaults() const { return rules_->option_defaults; }

FindingKind GrammarChecker::finding_kind(std::string_view error_type) const { return rules_->finding_kind(error_type); }

std::vector<OptionEntry> GrammarChecker::option_layout() const {
  std::vector<OptionEntry> out;
  const auto label_of = [&](std::string_view key) {
    const auto it = rules_->option_labels.find(key);
    // A key without a label stands as its own label, with an empty description, so an option of
    // the layout is listed even if it is unlabelled.
    return it == rules_->option_labels.end() ? OptionLabel{key, {}} : it->second;
  };
  for (const OptionCategory& category : rules_->option_layout) {
    const auto found = rules_->option_labels.find(category.category);
    const std::string_view category_label =
        found == rules_->option_labels.end() ? category.category : found->second.label;
    for (const auto& row : category.rows)
      for (const std::string_view option : row) {
        const OptionLabel label = label_of(option);
        out.push_back({category.category, category_label, option, label.label, label.description});
      }
  }
  return out;
}

std::vector<GrammarError> GrammarChecker::parse(std::string_view text, const Options& options,
                                                std::string_view country) const {
  return check(text, options, country, nullptr);
}

std::vector<GrammarError> GrammarChecker::parse(std::string_view text, const Options& options, std::string_view country,
                                                const CutText& cut) const {
  return check(text, options, country, &cut);
}

std::vector<GrammarError> GrammarChecker::check(std::string_view text, const Options& options, std::string_view country,
                                                const CutText* cut) const {
  if (!utf8::is_valid(text)) return {};
  Parser p(*this, text, options, country);
  // The pass works on p.text itself and leaves its result there.
  p.parse_text(std::move(p.text), p.original_text(), true, 0, rules_->paragraph_groups);

  // The sentence pass reads a normalised paragraph; norm_map takes it back to p.text.
  text::Normalised norm;
  const bool normalised = text::needs_normalising(p.text, p.text_map.has_value());
  if (normalised) {
    norm = text::normalise(p.text, p.original_text(), p.text_map);
    p.norm_map = std::move(norm.map);
  }
  // These views point into norm or p.text, so neither text may change until the sentence loop is
  // over.
  const std::string_view norm_text = normalised ? std::string_view(norm.text) : p.text;
  const std::string_view norm_original_text = normalised ? std::string_view(norm.original_text) : p.original_text();

  std::vector<GrammarError> notices;
  for (const auto& [s, e] : sentences::split(norm_text, sentences::Cut::BeforeCapital)) {
    const std::string_view sentence = norm_text.substr(s, e - s);
    // Both length limits count characters, not bytes: "été" is 3 characters in 5 bytes and is
    // still read.
    const std::size_t chars = utf8::count_chars(sentence);
    if (chars > kMaxSentenceChars) {
      // A table laid out on one line is no sentence: it is not read, and nothing is told of it.
      if (!text::reads_as_running_text(sentence)) continue;
      GrammarError notice = unread_sentence(norm_text, s, e, chars);
      // Positions go back in two steps, from the normalised text to p.text, then to the paragraph
      // as given. A span can shrink to nothing on the way, hence the test before it is kept.
      notice.start = p.paragraph_pos(map_pos(p.norm_map, notice.start));
      notice.end = p.paragraph_pos(map_pos(p.norm_map, notice.end));
      if (notice.start < notice.end) notices.push_back(std::move(notice));
      continue;
    }
    if (chars < kMinSentenceChars) continue;
    p.sentence = engine::make_shared_str(sentence);
    // The same byte range is cut from both texts, which relies on the normalised original keeping
    // the same offsets as the normalised text.
    p.sentence0 = engine::make_shared_str(norm_original_text.substr(s, e - s));
    p.sentence_offset = s;
    // Maps left by the previous sentence would misplace the findings of this one.
    p.sentence_map.reset();
    p.token_sentence_map.reset();
    std::optional<std::vector<engine::TokenRef>> cut_tokens;
    // The cut is in offsets of the given paragraph, so the sentence's start is mapped back first.
    // If the bytes there differ or a token crosses an end, nothing comes back and the sentence is
    // tokenised anew.
    if (cut != nullptr) cut_tokens = tokens_from_cut(*cut, p.paragraph_pos(map_pos(p.norm_map, s)), sentence);
    p.tokens = cut_tokens ? std::move(*cut_tokens) : Parser::tokenize(*lexicon_, *p.sentence);
    p.rebuild_token_pos();
    const engine::SharedStr sentence0 = p.sentence0;  // kept alive for the pass that reads it
    p.parse_text(std::string(*p.sentence), *sentence0, false, s, rules_->sentence_groups);
    if (!p.trace.empty()) {
      std::fputs(p.trace.c_str(), stderr);
      p.trace.clear();
      p.trace_tokens.clear();
    }
  }

  std::vector<GrammarError> errors = p.take_errors();
  // Without notices the order from take_errors already holds.
  if (notices.empty()) return errors;
  errors.insert(errors.end(), std::make_move_iterator(notices.begin()), std::make_move_iterator(notices.end()));
  // Being stable, the sort leaves a notice after an error that has the same start and end.
  std::stable_sort(errors.begin(), errors.end(), [](const GrammarError& a, const GrammarError& b) {
    return std::pair(a.start, a.end) < std::pair(b.start, b.end);
  });
  return errors;
}

// Until a sentence is set, sentence and sentence0 share one empty text, so the paragraph pass can
// read both. Since sentence0 is copied from sentence, it must be declared after it.
Parser::Parser(const GrammarChecker& checker_, std::string_view text_, const Options& options_,
               std::string_view country_)
    : text(text_),
      checker(checker_),
      options(options_),
      country(country_),
      sentence(engine::make_shared_str("")),
      sentence0(sentence),
      original_text_(text_) {}

bool Parser::may_report(std::size_t start, std::int32_t priority) const {
  if (!errors_.contains(start)) return true;
  const auto prio = priorities_.find(start);
  // Only a strictly higher priority replaces a finding: against a recorded 4, another 4 is refused
  // and a 5 accepted. On a tie the first one stays.
  return prio == priorities_.end() || prio->second < priority;
}

// Overwrites whatever stands at this start without comparing priorities; may_report is the test to
// make beforehand.
void Parser::report(GrammarError error, std::int32_t priority) {
  const std::size_t start = error.start;
  errors_.insert_or_assign(start, std::move(error));
  priorities_.insert_or_assign(start, priority);
}

// The priority entry stays behind but cannot block a later finding, since may_report looks in
// errors_ first and the next report overwrites it.
void Parser::withdraw(std::size_t start) { errors_.erase(start); }

std::vector<GrammarError> Parser::take_errors() {
  std::vector<GrammarError> out;
  out.reserve(errors_.size());
  for (auto& [start, error] : errors_) out.push_back(std::move(error));
  errors_.clear();
  priorities_.clear();
  // Starts are unique (the map's keys), so the order is total.
  std::sort(out.begin(), out.end(), [](const GrammarError& a, const GrammarError& b) {
    return std::pair(a.start, a.end) < std::pair(b.start, b.end);
  });
  return out;
}

std::size_t Parser::token_index(std::int64_t k) const {
  const auto n = static_cast<std::int64_t>(tokens.size());
  if (n == 0) {
    // The list always holds "<start>" and "<end>" while rule functions run.
    std::fputs("elvarin-grammar : liste de jetons vide\n", stderr);
    std::abort();
  }
  // Negative positions count from the end, then out-of-range ones are clamped: with 5 tokens, -1
  // gives 4, 7 gives 4 and -9 gives 0.
  if (k < 0) k += n;
  return static_cast<std::size_t>(std::clamp<std::int64_t>(k, 0, n - 1));
}

bool Parser::rule_option(std::string_view name) const {
  // The slot is chosen and checked by the name's address and size, not its characters. Names must
  // therefore stay in place unchanged while the Parser lives; a collision or an equal name
  // elsewhere only costs a new lookup.
  OptionSlot& slot = rule_options_[(reinterpret_cast<std::uintptr_t>(name.data()) >> 3) % rule_options_.size()];
  if (slot.name != name.data() || slot.size != name.size()) slot = {name.data(), name.size(), option(name)};
  return slot.on;
}

const lexicon::Morphs& Parser::token_morph(const engine::Token& t) const {
  // Readings set on the token itself, as on the markers, take precedence over those of the
  // lexicon.
  if (t.morph) return t.morph;
  return lexicon_morph(t);
}

std::span<const std::uint32_t> Parser::reading_tails(const engine::Token& t) const {
  return t.tails.of(token_morph(t));
}

std::span<const std::uint32_t> Parser::reading_tails(const lexicon::Morphs& list) const {
  const auto address = reinterpret_cast<std::uintptr_t>(list.get());
  // Different lists can fall on one slot, so the list itself is passed along with the choice of
  // slot.
  return list_tails_[(address >> 4) % list_tails_.size()].of(list);
}

const std::vector<std::string>& Parser::lexicon_lemmas(const engine::Token& t) const {
  if (t.lemmas_looked_up != t.value) {
    t.lexicon_lemmas = lexicon().get_lemma(*t.value);
    // Only as many lemmas are hashed as the token has slots for, and slots past the last lemma
    // keep old values, so the lemma count bounds which hashes are current.
    for (std::size_t i = 0; i < t.lemma_hashes.size() && i < t.lexicon_lemmas.size(); ++i)
      t.lemma_hashes[i] = Graph::text_hash(t.lexicon_lemmas[i]);
    // Recorded after the lookup, so one that throws is not taken for done; a token given a new
    // value is looked up again.
    t.lemmas_looked_up = t.value;
  }
  return t.lexicon_lemmas;
}

// Gives the lexicon's own readings even when the token carries others in morph, unlike
// token_morph.
const lexicon::Morphs& Parser::lexicon_morph(const engine::Token& t) const {
  if (t.looked_up != t.value) {
    t.lexicon_morph = lexicon().get_morph(*t.value);
    t.looked_up = t.value;
  }
  return t.lexicon_morph;
}

}  // namespace elvarin::grammar

/*
 * Builds the engine and runs the checks of a text. The driver receives the whole text and calls
 * back into analyze_paragraph, where one set of tokens and code spans serves the successive
 * phases. These append to a single list, which is filtered for English passages and sorted at the
 * end. The checker for all spellings is built at creation, while those of the other variants are
 * built on first use and kept under a lock.
 */
#include "core/engine_impl.h"

#include <algorithm>
#include <utility>

#include "common/ascii.h"
#include "common/sorted_spans.h"
#include "common/utf8.h"
#include "core/engine_links.h"
#include "prose_code/code_spans.h"
#include "prose_code/english_quotes.h"
#include "core/grammar_options.h"
#include "core/grammar_phase.h"
#include "core/make_diag.h"
#include "core/morph_lookup.h"
#include "core/quantifier.h"
#include "core/regional_phase.h"
#include "core/sms_c.h"
#include "core/spelling.h"
#include "core/style.h"

namespace elvarin::core {

namespace {

using prose_code::CodeKind;
using prose_code::CodeSpan;

// With the « ocr » option on, an unknown lower-case word, or one whose letters hold a digit, is
// more often a misread French word (« rnaison », « c0mme ») than a command or package name: the
// rules read it instead of a masked span.
bool misread_word(std::string_view paragraph, const CodeSpan& s) {
  // An unknown word is released whatever its letters, an identifier only when it is made of
  // lower-case letters and digits: « c0mme » is read by the rules, while « foo_bar » stays masked
  // because of its underscore.
  if (s.kind == CodeKind::UnknownWord) return true;
  if (s.kind != CodeKind::Identifier) return false;
  const std::string_view text = paragraph.substr(s.start, s.end - s.start);
  return std::all_of(text.begin(), text.end(), [](char c) { return ascii::lower(c) || ascii::digit(c); });
}

// Only the grammar pass gets this reduced list; the spelling and regional phases receive the full
// one, even with « ocr » on.
std::vector<CodeSpan> grammar_code(std::string_view paragraph, std::span<const CodeSpan> code,
                                   const grammar::Options& grammar_options) {
  const bool ocr = grammar::option_on(grammar_options, "ocr");
  std::vector<CodeSpan> kept;
  for (const CodeSpan& s : code)
    if (!ocr || !misread_word(paragraph, s)) kept.push_back(s);
  return kept;
}

constexpr std::string_view kLanguage = "fr";

spell::SpellingVariant graph_of(SpellingVariant v) {
  switch (v) {
    case SpellingVariant::Classic: return spell::SpellingVariant::Classic;
    case SpellingVariant::Reform1990: return spell::SpellingVariant::Reform1990;
    case SpellingVariant::All: break;
  }
  return spell::SpellingVariant::All;
}

// Any profile other than International is checked as Canadian.
std::string_view country_of(Profile p) { return p == Profile::International ? "FR" : "CA"; }

// The database found by the search, or why there is none.
void open_database(const EngineConfig& config, const DataPlaces& places, EngineImpl::Parts& parts) {
  // Leaves either an open database or an error text in `parts`, not both. Neither failure stops
  // the creation of the engine.
  const auto found = find_dictionary(config.data_path, places);
  if (!found) {
    parts.dictionary_error = database_not_found_message(places);
    return;
  }
  auto opened = dictionary::Dictionary::open(*found);
  if (opened) {
    parts.dictionary.emplace(std::move(*opened));
  } else {
    parts.dictionary_error = found->string() + " : " + opened.error().message();
  }
}

// A word of the dictionary; a word known only as a prefix (« proto », « multi ») written
// alone is none: it names code.
bool dictionary_word(const spell::SpellChecker& speller, std::string_view w) {
  if (!speller.is_valid_token(w)) return false;
  if (w.find('-') != std::string_view::npos) return true;  // « méta-données » reads as prefix and word
  const auto morphs = speller.get_morph(w);
  // One morphology without "/:Zp" is enough to make a word. A null list also counts as a word, but
  // an empty one does not, since all_of holds on an empty range.
  return !morphs || !std::all_of(morphs->begin(), morphs->end(),
                                 [](const std::string& m) { return m.find("/:Zp") != std::string::npos; });
}

// A word of the dictionary or of the regional lexicon (asked second: most words are in the
// dictionary).
bool known_word(const spell::SpellChecker& speller, const quebec::QuebecLexicon& regional, std::string_view w) {
  return dictionary_word(speller, w) || regional.lookup(w) != nullptr;
}

// The findings of the French checks (all but spelling) made inside English sentences, or inside
// English passages between quotes, go: the rules misread English as faulty French.
void drop_inside_english(std::span<const spell::tokenizer::Token> tokens, const prose_code::KnownWord& known,
                         std::vector<Diagnostic>& out) {
  const std::vector<prose_code::TextRange> english = prose_code::english_passages(tokens, known);
  if (english.empty()) return;
  // Acts on the findings present at the time of the call, so what a phase appends later is not
  // filtered.
  std::erase_if(out, [&](const Diagnostic& d) {
    return d.category != Category::Spelling &&
           sorted_spans::overlaps(std::span<const prose_code::TextRange>(english), d.start, d.end);
  });
}

}  // namespace

MorphLookup morph_lookup(const spell::SpellChecker& checker) {
  // The lookup keeps a reference to the checker, which must outlive it.
  return [&checker](std::string_view w) { return checker.get_morph(w); };
}

// Each ill-formed byte becomes one byte, so the length and the offsets do not change: the bytes 61
// FF 62 become 61 1A 62, and the last letter stays at offset 2.
std::string with_ill_formed_bytes_replaced(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    if (const auto d = utf8::decode(text, pos)) {
      out.append(text.substr(pos, d->len));
      pos += d->len;
    } else {
      out.push_back('\x1A');
      ++pos;
    }
  }
  return out;
}

std::expected<std::shared_ptr<Engine>, EngineError> Engine::create(const EngineConfig& config, EngineHooks hooks) {
  return EngineImpl::create(config, std::move(hooks));
}

std::expected<std::shared_ptr<EngineImpl>, EngineError> EngineImpl::create(const EngineConfig& config,
                                                                           EngineHooks hooks) {
  auto speller = spell::SpellChecker::with_dictionaries(
      std::string(kLanguage), spell::spellchecker::embedded_dictionary(spell::SpellingVariant::All), nullptr, nullptr,
      hooks.morph_cache_shard_entries.value_or(spell::MorphCache::kMaxShardEntries));
  // Must come before the braces below, which move `speller` away.
  auto lexicon = grammar_lexicon(speller);
  Parts parts{std::move(speller),
              grammar::GrammarChecker(std::move(lexicon)),
              nullptr,
              std::nullopt,
              std::nullopt,
              config.personal_dictionary,
              {},
              {}};
  open_database(config, hooks.data_places ? *hooks.data_places : current_data_places(), parts);
  if (config.personal_dictionary) {
    auto words = read_personal_dictionary(*config.personal_dictionary);
    if (words) {
      parts.personal_words = std::move(*words);
    } else if (config.unreadable_words == UnreadableWords::StartWithout) {
      // The reason is kept and the word list stays empty, so creation goes on.
      parts.personal_error = std::move(words.error());
    } else {
      return std::unexpected(std::move(words.error()));
    }
  }
  auto engine = std::make_shared<EngineImpl>(Key{}, std::move(parts), std::move(hooks));
  // The constructor only stores the personal words; this call hands them to the checker and
  // publishes them, so the engine must not be returned before it.
  engine->sync_user_words();
  return engine;
}

// attestation_ is given the address of the database held inside dictionary_ and a reference to the
// checker, so both members must be declared before it: members are initialised in declaration
// order, whatever the order of this list. Without a database it gets a null pointer.
EngineImpl::EngineImpl(Key, Parts parts, EngineHooks hooks)
    : speller_(std::move(parts.speller)),
      grammar_(std::move(parts.grammar)),
      regional_(parts.regional),
      dictionary_(std::move(parts.dictionary)),
      dictionary_error_(std::move(parts.dictionary_error)),
      attestation_(dictionary_ ? &*dictionary_ : nullptr, *speller_),
      on_paragraph_(std::move(hooks.on_paragraph)),
      morph_cache_shard_entries_(hooks.morph_cache_shard_entries.value_or(spell::MorphCache::kMaxShardEntries)),
      personal_path_(std::move(parts.personal_path)),
      personal_error_(std::move(parts.personal_error)),
      personal_words_(std::move(parts.personal_words)),
      driver_(std::move(hooks.driver)) {}

grammar::Options EngineImpl::grammar_options(const AnalysisOptions& options) const {
  return grammar_option_map(grammar_.option_defaults(), options.rule_options);
}

std::optional<std::vector<Diagnostic>> EngineImpl::analyze_text_cancellable(std::string_view text,
                                                                            const AnalysisOptions& options,
                                                                            const std::atomic<bool>& cancel) const {
  // The generation is read once, before any paragraph is analysed. A change of personal words
  // published during the call therefore does not alter the scope under which its results are
  // handled.
  const AnalysisScope scope{options_text(options), user_generation_.load()};
  // Worked out once for the call and shared by its paragraphs, since it depends on the options
  // alone.
  const grammar::Options grammar = grammar_options(options);
  return driver_.analyze(
      text, scope,
      [&](std::string_view p) {
        if (on_paragraph_) on_paragraph_(p);
        return analyze_paragraph(p, options, grammar);
      },
      cancel);
}

std::vector<Diagnostic> EngineImpl::analyze_text(std::string_view text, const AnalysisOptions& options) const {
  const std::atomic<bool> never{false};
  // The flag is local and never set, so the call cannot be cancelled and the result can be
  // dereferenced without a test.
  return *analyze_text_cancellable(text, options, never);
}

// The shared pointer lets the caller keep its checker for a whole paragraph. The checker for all
// spellings needs no lock here, as it exists from creation.
std::shared_ptr<const spell::SpellChecker> EngineImpl::variant_checker(SpellingVariant variant) const {
  if (variant == SpellingVariant::All) return speller_;
  // Held while a checker is built, so two threads that ask for the same variant do not both build
  // it; the second waits and finds it ready.
  std::lock_guard lock(variants_mutex_);
  // Inserts a null entry on the first request for a variant, which the test below then fills.
  auto& checker = variant_spellers_[variant];
  if (!checker) {
    checker = spell::SpellChecker::with_dictionaries(std::string(kLanguage),
                                                     spell::spellchecker::embedded_dictionary(graph_of(variant)),
                                                     nullptr, nullptr, morph_cache_shard_entries_);
    std::vector<std::string> words;
    {
      // words_mutex_ is taken while variants_mutex_ is held; code that needs both must keep this
      // order, or two threads could block each other. The inner block releases it once the words
      // are copied, before they are handed to the checker.
      std::shared_lock read(words_mutex_);
      words.assign(personal_words_.begin(), personal_words_.end());
    }
    checker->set_user_words(std::move(words));
  }
  return checker;
}

std::vector<grammar::GrammarError> EngineImpl::parse(std::string_view text, const grammar::Options& options,
                                                     Profile profile, const grammar::CutText& cut) const {
  return grammar_errors(grammar_, text, options, country_of(profile), cut);
}

std::vector<Diagnostic> EngineImpl::analyze_paragraph(std::string_view paragraph, const AnalysisOptions& options,
                                                      const grammar::Options& grammar_options) const {
  // The repaired text is valid UTF-8, so this calls itself at most once, and its equal length
  // keeps the findings' offsets right for the original paragraph.
  if (utf8::first_invalid(paragraph)) {
    const std::string repaired = with_ill_formed_bytes_replaced(paragraph);
    return analyze_paragraph(repaired, options, grammar_options);
  }
  const auto variant = variant_checker(options.variant);
  // The tokens come from the checker for all spellings whatever the chosen variant, so the phases
  // agree on word boundaries.
  const auto tokens = speller_->get_tokenizer().gen_tokens(paragraph, false);
  // The variant's morphologies serve the spelling side; the quantifier and style checks use those
  // of all spellings, so a form outside the chosen variant is still understood there.
  const MorphLookup variant_morphs = morph_lookup(*variant);
  const MorphLookup all_morphs = morph_lookup(*speller_);
  const prose_code::KnownWord known = [&](std::string_view w) { return known_word(*speller_, regional(), w); };
  const std::vector<prose_code::CodeSpan> code = prose_code::find_code_spans(paragraph, tokens, known);
  std::vector<Diagnostic> out;

  if (options.check_spelling) {
    const Suggester suggest = [&](std::string_view w, std::size_t limit) {
      // The variant goes with the word and the limit because the answer depends on the checker
      // asked; the inner function does the actual search.
      return suggestions_.get(options.variant, w, limit, [&] { return spelling_suggestions(*variant, w, limit); });
    };
    const SpellingContext context{*variant, options.variant, regional(), attestation_, suggest};
    add_spelling_findings(paragraph, tokens, context, out, code);
    add_sms_c(paragraph, tokens, variant_morphs, out);
  }
  // One phase serves the three kinds of check, so it runs as soon as one of them is wanted and
  // receives the options to tell them apart.
  if (options.check_grammar || options.check_typography || options.check_style) {
    // The rules read the paragraph's own tokens where a sentence is left as it was.
    const std::vector<grammar::TextToken> grammar_cut = grammar_tokens(tokens);
    const grammar::CutText cut{paragraph, grammar_cut};
    // The pass takes its text as an argument because the grammar phase may also check a corrected
    // paragraph, while `cut` always describes the original one. It holds references to `cut` and
    // the options, so it must not outlive this block.
    const GrammarPass pass = [&](std::string_view text) { return parse(text, grammar_options, options.profile, cut); };
    add_grammar_findings(paragraph, options, pass, out, grammar_code(paragraph, code, grammar_options));
  }
  if (options.check_grammar) quantifier::add_quantifier_findings(paragraph, tokens, all_morphs, out);
  if (options.show_regional)
    add_regional_findings(paragraph, regional_words(tokens, *speller_), regional(), options.profile, code, out);
  // English words of the regional list (« input », « off ») tell English, not French.
  drop_inside_english(
      tokens, [&](std::string_view w) { return dictionary_word(*speller_, w); }, out);
  // Added after the English filter, so style notes are not removed by it.
  if (options.check_style) style::add_style_findings(paragraph, tokens, all_morphs, options.long_sentence_words, out);
  // Comes last because each phase appends its findings after those of the previous one, not by
  // position in the paragraph.
  sort_findings(out);
  return out;
}

}  // namespace elvarin::core

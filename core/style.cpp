/*
 * Turns a paragraph's word tokens into style suggestions, in two passes over the same words.
 * add_style_findings keys and flags the tokens, then analyze feeds them all to ParagraphCounts,
 * which tallies over-used words and measures sentences. ParagraphNotes takes over those counts and
 * writes the notes, whose messages quote totals for the whole paragraph; that is why counting must
 * be finished before the first part is noted. Positions in the running sentence, the repetition
 * window and the occurrence tallies live in members, so the words may come in several calls,
 * provided they stay in text order.
 */
#include "core/style.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "common/ascii.h"
#include "common/case_map.h"
#include "common/utf8.h"
#include "common/chars.h"
#include "common/sentences.h"
#include "core/make_diag.h"
#include "common/pystr.h"

namespace elvarin::core::style {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

// Keys that never count as repetitions.
constexpr std::array<std::string_view, 75> kRepetitionStopWords = {
    "être",    "avoir",  "faire",   "aller",    "pouvoir", "devoir", "vouloir", "falloir", "dire",     "voir",
    "savoir",  "venir",  "prendre", "mettre",   "donner",  "plus",   "moins",   "très",    "bien",     "tout",
    "tous",    "toute",  "toutes",  "même",     "aussi",   "encore", "alors",   "comme",   "dont",     "entre",
    "sans",    "sous",   "après",   "avant",    "avec",    "pour",   "dans",    "chez",    "vers",     "depuis",
    "pendant", "selon",  "leur",    "leurs",    "cette",   "celui",  "celle",   "ceux",    "celles",   "quand",
    "mais",    "donc",   "puis",    "ainsi",    "autre",   "autres", "chaque",  "quelque", "quelques", "plusieurs",
    "aucun",   "aucune", "rien",    "personne", "elle",    "elles",  "nous",    "vous",    "ils",      "lui",
    "eux",     "non",    "oui",     "ici",      "là"};

struct OverusedWord {
  std::string_view word;
  std::string_view explanation;
};

constexpr std::string_view kIntensity = "Adverbe d’intensité souvent superflu.";
constexpr std::string_view kVague = "Mot vague : un terme plus précis est souvent préférable.";
constexpr std::string_view kVagueFamiliar = "Mot vague et familier.";
// A row's index links this table to overused_, overused_seen_ and third_on. Words must be
// lower-case, and a new one must also pass the length and first-letter filter in overused_index,
// or it will never be found.
constexpr std::array<OverusedWord, 11> kOverusedWords = {{
    {"vraiment", kIntensity},
    {"très", "Adverbe d’intensité : un mot plus précis est souvent préférable."},
    {"chose", kVague},
    {"choses", kVague},
    {"truc", kVagueFamiliar},
    {"trucs", kVagueFamiliar},
    {"énormément", kIntensity},
    {"absolument", kIntensity},
    {"totalement", kIntensity},
    {"complètement", kIntensity},
    {"littéralement", "Adverbe souvent employé à tort comme intensif."},
}};

// The comparison is exact, so the key must already be lower-cased. Since a key may be a lemma, an
// inflected form keyed « être » is left out through that one entry.
bool is_stop_word(std::string_view key) {
  return std::find(kRepetitionStopWords.begin(), kRepetitionStopWords.end(), key) != kRepetitionStopWords.end();
}

// The row of kOverusedWords that the word is, written in any case. Every word of the paragraph
// comes here: only one of 4 to 14 bytes starting with a letter of the table is lowered (no
// other lowers to a word of it).
std::optional<std::size_t> overused_index(std::string_view text) {
  if (text.size() < 4 || text.size() > 14) return std::nullopt;
  const char first = ascii::to_lower(text[0]);
  if (first != 'v' && first != 't' && first != 'c' && first != 'a' && first != 'l' &&
      static_cast<unsigned char>(first) != 0xC3)  // « é », « É »
    return std::nullopt;
  const std::string lower = case_map::lower(text);
  for (std::size_t k = 0; k < kOverusedWords.size(); ++k)
    if (kOverusedWords[k].word == lower) return k;
  return std::nullopt;
}

// With no final sign ahead, the sentence runs to the paragraph's end, the value at which the loop
// in ParagraphCounts::add stops advancing.
std::size_t sentence_end_from(std::string_view paragraph, std::size_t start) {
  const auto end = sentences::next_end(paragraph, start, sentences::Cut::AtFinalSign);
  return end ? end->end : paragraph.size();
}

// At equal starts the shorter span comes first: a note on the first word of a long sentence
// precedes the note on the sentence.
bool by_span(const StyleNote& a, const StyleNote& b) { return a.start != b.start ? a.start < b.start : a.end < b.end; }

}  // namespace

ParagraphCounts::ParagraphCounts(std::string_view paragraph, const Params& params)
    : paragraph_(paragraph),
      params_(params),
      overused_(kOverusedWords.size(), 0),
      sentence_end_(sentence_end_from(paragraph, 0)) {}

// Records the running sentence if it is too long, then resets the word counts for the next. The
// span runs from the first word to the end of the sixth, so a 45-word sentence is marked on its
// opening words only. The sentence's own end serves when a threshold below 6 lets a shorter one
// through.
void ParagraphCounts::close_sentence() {
  if (words_ > params_.long_sentence_threshold)
    long_.push_back({inside_ > 0 ? first_start_ : sentence_start_, inside_ >= 6 ? sixth_end_ : sentence_end_, words_});
  words_ = inside_ = 0;
}

void ParagraphCounts::add(std::span<const StyleWord> words) {
  for (const StyleWord& w : words) {
    // Sentences and words both come in text order: one pass over the words for all sentences.
    while (w.start >= sentence_end_ && sentence_end_ < paragraph_.size()) {
      close_sentence();
      sentence_start_ = sentence_end_;
      sentence_end_ = sentence_end_from(paragraph_, sentence_start_);
    }
    // A word that crosses the sentence's end adds to neither sentence's length, yet still counts
    // as an over-used word below.
    if (w.end <= sentence_end_) {
      if (inside_ == 0) first_start_ = w.start;
      if (++inside_ == 6) sixth_end_ = w.end;
      ++words_;
    }
    if (const auto k = overused_index(w.text)) ++overused_[*k];
  }
}

// ParagraphCounts::add closes a sentence only on meeting a word beyond it, so the last one is
// still open here and must be closed before its length can be reported.
ParagraphNotes::ParagraphNotes(ParagraphCounts counts)
    : counts_(std::move(counts)), overused_seen_(kOverusedWords.size(), 0) {
  counts_.close_sentence();
}

std::vector<StyleNote> ParagraphNotes::part(std::size_t, std::size_t end, std::span<const StyleWord> words) {
  std::vector<StyleNote> notes;
  const Params& params = counts_.params_;
  // next_long_ persists between calls, so each long sentence is noted once, in the part where its
  // span starts.
  for (; next_long_ < counts_.long_.size() && counts_.long_[next_long_].start < end; ++next_long_) {
    const auto& sentence = counts_.long_[next_long_];
    notes.push_back({.message = fmt::format("Phrase longue ({} mots).", sentence.words),
                     .explanation = fmt::format("Cette phrase compte {} mots (seuil réglable : {}). Une phrase plus "
                                                "courte est souvent plus facile à lire ; envisagez de la scinder.",
                                                sentence.words, params.long_sentence_threshold),
                     .suggestions = {},
                     .rule_id = "style_phrase_longue",
                     .start = sentence.start,
                     .end = sentence.end});
  }
  // Close repetitions: the latest earlier word of the same key within the window, unless it
  // was noted itself (a chain of close occurrences is noted at every other one).
  for (const StyleWord& w : words) {
    // Skipped and short words take an index too, so distances count all the words between two
    // occurrences. With a window of 12, a word at index 0 is still in reach at index 12 and
    // dropped at 13.
    const std::size_t index = index_++;
    std::erase_if(recent_, [&](const Recent& r) { return index - r.index > params.repetition_window; });
    // The length is in characters, not bytes: « été » takes five bytes but is too short to count.
    if (w.skip || utf8::count_chars(w.key) < 4 || is_stop_word(w.key)) continue;
    bool noted = false;
    const auto earlier =
        std::find_if(recent_.rbegin(), recent_.rend(), [&](const Recent& r) { return r.key == w.key; });
    // For one key at indexes 0, 5, 10 and 15, the words at 5 and 15 are noted. The one at 10 is
    // not, because its nearest predecessor was, but it is stored as not noted and so lets 15 be
    // noted.
    if (earlier != recent_.rend() && !earlier->noted) {
      const std::size_t distance = index - earlier->index;
      notes.push_back(
          {.message = fmt::format("Répétition rapprochée : « {} » (déjà employé {} mots plus tôt).", w.text, distance),
           .explanation = fmt::format("Le mot « {} » reprend « {} » employé peu avant. Si la "
                                      "répétition n’est pas voulue, un synonyme ou une "
                                      "reformulation peut alléger le texte.",
                                      w.text, earlier->text),
           .suggestions = {},
           .rule_id = "style_repetition",
           .start = w.start,
           .end = w.end});
      noted = true;
    }
    recent_.push_back({w.key, w.text, index, noted});
  }
  // Over-used words from their third occurrence in the paragraph, each with the paragraph's
  // count, one table word after the other.
  std::array<std::vector<const StyleWord*>, kOverusedWords.size()> third_on;
  // The tally carries over from earlier parts, while the message takes the full total: of four «
  // très », the third and fourth are noted, both saying 4.
  for (const StyleWord& w : words)
    if (const auto k = overused_index(w.text); k && ++overused_seen_[*k] >= 3) third_on[*k].push_back(&w);
  for (std::size_t k = 0; k < kOverusedWords.size(); ++k) {
    for (const StyleWord* w : third_on[k]) {
      notes.push_back(
          {.message = fmt::format("« {} » est employé {} fois dans ce paragraphe.", w->text, counts_.overused_[k]),
           .explanation = fmt::format("{} Variez ou supprimez certaines occurrences si elles "
                                      "n’apportent rien.",
                                      kOverusedWords[k].explanation),
           .suggestions = {},
           .rule_id = "style_mot_surutilise",
           .start = w->start,
           .end = w->end});
    }
  }
  // Stability matters: for equal spans it keeps the order in which the notes were added above.
  std::stable_sort(notes.begin(), notes.end(), by_span);
  return notes;
}

std::vector<StyleNote> analyze(std::string_view text, std::span<const StyleWord> words, const Params& params) {
  ParagraphCounts counts(text, params);
  counts.add(words);
  return ParagraphNotes(std::move(counts)).part(0, text.size(), words);
}

// Enough for ParagraphCounts::add. In ParagraphNotes::part the empty key is under four characters,
// so such a word would never be a repetition.
StyleWord counted_word(const Token& token) {
  return {.text = token.value, .key = {}, .start = token.start, .end = token.end, .skip = false};
}

std::vector<StyleWord> style_words(std::span<const Token> tokens, const MorphLookup& morphs) {
  std::vector<StyleWord> words;
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    const MorphList list = morphs(t.value);
    const auto m = morphs_of(list);
    StyleWord w = counted_word(t);
    // A word without any morphology stays in the list, because sentence lengths, distances and
    // over-used counts still need it; only the repetition check passes over it.
    w.skip = m.empty();
    const bool by_lemma = !m.empty() && m.front().starts_with('>');
    w.key = case_map::lower(by_lemma ? lemma_of(m.front()) : std::string_view(t.value));
    // The key comes from the first morphology alone, but one of these tags in any of them is
    // enough to skip the word.
    for (const std::string& s : m)
      if (s.find(":G") != std::string::npos || s.find(":M") != std::string::npos || s.find(":B") != std::string::npos)
        w.skip = true;
    // Only a capital at the very start of the paragraph is disregarded; a capitalised word opening
    // a later sentence is skipped like one inside a sentence.
    if (const auto c = first_char(t.value); c && t.start != 0 && pystr::char_isupper(*c)) w.skip = true;
    words.push_back(std::move(w));
  }
  return words;
}

// A setting of 0 becomes 5, so the shortest sentence noted has six words and close_sentence always
// has a sixth word's end to use.
Params pipeline_params(std::size_t long_sentence_words) {
  return {.long_sentence_threshold = std::max<std::size_t>(long_sentence_words, 5), .repetition_window = 12};
}

Diagnostic style_diagnostic(const utf8::CharIndex& paragraph, StyleNote note) {
  Finding f(note.start, note.end, Category::Style, Severity::Suggestion, note.rule_id, std::move(note.message));
  f.explanation = std::move(note.explanation);
  f.suggestions = std::move(note.suggestions);
  return make_diag(paragraph, std::move(f));
}

void add_style_findings(std::string_view paragraph, std::span<const Token> tokens, const MorphLookup& morphs,
                        std::size_t long_sentence_words, std::vector<Diagnostic>& out) {
  const std::vector<StyleWord> words = style_words(tokens, morphs);
  const utf8::CharIndex chars(paragraph);
  for (StyleNote& note : analyze(paragraph, words, pipeline_params(long_sentence_words)))
    out.push_back(style_diagnostic(chars, std::move(note)));
}

}  // namespace elvarin::core::style

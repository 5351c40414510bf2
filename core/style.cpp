#include "core/style.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include <fmt/format.h>

#include "common/case_map.h"
#include "common/utf8.h"
#include "common/chars.h"
#include "core/make_diag.h"
#include "common/white_space.h"
#include "common/pystr.h"

namespace elvarin::core::style {

namespace {

using spell::tokenizer::Token;
using spell::tokenizer::TokenKind;

constexpr std::u32string_view kTerminators = U".!?\u2026";
constexpr std::u32string_view kClosing = U".!?\u2026\")\u00BB\u201D";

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

bool is_stop_word(std::string_view key) {
  return std::find(kRepetitionStopWords.begin(), kRepetitionStopWords.end(), key) != kRepetitionStopWords.end();
}

void long_sentences(std::string_view text, std::span<const StyleWord> words, const Params& params,
                    std::vector<StyleNote>& notes) {
  // Sentences and words both come in text order: one pass over the words for all sentences.
  std::size_t first = 0;
  for (const auto& [start, end] : sentences(text)) {
    while (first < words.size() && words[first].start < start) ++first;
    std::vector<const StyleWord*> inside;
    for (std::size_t i = first; i < words.size() && words[i].start < end; ++i)
      if (words[i].end <= end) inside.push_back(&words[i]);
    const std::size_t count = inside.size();
    if (count <= params.long_sentence_threshold) continue;
    StyleNote note;
    note.rule_id = "style_phrase_longue";
    note.start = inside.empty() ? start : inside.front()->start;
    note.end = inside.size() >= 6 ? inside[5]->end : end;
    note.message = fmt::format("Phrase longue ({} mots).", count);
    note.explanation = fmt::format(
        "Cette phrase compte {} mots (seuil réglable : {}). Une phrase plus courte est souvent plus facile à "
        "lire ; envisagez de la scinder.",
        count, params.long_sentence_threshold);
    notes.push_back(std::move(note));
  }
}

void repetitions(std::span<const StyleWord> words, const Params& params, std::vector<StyleNote>& notes) {
  std::unordered_map<std::string_view, std::size_t> latest;  // key -> index of its last word
  std::vector<std::size_t> noted;                            // ascending: words are visited in order
  for (std::size_t i = 0; i < words.size(); ++i) {
    const StyleWord& w = words[i];
    if (w.skip || utf8::count_chars(w.key) < 4 || is_stop_word(w.key)) continue;
    if (const auto it = latest.find(w.key); it != latest.end()) {
      const std::size_t p = it->second;
      const std::size_t distance = i - p;
      if (distance <= params.repetition_window && !std::binary_search(noted.begin(), noted.end(), p)) {
        notes.push_back({.message = fmt::format("Répétition rapprochée : « {} » (déjà employé {} mots plus tôt).",
                                                w.text, distance),
                         .explanation = fmt::format("Le mot « {} » reprend « {} » employé peu avant. Si la "
                                                    "répétition n’est pas voulue, un synonyme ou une "
                                                    "reformulation peut alléger le texte.",
                                                    w.text, words[p].text),
                         .suggestions = {},
                         .rule_id = "style_repetition",
                         .start = w.start,
                         .end = w.end});
        noted.push_back(i);
      }
    }
    latest[w.key] = i;
  }
}

void overused_words(std::span<const StyleWord> words, std::vector<StyleNote>& notes) {
  std::array<std::vector<const StyleWord*>, kOverusedWords.size()> seen;
  for (const StyleWord& w : words) {
    const std::string lower = case_map::lower(w.text);
    for (std::size_t k = 0; k < kOverusedWords.size(); ++k)
      if (kOverusedWords[k].word == lower) seen[k].push_back(&w);
  }
  for (std::size_t k = 0; k < kOverusedWords.size(); ++k) {
    const auto& occurrences = seen[k];
    for (std::size_t j = 2; j < occurrences.size(); ++j) {
      notes.push_back({.message = fmt::format("« {} » est employé {} fois dans ce paragraphe.", occurrences[j]->text,
                                              occurrences.size()),
                       .explanation = fmt::format("{} Variez ou supprimez certaines occurrences si elles "
                                                  "n’apportent rien.",
                                                  kOverusedWords[k].explanation),
                       .suggestions = {},
                       .rule_id = "style_mot_surutilise",
                       .start = occurrences[j]->start,
                       .end = occurrences[j]->end});
    }
  }
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> sentences(std::string_view text) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  std::size_t start = 0, pos = 0;
  while (pos < text.size()) {
    const auto d = utf8::decode_valid(text, pos);
    pos += d.len;
    if (!is_one_of(d.cp, kTerminators)) continue;
    std::size_t run = pos;
    while (run < text.size()) {
      const auto c = utf8::decode_valid(text, run);
      if (!is_one_of(c.cp, kClosing)) break;
      run += c.len;
    }
    std::size_t end;
    if (run == text.size()) {
      end = run;
    } else if (is_white_space(utf8::decode_valid(text, run).cp)) {
      end = run;
    } else {
      continue;  // "3.5", "etc.,", "M.Dupont": no boundary
    }
    if (end > start) out.emplace_back(start, end);
    start = pos = end;
  }
  if (!is_blank(text.substr(start))) out.emplace_back(start, text.size());
  return out;
}

std::vector<StyleNote> analyze(std::string_view text, std::span<const StyleWord> words, const Params& params) {
  std::vector<StyleNote> notes;
  long_sentences(text, words, params, notes);
  repetitions(words, params, notes);
  overused_words(words, notes);
  std::stable_sort(notes.begin(), notes.end(), [](const StyleNote& a, const StyleNote& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  });
  return notes;
}

std::vector<StyleWord> style_words(std::span<const Token> tokens, const MorphLookup& morphs) {
  std::vector<StyleWord> words;
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    const MorphList list = morphs(t.value);
    const auto m = morphs_of(list);
    StyleWord w{.text = t.value, .key = {}, .start = t.start, .end = t.end, .skip = m.empty()};
    const bool by_lemma = !m.empty() && m.front().starts_with('>');
    w.key = case_map::lower(by_lemma ? lemma_of(m.front()) : std::string_view(t.value));
    for (const std::string& s : m)
      if (s.find(":G") != std::string::npos || s.find(":M") != std::string::npos || s.find(":B") != std::string::npos)
        w.skip = true;
    if (const auto c = first_char(t.value); c && t.start != 0 && pystr::char_isupper(*c)) w.skip = true;
    words.push_back(std::move(w));
  }
  return words;
}

void add_style_findings(std::string_view paragraph, std::span<const Token> tokens, const MorphLookup& morphs,
                        std::size_t long_sentence_words, std::vector<Diagnostic>& out) {
  const std::vector<StyleWord> words = style_words(tokens, morphs);
  const Params params{.long_sentence_threshold = std::max<std::size_t>(long_sentence_words, 5),
                      .repetition_window = 12};
  const utf8::CharIndex chars(paragraph);
  for (StyleNote& note : analyze(paragraph, words, params)) {
    Finding f(note.start, note.end, Category::Style, Severity::Suggestion, note.rule_id, std::move(note.message));
    f.explanation = std::move(note.explanation);
    f.suggestions = std::move(note.suggestions);
    out.push_back(make_diag(chars, std::move(f)));
  }
}

}  // namespace elvarin::core::style

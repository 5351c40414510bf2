// English passages between double quotes inside French sentences: titles of books and articles,
// names a French sentence expands (« LSodar (abréviation de "Livermore Solver for Ordinary
// Differential equations, with Automatic method switching…") », « voir "Practical
// optimization" »), messages of a program (« affiche le message "Datatype is not supported" »).
// The rules of a French checker read them as faulty French, and their straight quotes belong to
// the English citation, so the engine keeps its French checks off the passage and its quotes.
//
// A passage counts as English when every word of it lies in an English sentence by the measure
// of english_sentences() applied to the passage alone, or when it is a title capitalised in the
// English way (« "Computer Solution of Large Sparse Systems" »); a word or two (« "Cancel" », « "Ok" »)
// rarely tells, so single names stay French. French between quotes (« le bouton "Style de page
// par défaut" ») stays French.
//
// Pure functions; safe to call from several threads at once.
#ifndef ELVARIN_PROSE_CODE_ENGLISH_QUOTES_H_
#define ELVARIN_PROSE_CODE_ENGLISH_QUOTES_H_

#include <span>
#include <vector>

#include "prose_code/code_span.h"
#include "prose_code/english_sentences.h"
#include "spell/tokenizer.h"

namespace elvarin::prose_code {

// The byte ranges, quotes included, of the English passages between "…" or “…” among `tokens`
// (a paragraph's tokens without markers), sorted and never overlapping.
std::vector<TextRange> english_quotes(std::span<const spell::tokenizer::Token> tokens, const KnownWord& known);

// The English sentences, the English passages between quotes and the English description of
// a reference page's heading (« xcosPal — Instantiate a new Xcos palette on Scilab. », read
// apart from the name before its dash, a spaced hyphen or en dash too: « SCI - Path to Scilab
// files »), together, sorted and merged.
std::vector<TextRange> english_passages(std::span<const spell::tokenizer::Token> tokens, const KnownWord& known);

}  // namespace elvarin::prose_code

#endif  // ELVARIN_PROSE_CODE_ENGLISH_QUOTES_H_

// Paragraphs that a colon announces: a paragraph that ends with « : » introduces what comes
// next (« Vous avez plusieurs options : », the term « Accepter : » of a description), and the
// paragraph after it is an item of that list or the description of that term, which French
// writes in lower case. Pure functions; safe from several threads at once.
#ifndef ELVARIN_CORE_LIST_ITEMS_H_
#define ELVARIN_CORE_LIST_ITEMS_H_

#include <string_view>

#include "core/types.h"

namespace elvarin::core {

// Whether the paragraph's last character other than white space (spaces, tabs, no-break
// spaces) is a colon.
bool announces_items(std::string_view paragraph);

// Whether a finding holds only where its paragraph opens a sentence: the capital asked of the
// paragraph's first word. Such a finding goes when the paragraph before announces items.
bool needs_sentence_opening(const Diagnostic& finding);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_LIST_ITEMS_H_

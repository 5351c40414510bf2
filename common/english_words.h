// Words that tell English from French in a sentence: function words English text uses and
// French text does not (« the », « which »), words of English reference pages French lacks
// (« returns », « values »), French function words English text does not use (« les »,
// « dans »), and words both languages write (« a », « on », « or »).
//
// Each function takes a word in lower case. Pure functions over fixed tables; safe to call from
// several threads at once.
#ifndef ELVARIN_COMMON_ENGLISH_WORDS_H_
#define ELVARIN_COMMON_ENGLISH_WORDS_H_

#include <string_view>

namespace elvarin::english_words {

// « the », « of », « which », « should »…
bool english(std::string_view lower);
// Of them, the words French text hardly ever holds even as a borrowed term or a code value
// (« the », « and », « is », « with »…).
bool strong_english(std::string_view lower);
// « returns », « values », « string », « default »…: English when written in lower case.
bool english_term(std::string_view lower);
// « le », « de », « dans », « est »…
bool french(std::string_view lower);
// « a », « an », « as », « on », « or »: either language.
bool shared(std::string_view lower);

// What `lower` is to each list above, found in one lookup: for code that asks them all of
// every word.
struct Kinds {
  bool english = false;
  bool strong_english = false;
  bool english_term = false;
  bool french = false;
  bool shared = false;
};
Kinds kinds(std::string_view lower);

// Whether `lower`, five bytes at least, ends as an English past or gerund does: « removed »,
// « formatting ». A word French lacks with such an ending is likely English.
bool verb_ending(std::string_view lower);
// The same, or it ends as an English adverb does: « quickly ».
bool english_ending(std::string_view lower);

}  // namespace elvarin::english_words

#endif  // ELVARIN_COMMON_ENGLISH_WORDS_H_

// The texts of spell/word_classes.h made from ICU's general categories. The build runs this
// once (tools/word_classes) and compiles the texts into the spelling library; the tests run it
// again to check that the compiled-in texts are those of the ICU the program links.
#ifndef ELVARIN_SPELL_WORD_CLASSES_FROM_ICU_H_
#define ELVARIN_SPELL_WORD_CLASSES_FROM_ICU_H_

#include <string>

namespace elvarin::spell::word_classes {

struct ClassTexts {
  std::string word;     // word_class()
  std::string letters;  // word_letters_class()
  std::string digit;    // digit_class()
};

// The three texts, from one walk over the categories of the ICU in use.
ClassTexts class_texts_from_icu();

}  // namespace elvarin::spell::word_classes

#endif  // ELVARIN_SPELL_WORD_CLASSES_FROM_ICU_H_

// The compiled-in frequency table and the index of its lines laid out at build time.
#include "common/embed.h"
#include "common/fatal.h"
#include "spell/word_frequency.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_frequency_fr);
ELVARIN_DECLARE_EMBEDDED(elvarin_frequency_fr_index);

namespace elvarin::spell {

const WordFrequency& WordFrequency::french() {
  static const WordFrequency* const table =
      keep_or_die("index des fréquences",
                  open(as_text(ELVARIN_EMBEDDED(elvarin_frequency_fr)), ELVARIN_EMBEDDED(elvarin_frequency_fr_index)));
  return *table;
}

}  // namespace elvarin::spell

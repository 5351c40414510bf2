#include "quebec/lexicon.h"

#include <memory>

#include "common/embed.h"
#include "quebec/reading.h"
#include "quebec/text.h"

ELVARIN_DECLARE_EMBEDDED(elvarin_quebec_lexique);
ELVARIN_DECLARE_EMBEDDED(elvarin_quebec_contextes);

namespace elvarin::quebec {

const QuebecLexicon& QuebecLexicon::embedded() {
  // Leaked on purpose: detached threads may still read it at exit.
  static const QuebecLexicon* lexicon =
      std::make_unique<QuebecLexicon>(
          parse(as_text(ELVARIN_EMBEDDED(elvarin_quebec_lexique)), as_text(ELVARIN_EMBEDDED(elvarin_quebec_contextes))))
          .release();
  return *lexicon;
}

QuebecLexicon QuebecLexicon::parse(std::string_view lexicon_text, std::string_view context_text) {
  QuebecLexicon lex;
  std::vector<std::string> key_order;
  lex.entries_ = reading::read_table(lexicon_text, key_order);
  lex.multi_word_ = reading::index_expressions(lex.entries_, key_order);
  lex.patterns_ = reading::read_patterns(context_text);
  return lex;
}

const QcEntry* QuebecLexicon::lookup(std::string_view word) const {
  const auto it = entries_.find(norm_key(word));
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace elvarin::quebec

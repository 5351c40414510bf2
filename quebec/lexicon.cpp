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
      std::make_unique<QuebecLexicon>(parse_viewing(as_text(ELVARIN_EMBEDDED(elvarin_quebec_lexique)),
                                                    as_text(ELVARIN_EMBEDDED(elvarin_quebec_contextes)), true))
          .release();
  return *lexicon;
}

QuebecLexicon QuebecLexicon::parse(std::string_view lexicon_text, std::string_view context_text) {
  // The entries keep views of their rows.
  auto text = std::make_unique<const std::string>(lexicon_text);
  QuebecLexicon lex = parse_viewing(*text, context_text);
  lex.text_ = std::move(text);
  return lex;
}

QuebecLexicon QuebecLexicon::parse_viewing(std::string_view lexicon_text, std::string_view context_text,
                                           bool utf8_known) {
  QuebecLexicon lex;
  std::vector<std::string> key_order;
  lex.entries_ = reading::read_table(lexicon_text, key_order, lex.header_, utf8_known);
  lex.multi_word_ = reading::index_expressions(lex.entries_, key_order);
  lex.patterns_ = reading::read_patterns(context_text);
  return lex;
}

const QcEntry* QuebecLexicon::lookup(std::string_view word) const {
  const auto it = entries_.find(norm_key(word));
  return it == entries_.end() ? nullptr : &it->second.entry(header_);
}

}  // namespace elvarin::quebec

// Test stand-in for the Lexicon interface, as far as the generated rule functions use it.
#ifndef RULEC_STUB_LEXICON_H_
#define RULEC_STUB_LEXICON_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::grammar::lexicon {

using MorphList = std::vector<std::string>;
using Morphs = std::shared_ptr<const MorphList>;

class Lexicon {
 public:
  virtual ~Lexicon() = default;
  virtual Morphs get_morph(std::string_view word) const = 0;
  virtual bool is_valid(std::string_view word) const = 0;
};

}  // namespace elvarin::grammar::lexicon

#endif

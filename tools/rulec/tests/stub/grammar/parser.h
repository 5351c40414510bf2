// Test stand-in for the grammar parser: only the names the generated rule functions use,
// with the shapes of grammar/parser.h and grammar/token.h. The real headers replace it in
// the build (grammar/CMakeLists.txt also compiles the fixture's code against them).
#ifndef RULEC_STUB_PARSER_H_
#define RULEC_STUB_PARSER_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "grammar/lexicon.h"

namespace elvarin::grammar {
namespace engine {

using SharedStr = std::shared_ptr<const std::string>;

struct MultiToken {
  lexicon::Morphs morph;
};

struct Token {
  std::vector<std::string> tags;
  std::string_view kind;
  std::shared_ptr<MultiToken> multi_token;
  std::size_t index = 0;
  SharedStr value;
  std::size_t start = 0;
  std::size_t end = 0;
  lexicon::Morphs morph;
};

using TokenRef = std::shared_ptr<Token>;

}  // namespace engine

class Parser {
 public:
  std::vector<engine::TokenRef> tokens;
  std::string_view country;
  std::unordered_map<std::size_t, engine::TokenRef> token_pos;

  const lexicon::Lexicon& lexicon() const;
  bool option(std::string_view name) const;
  std::size_t token_index(std::int64_t k) const;
  const engine::TokenRef& token(std::int64_t k) const;
  engine::SharedStr value_at(std::int64_t k) const;
  std::size_t end_at(std::int64_t k) const;
};

}  // namespace elvarin::grammar

#endif

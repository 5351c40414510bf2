// Test stand-in for the grammar engine: only the names the generated rule functions use,
// with the shapes the rule compiler assumes. The real header replaces it in the build.
#ifndef RULEC_STUB_ENGINE_H_
#define RULEC_STUB_ENGINE_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace elvarin::grammar::lexicon {
struct Lexicon {
  std::shared_ptr<const std::vector<std::string>> get_morph(std::string_view) const;
  bool is_valid(std::string_view) const;
};
}  // namespace elvarin::grammar::lexicon

namespace elvarin::grammar::engine {

using SharedStr = std::shared_ptr<const std::string>;
SharedStr make_shared_str(std::string_view text);

struct Token {
  std::size_t start = 0;
  std::size_t end = 0;
  std::string_view value_view() const;
  std::string_view kind_name() const;
  bool has_tag(std::string_view tag) const;
  void set_kind(std::string_view name);
};

struct Parser {
  std::vector<std::shared_ptr<Token>> tokens;
  std::string_view country;
  SharedStr val(std::ptrdiff_t k) const;
  std::size_t nend(std::ptrdiff_t k) const;
  bool option(std::string_view name) const;
  const lexicon::Lexicon& lexicon() const;
};

}  // namespace elvarin::grammar::engine

#endif

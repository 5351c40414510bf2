// Test stand-in: the name tables of grammar/generated/names.h.
#ifndef RULEC_STUB_GENERATED_NAMES_H_
#define RULEC_STUB_GENERATED_NAMES_H_

#include <optional>
#include <span>
#include <string_view>

#include "grammar/callbacks.h"

namespace elvarin::grammar::generated {

// Pairs string keys with typed callbacks, giving each signature of callbacks.h its own table and
// lookup. The optional result lets a lookup report an unknown name without a null function
// pointer.
template <class Fn>
struct NameRow {
  std::string_view key;
  Fn fn;
};

// The extern matters: a const object at namespace scope would otherwise have internal linkage.
extern const std::span<const NameRow<GraphCondFn>> GRAPHCOND_FNS;
extern const std::span<const NameRow<GraphDaFn>> GRAPHDA_FNS;
extern const std::span<const NameRow<GraphStrFn>> GRAPHSTR_FNS;
extern const std::span<const NameRow<RegexCondFn>> REGEXCOND_FNS;
extern const std::span<const NameRow<RegexStrFn>> REGEXSTR_FNS;

std::optional<GraphCondFn> lookup_graphcond(std::string_view name);
std::optional<GraphDaFn> lookup_graphda(std::string_view name);
std::optional<GraphStrFn> lookup_graphstr(std::string_view name);
std::optional<RegexCondFn> lookup_regexcond(std::string_view name);
std::optional<RegexStrFn> lookup_regexstr(std::string_view name);

}  // namespace elvarin::grammar::generated

#endif

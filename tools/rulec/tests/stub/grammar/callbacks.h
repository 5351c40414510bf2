// Test stand-in: the callback types of grammar/callbacks.h.
#ifndef RULEC_STUB_CALLBACKS_H_
#define RULEC_STUB_CALLBACKS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace elvarin::grammar {

// Fixes the signatures through which the rule tables call conditions, token actions and text
// builders; Parser and Caps can stay incomplete because they are only passed by const reference.
class Parser;
struct Caps;

using GraphCondFn = bool (*)(const Parser&, std::int64_t, std::int64_t, bool, std::string_view, std::string_view);
using GraphDaFn = bool (*)(const Parser&, std::int64_t, std::int64_t);
using GraphStrFn = std::string (*)(const Parser&, std::int64_t, std::int64_t);
using RegexCondFn = bool (*)(const Parser&, std::string_view, std::string_view, const Caps&, bool);
using RegexStrFn = std::string (*)(const Parser&, std::string_view, const Caps&);

}  // namespace elvarin::grammar

#endif

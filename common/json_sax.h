// A quick reader of the plain JSON that the table generators write.
//
// The compiled-in tables are read at the first check of every program start, and the
// general parser spends about ten times longer on them. This reader takes objects,
// arrays, strings, integers of 64 bits, true, false and null, and feeds them to a SAX
// handler exactly as nlohmann's parser would (sizes unknown: -1). On anything else (a
// fraction, an exponent, a byte-order mark, ill-formed UTF-8, nesting of 128 levels) it
// stops and answers false, as it does when the handler answers false: the caller then
// reads the document with the general parser, which also words the error.
// Pure function, callable from any thread.
#ifndef ELVARIN_COMMON_JSON_SAX_H_
#define ELVARIN_COMMON_JSON_SAX_H_

#include <string_view>

#include "common/json.h"

namespace elvarin::json {

// True when `text` is one such document followed only by white space and the handler
// took every event.
bool sax_parse_plain(std::string_view text, nlohmann::json_sax<Value>& handler);

}  // namespace elvarin::json

#endif  // ELVARIN_COMMON_JSON_SAX_H_

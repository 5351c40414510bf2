// JSON trees of the findings and alerts, for the writers in core/ only: the public headers
// give the texts (diagnostics_to_json, alerts_to_json), so nothing that includes the engine
// pulls in the JSON library.
#ifndef ELVARIN_CORE_JSON_OUTPUT_H_
#define ELVARIN_CORE_JSON_OUTPUT_H_

#include <string>

#include <nlohmann/json.hpp>

#include "core/types.h"

namespace elvarin::core {

// Ordered JSON value that keeps the key order it was built in.
using OrderedJson = nlohmann::ordered_json;

// Adds the member "severity" with the severity's English name.
void severity_json_entry(OrderedJson& object, Severity severity);

// The finding as an object of thirteen members in their fixed order.
OrderedJson to_json(const Diagnostic& d);

// Pretty-prints a value the way every JSON output of the programs is written.
std::string dump_pretty(const OrderedJson& value);

}  // namespace elvarin::core

#endif  // ELVARIN_CORE_JSON_OUTPUT_H_

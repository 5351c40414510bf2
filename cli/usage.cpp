/*
 * Holds the help text as adjacent literals joined into one, so the returned view points to static
 * storage and stays valid for the whole run.
 */
#include "cli/usage.h"

namespace elvarin::cli {

// Each literal but the last carries its own line feed; a command added after "--version" must give
// that line one.
std::string_view usage_text() {
  // The second "verifier" line starts under the first "[" of the line above it.
  return "Elvarin 0.1.1 BETA — correcteur du français (hors ligne)\n"
         "\n"
         "Usage :\n"
         "  elvarin-cli verifier FICHIER|-   [--international] [--json] [--variante toutes|classique|1990]\n"
         "                                   [--sans-style] [--sans-regional]\n"
         "  elvarin-cli anti-oubli FICHIER|- [--json] [--sans-fautes]   (courriel en JSON, voir INTEGRATION.md)\n"
         "  elvarin-cli definir MOT\n"
         "  elvarin-cli synonymes MOT\n"
         "  elvarin-cli antonymes MOT\n"
         "  elvarin-cli conjuguer VERBE\n"
         "  elvarin-cli analyser MOT\n"
         "  elvarin-cli mesurer FICHIER [--repetitions N]\n"
         "  elvarin-cli provenance\n"
         "  elvarin-cli --version";
}

}  // namespace elvarin::cli

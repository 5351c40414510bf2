/*
 * Assembles the French text shown for the lexical data, appending each optional field only when it
 * is set.
 */
#include "desktop/model/about_texts.h"

#include "common/utf8.h"

namespace elvarin::desktop::views {

std::string provenance_details(std::span<const dictionary::Provenance> records) {
  if (records.empty()) return "Aucune base lexicale n'est chargée pour l'instant.";
  std::string text;
  for (const dictionary::Provenance& record : records) {
    // Separates records by testing for earlier output, which works because each record writes at
    // least its bullet.
    if (!text.empty()) text += '\n';
    text += "• " + record.component + " : " + record.source;
    if (!record.version.empty()) text += " " + record.version;
    if (!record.date.empty()) text += " (" + record.date + ")";
    if (!record.license.empty()) text += " — licence " + record.license;
    if (!record.url.empty()) text += "\n   " + record.url;
  }
  return text;
}

std::string lexicon_status(const LexiconState& state) {
  // Comes first so that status and database_open are ignored until the engine is loaded.
  if (!state.engine_loaded) return "Base lexicale : chargement en cours…";
  const std::string shown = utf8::decode_lossy(state.status);
  return state.database_open ? "Base lexicale : " + shown : "Base lexicale introuvable : " + shown;
}

}  // namespace elvarin::desktop::views

/*
 * Writes the small lexical database that the engine's tests open, and gives them plain helpers to
 * write and read whole files. The dictionary fixture supplies the schema; the rows here follow it
 * in one script, run in a single call.
 */
#include "core/tests/engine_database.h"

#include <fstream>
#include <sstream>

#include "core/data_location.h"

namespace elvarin::core::testing {

namespace {

// The first insert leaves word_key out, so the update that fills it has to come after it. In
// forms, the third value is the number of a form_tags row: « chiens » has 1, hence « nom masculin
// pluriel ».
constexpr std::string_view kRows = R"sql(
INSERT INTO meta VALUES ('schema_version', '3');
INSERT INTO entries(id, word, pos_title, gram_tags, ipa, variants, ex_chunk, freq) VALUES
  (1, 'eleve',     'Nom commun', '', NULL, '', NULL, 1),
  (2, 'évènement', 'Nom commun', '', NULL, '', NULL, 5),
  (3, 'Tad',       'Prénom',     '', NULL, '', NULL, NULL),
  (4, 'Orly',      'Nom propre', '', NULL, '', NULL, NULL),
  (5, 'micro-',    'Préfixe',    '', NULL, '', NULL, NULL),
  (6, 'anti-',     'Préfixe',    '', NULL, '', NULL, NULL),
  (7, 'extra-',    'Préfixe',    '', NULL, '', NULL, NULL),
  (8, 'chien',     'Nom commun', '', NULL, '', NULL, 50);
UPDATE entries SET word_key = key(word);
INSERT INTO senses VALUES
  (1, 1, 'Mot rare.', '', ''),
  (2, 1, 'Ce qui arrive.', '', ''),
  (3, 1, 'Prénom.', '', ''),
  (8, 1, 'Animal domestique.', '', '');
INSERT INTO form_tags VALUES (1, 'nom masculin pluriel'), (2, 'verbe, indicatif imparfait, 1re personne du pluriel');
INSERT INTO forms VALUES ('chiens', 'chien', 1, 1), ('avions', 'avoir', 2, 1);
INSERT INTO provenance VALUES
  (1, 'Définitions', 'Wiktionnaire', 'extrait de test', '2026-01-10', 'CC BY-SA 4.0', 'https://fr.wiktionary.org/', 'cd34');
)sql";

}  // namespace

std::filesystem::path write_engine_database(const TempDir& dir) {
  const auto file = dir / kDatabaseFileName;
  dictionary::testing::write_database(file, dictionary::testing::schema_sql() + std::string(kRows));
  return file;
}

void write_file(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Binary mode keeps line ends as they are on disk. A file that can't be opened gives an empty
// string.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace elvarin::core::testing

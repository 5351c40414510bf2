// A small lexical database for the engine's tests, written with the dictionary fixture tools.
#ifndef ELVARIN_CORE_TESTS_ENGINE_DATABASE_H_
#define ELVARIN_CORE_TESTS_ENGINE_DATABASE_H_

#include <filesystem>

#include "dictionary/tests/fixture.h"

namespace elvarin::core::testing {

using dictionary::testing::TempDir;

// Writes elvarin-fr-2026.sqlite into `dir` and returns its path. It knows:
// - "eleve" (a rare noun: attested, without accent), "évènement" (a noun in the reformed
//   spelling), the proper nouns "Tad" and "Orly", the prefixes "micro-", "anti-" and "extra-";
// - the forms "chiens" (of "chien") and "avions" (of "avoir");
// - one provenance row.
std::filesystem::path write_engine_database(const TempDir& dir);

}  // namespace elvarin::core::testing

#endif  // ELVARIN_CORE_TESTS_ENGINE_DATABASE_H_

#include "grammar/functions/apposed_nouns.h"

#include <algorithm>
#include <array>

#include "common/code_nouns.h"

namespace elvarin::grammar::functions {
namespace {

// Sorted: looked up with binary search. Nouns that introduce a name, beside those of code.
constexpr std::array NAMING = std::to_array<std::string_view>({
    "bit",
    "bloc",
    "exception",
    "icône",
    "relation",
    "symbole",
});

constexpr std::array APPOSED = std::to_array<std::string_view>({
    "client",
    "enfant",
    "esclave",
    "fille",
    "hôte",
    "indicateur",
    "maître",
    "mère",
    "parent",
    "pilote",
    "serveur",
    "tangente",
    "témoin",
});

// Nouns of what holds data, after which « données » names the content: « fichiers données »,
// « le segment données », « la partie données du message ».
constexpr std::array DATA_HOLDERS =
    std::to_array<std::string_view>({"bloc", "canal", "fichier", "flux", "format", "partie", "registre", "section",
                                     "segment", "tampon", "type", "zone"});

// Values and names that documents give after such a noun, in their base form: colours, states
// and property values (« la propriété transparent », « l’attribut gras »).
constexpr std::array VALUES = std::to_array<std::string_view>({
    "absolu",  "aperçu",      "automatique", "barré", "blanc",     "bleu", "bêta",      "compteur",
    "cyan",    "dérivée",     "expert",      "faux",  "gras",      "gris", "intégrale", "jaune",
    "magenta", "majuscule",   "manuel",      "menu",  "minuscule", "noir", "nul",       "relatif",
    "rouge",   "transparent", "vert",        "vide",  "vrai",
});

// Nouns a suite name qualifies, and the suite names written as French adjectives or words.
constexpr std::array SUITE_NOUNS = std::to_array<std::string_view>(
    {"archive", "branche", "distribution", "dépôt", "paquet", "publication", "suite", "version"});
constexpr std::array SUITES = std::to_array<std::string_view>({"oldstable", "stable", "testing", "unstable"});

static_assert(std::ranges::is_sorted(NAMING) && std::ranges::is_sorted(APPOSED) && std::ranges::is_sorted(VALUES) &&
              std::ranges::is_sorted(DATA_HOLDERS) && std::ranges::is_sorted(SUITE_NOUNS) &&
              std::ranges::is_sorted(SUITES));

template <std::size_t N>
bool has(const std::array<std::string_view, N>& table, std::string_view lemma) {
  return std::ranges::binary_search(table, lemma);
}

}  // namespace

bool introduces_name(std::string_view lemma) { return code_nouns::names_code(lemma) || has(NAMING, lemma); }
bool apposed_noun(std::string_view lemma) { return has(APPOSED, lemma); }
bool names_value(std::string_view lemma) { return has(VALUES, lemma); }
bool holds_data(std::string_view lemma) { return has(DATA_HOLDERS, lemma); }

bool names_suite(const std::vector<std::string>& noun_morphs, std::string_view word) {
  if (!has(SUITES, word)) return false;  // before reading the lemmas: most words are no suite
  return std::ranges::any_of(lemmas_with(noun_morphs, ":N"), [](std::string_view l) { return has(SUITE_NOUNS, l); });
}

std::vector<std::string_view> lemmas_with(const std::vector<std::string>& morphs, std::string_view tag) {
  std::vector<std::string_view> lemmas;
  for (const std::string& m : morphs) {
    if (!m.starts_with('>') || m.find(tag) == std::string::npos) continue;
    const auto slash = m.find('/');
    if (slash != std::string::npos) lemmas.push_back(std::string_view(m).substr(1, slash - 1));
  }
  return lemmas;
}

}  // namespace elvarin::grammar::functions

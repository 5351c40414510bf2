// elvarin-dictionnaire: builds and installs the lexical database from a Wiktionnaire extract.
#include <fmt/format.h>

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "tools/dictionary/builder.h"

namespace {

using elvarin::tools::dictionary::BuildOptions;
using elvarin::tools::dictionary::BuildReport;

// Printed as an argument, never as a format string, so braces added to it would need no escaping.
// The options are listed by hand and have to be kept in step with main().
constexpr std::string_view kUsage = R"(Utilisation : scripts/Linux/1-dictionnaire FICHIER.jsonl [options]

Construit la base lexicale d’Elvarin (elvarin-fr-2026.sqlite : définitions, exemples,
synonymes, antonymes et formes fléchies) et l’installe dans votre dossier de données
(elvarin dans $XDG_DATA_HOME, par défaut ~/.local/share/elvarin).

FICHIER.jsonl est un extrait du Wiktionnaire français au format JSON Lines : un objet JSON
par ligne, une ligne par mot et nature (champs word, lang_code, pos, pos_title, senses,
forms, sounds, synonyms, antonyms). Téléchargez-le vous-même, par exemple depuis un site
qui publie les extraits du Wiktionnaire ; ce programme ne télécharge rien. Le contenu du
Wiktionnaire est publié sous licence CC BY-SA.

Options :
  --lexique FICHIER.tsv     lexique d’Elvarin (forme, lemme, étiquettes, code ; par défaut
                            data/lexique-fr.tsv du dépôt, s’il existe)
  --thesaurus FICHIER.tsv   groupes de synonymes : mot, nature, synonymes séparés par « | »
  --frequences FICHIER.tsv  fréquences : mot, nombre d’occurrences
  --sortie FICHIER.sqlite   écrire la base ici au lieu de l’installer
  --version-extrait TEXTE   version de l’extrait, notée dans la provenance
  --date-extrait AAAA-MM-JJ date de l’extrait (par défaut, celle du fichier)
  --aide                    afficher ce texte
)";

// Writes the summary of a successful build to standard output. The ignored lines of the extract
// are always shown, with zeros if need be.
void print_report(const BuildReport& r, const std::filesystem::path& output) {
  const auto& c = r.counts;
  fmt::print("Base lexicale écrite : {}\n", output.string());
  fmt::print("  entrées : {}, sens : {}, exemples : {}, blocs d’exemples compressés : {}\n", c.entries, c.senses,
             c.examples, c.chunks);
  fmt::print("  synonymes et antonymes : {}, groupes du thésaurus : {}\n", c.relations, c.thesaurus);
  fmt::print("  formes : {} du Wiktionnaire, {} du lexique\n", c.wiki_forms, c.lexicon_forms);
  fmt::print(
      "  lignes lues : {} ; ignorées : {} JSON invalide ou pas un objet, {} autre langue, "
      "{} redirection, {} sans mot\n",
      r.lines, r.not_json, r.other_language, r.redirects, r.without_word);
  // The second list of ignored lines appears only when at least one of the three counters isn't
  // zero.
  if (r.bad_lexicon_lines + r.bad_thesaurus_lines + r.bad_frequency_lines > 0)
    fmt::print("  lignes mal formées ignorées : {} du lexique, {} du thésaurus, {} des fréquences\n",
               r.bad_lexicon_lines, r.bad_thesaurus_lines, r.bad_frequency_lines);
}

// Returns the exit status for main() to pass on: 2 for a wrong command line, as against 1 when the
// work itself fails.
int usage_error(std::string_view message) {
  fmt::print(stderr, "elvarin-dictionnaire : {}\n\n{}", message, kUsage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // argc can be 0, and the test then gives an empty span instead of a huge size from the
  // conversion of -1.
  const std::span<char*> args(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0));
  if (args.empty()) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  BuildOptions o;
  // Stays empty unless --sortie is given, so that the default path is looked up only when it's
  // needed.
  std::optional<std::filesystem::path> output;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // Help ends the program as soon as it is reached, even without an extract. An error in an
    // earlier argument is reported first.
    if (a == "--aide" || a == "-h" || a == "--help") {
      fmt::print("{}", kUsage);
      return 0;
    }
    // Each name here needs its own branch below: the final else takes whatever is left as the
    // extract's date.
    const bool takes_value = a == "--lexique" || a == "--thesaurus" || a == "--frequences" || a == "--sortie" ||
                             a == "--version-extrait" || a == "--date-extrait";
    if (takes_value) {
      if (i + 1 >= args.size()) return usage_error(fmt::format("valeur manquante après {}", a));
      // Advances past the value so that the loop doesn't read it as an argument of its own. When
      // an option is repeated, the last value wins.
      const std::string value = args[++i];
      if (a == "--lexique")
        o.lexicon = value;
      else if (a == "--thesaurus")
        o.thesaurus = value;
      else if (a == "--frequences")
        o.frequencies = value;
      else if (a == "--sortie")
        output = value;
      else if (a == "--version-extrait")
        o.extract_version = value;
      else
        o.extract_date = value;
    } else if (a.starts_with("--")) {
      // Only two leading dashes mark an unknown option; another argument, such as "-x", is taken
      // as the name of the extract.
      return usage_error(fmt::format("option inconnue « {} »", a));
    } else if (o.extract.empty()) {
      o.extract = std::string(a);
    } else {
      // The first bare argument has already filled o.extract, so a second one is refused rather
      // than replacing it.
      return usage_error(fmt::format("un seul extrait à la fois (« {} » en trop)", a));
    }
  }
  if (o.extract.empty()) return usage_error("il manque le fichier de l’extrait (FICHIER.jsonl)");
  if (!output) {
    auto installed = elvarin::tools::dictionary::default_output();
    // Without a data folder there is nowhere to install, but a run with --sortie never gets here.
    if (!installed) {
      fmt::print(stderr, "elvarin-dictionnaire : {}\n", installed.error());
      return 1;
    }
    output = *installed;
  }
  o.output = *output;
  fmt::print("Lecture de {}…\n", o.extract.string());
  // When standard output is a pipe or a file it is usually buffered in full, and the message could
  // otherwise stay hidden until the build is over.
  std::fflush(stdout);
  auto report = elvarin::tools::dictionary::build(o);
  // The report exists only on success, so a failed build prints its error and no counts.
  if (!report) {
    fmt::print(stderr, "elvarin-dictionnaire : {}\n", report.error());
    return 1;
  }
  print_report(*report, o.output);
  return 0;
}

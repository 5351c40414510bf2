/*
 * Sorts the arguments in one pass: help, version and an unknown option return at once and drop
 * what was read before, while the rest gathers in a Start returned at the end. So `--self-test -x`
 * gives UnknownOption, and `a b` opens `b`.
 */
#include "desktop/app/command_line.h"

#include "common/utf8.h"

namespace elvarin::desktop::app {

std::string_view usage_text() {
  return "Utilisation : elvarin [OPTIONS] [FICHIER]\n"
         "\n"
         "Correcteur orthographique et grammatical du français, hors ligne.\n"
         "\n"
         "Options :\n"
         "  -h, --help        afficher cette aide\n"
         "  -V, --version     afficher la version\n"
         "      --self-test   auto-test sans affichage de l'application complète\n"
         "      --screenshots DOSSIER\n"
         "                    (avec --self-test) enregistrer des captures d'écran PNG\n"
         "\n"
         "Variables d'environnement :\n"
         "  ELVARIN_DATA        dossier de la base lexicale\n"
         "  ELVARIN_CONFIG_DIR  dossier des préférences (par défaut : dossier de configuration du système)\n"
         "  ELVARIN_TIMING=1    afficher le délai d'affichage de la première image";
}

std::string unknown_option_line(std::string_view argument) {
  std::string line = "elvarin : option inconnue « ";
  line += argument;
  line += " »";
  return line;
}

CommandLine read_command_line(std::span<const std::string_view> args) {
  Start start;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const bool next = i + 1 < args.size();
    // Tested before the options, so such bytes are a path even when they start with `-`, and
    // count_chars below sees valid UTF-8 only.
    if (!utf8::is_valid(arg)) {
      start.file = std::string(arg);
    } else if (arg == "-h" || arg == "--help") {
      return ShowHelp{};
    } else if (arg == "-V" || arg == "--version") {
      return ShowVersion{};
    } else if (arg == "--self-test") {
      start.self_test = true;
    } else if (arg == "--screenshots") {
      // Moving the index on keeps the folder from being read again as an option or the file; as
      // the last argument the option has no effect.
      if (next) start.screenshots = std::string(args[++i]);
    } else if (arg == "--") {
      // `-- -h` opens a file named `-h`; a bare `--` clears a file read earlier.
      start.file = next ? std::optional<std::string>(args[i + 1]) : std::nullopt;
      break;
    } else if (arg.starts_with('-') && utf8::count_chars(arg) >= 2) {
      return UnknownOption{std::string(arg)};
    } else {
      start.file = std::string(arg);
    }
  }
  return start;
}

}  // namespace elvarin::desktop::app

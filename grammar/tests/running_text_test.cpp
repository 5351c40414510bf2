#include "grammar/running_text.h"

#include <gtest/gtest.h>

namespace elvarin::grammar {
namespace {

TEST(RunningText, SentencesAgainstTablesOnOneLine) {
  struct Case {
    const char* text;
    bool running;
  };
  const Case cases[] = {
      {"Le fichier de configuration est lu au démarrage, puis chaque fois qu’il change.", true},
      // Names, codes and elisions in a sentence: still mostly words in lower case.
      {"La fonction fopen(3) ouvre le fichier nommé par l'argument path et lui associe un flux.", true},
      {"Voir aussi « peut-être » (adverbe) et « aujourd’hui ».", true},
      {"Quand POSIX_SPAWN_SETSID est demandé, le processus enfant devient chef de session.", true},
      // A character table: numbers, codes and names in capitals.
      {"Oct Décimal Hex Caractère _ 241 161 A1 ¡ POINT D'EXCLAMATION RENVERSÉ 242 162 A2 ¢ SYMBOLE DU CENTIME", false},
      // A list of function names, an option synopsis, a table of signals.
      {"fclose(3), fdopen(3), feof(3), ferror(3), fflush(3), fgetc(3), fgetpos(3)", false},
      {"xrandr [--help] [--display affichage] [-q] [-v] [--verbose] [--screen num]", false},
      {"SIGHUP 1 1 1 SIGINT 2 2 2 SIGQUIT 3 3 3 Term Core Stop", false},
      // Format characters show nothing: in a word, beside it or alone, they are left out.
      {"le fi\u00ADchier est lu\u200B au dé\u2060marrage \uFEFF", true},
      {"SIG\u00ADHUP 1 1 1 SIG\u200BINT 2 2 2", false},
      // No word at all: nothing tells it from a sentence.
      {", , , , — …", true},
      {"", true},
  };
  for (const auto& c : cases) EXPECT_EQ(text::reads_as_running_text(c.text), c.running) << c.text;
}

// Half of the words in lower case is enough; one fewer is not.
TEST(RunningText, HalfOfTheWordsInLowerCase) {
  EXPECT_TRUE(text::reads_as_running_text("le chat DORT 12"));
  EXPECT_FALSE(text::reads_as_running_text("le CHAT DORT 12"));
  // Signs alone are no word and count on neither side; a piece with a letter is one.
  EXPECT_TRUE(text::reads_as_running_text("le _ — CHAT"));
  EXPECT_FALSE(text::reads_as_running_text("le _ — CHAT T{"));
}

}  // namespace
}  // namespace elvarin::grammar

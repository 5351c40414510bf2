// The fifth mail check on a real engine: the language gate, the options it analyses with,
// which findings count, the count and the quoted words.
#include <gtest/gtest.h>

#include <atomic>

#include "core/anti_oubli.h"
#include "core/engine.h"
#include "dictionary/tests/fixture.h"

namespace elvarin::core::anti_oubli {
namespace {

using dictionary::testing::TempDir;

class UncorrectedErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineHooks hooks;
    hooks.data_places = DataPlaces{dir_ / "env", dir_ / "bin", dir_ / "user", dir_ / "build"};
    hooks.on_paragraph = [this](std::string_view) { analysed_.fetch_add(1); };
    auto built = Engine::create({}, std::move(hooks));
    ASSERT_TRUE(built) << built.error().message();
    engine_ = *built;
  }

  std::optional<Alert> check(std::string subject, std::string body, std::string language = "") {
    Message m;
    m.subject = std::move(subject);
    m.body = std::move(body);
    m.language = std::move(language);
    return uncorrected_errors(m, *engine_);
  }

  // How many paragraphs the engine analysed since the last call.
  int analysed() { return analysed_.exchange(0); }

  TempDir dir_;
  std::shared_ptr<Engine> engine_;
  std::atomic<int> analysed_{0};
};

TEST_F(UncorrectedErrors, CountAndQuotedWords) {
  const struct {
    std::string subject, body;
    std::optional<std::string> message, text;
  } cases[] = {
      {"Budget", "Le fropin est prêt.", "Le message contient encore une faute d'orthographe ou de grammaire.",
       "fropin"},
      {"Budget", "Le fropin est prêt.\nLe fropin part.",
       "Le message contient encore 2 fautes d'orthographe ou de grammaire.", "fropin…"},
      {"Budget", "Le fropin, le zorglub et le brantouf.",
       "Le message contient encore 3 fautes d'orthographe ou de grammaire.", "fropin, zorglub, brantouf"},
      {"Budget", "Le fropin, le zorglub, le brantouf, le mirlak et le vosquet.",
       "Le message contient encore 5 fautes d'orthographe ou de grammaire.", "fropin, zorglub, brantouf…"},
      // The comparison of quoted words is exact: another case is another word.
      {"Budget", "Le fropin.\nLe fropiN est là.", "Le message contient encore 2 fautes d'orthographe ou de grammaire.",
       "fropin, fropiN"},
      // Errors in the subject count, those of quoted lines do not.
      {"Le zorglub", "Bonjour,\n> le fropin\n  > le brantouf\nMerci.",
       "Le message contient encore une faute d'orthographe ou de grammaire.", "zorglub"},
      // A capitalised unknown word inside a sentence is only a warning.
      {"Budget", "Je parle à Zorglubix demain.", std::nullopt, std::nullopt},
      {"", "", std::nullopt, std::nullopt},
      // A flagged word is quoted by its first 80 characters.
      {"Budget", "Le " + std::string(100'000, 'z') + " est là.",
       "Le message contient encore une faute d'orthographe ou de grammaire.", std::string(80, 'z') + "…"},
  };
  for (const auto& c : cases) {
    const auto alert = check(c.subject, c.body);
    ASSERT_EQ(alert.has_value(), c.message.has_value()) << c.body;
    if (!alert) continue;
    EXPECT_EQ(alert->kind, "uncorrected_errors");
    EXPECT_EQ(alert->severity, Severity::Warning);
    EXPECT_EQ(alert->field, "body");
    EXPECT_EQ(alert->message, *c.message);
    EXPECT_EQ(alert->text, c.text);
  }
}

TEST_F(UncorrectedErrors, OtherLanguagesAreNotAnalysed) {
  for (const std::string language : {"en", "EN-us", "f", "F", "de-CH", "x-fr"}) {
    engine_->clear_cache();
    EXPECT_EQ(check("Le zorglub", "Le fropin.", language), std::nullopt) << language;
    EXPECT_EQ(analysed(), 0) << language;
  }
  for (const std::string language : {"fr", "FR-be", "Fr-CA", "fr-ca", "fra", "français"}) {
    engine_->clear_cache();
    EXPECT_TRUE(check("Le zorglub", "Le fropin.", language).has_value()) << language;
    EXPECT_GT(analysed(), 0) << language;
  }
}

// The analysis is cached under its options: a later analysis of the same text with the same
// options analyses nothing, so the cache tells which options the check used.
TEST_F(UncorrectedErrors, OptionsFollowTheLanguage) {
  AnalysisOptions quebec;
  quebec.check_style = false;
  quebec.show_regional = false;
  AnalysisOptions international = quebec;
  international.profile = Profile::International;
  const std::string text = "Le zorglub\n\nLe fropin.\nMerci.";
  const struct {
    std::string language;
    const AnalysisOptions* used;
    const AnalysisOptions* other;
  } cases[] = {{"", &quebec, &international},
               {"Fr-CA", &quebec, &international},
               {"fr-FR", &international, &quebec},
               {"fr", &international, &quebec},
               {"fr-ca-x", &international, &quebec}};
  for (const auto& c : cases) {
    engine_->clear_cache();
    ASSERT_TRUE(check("  Le zorglub ", "Le fropin.\n> cité\nMerci.", c.language).has_value());
    EXPECT_EQ(analysed(), 3) << c.language;  // subject, body line, closing line
    engine_->analyze_text(text, *c.used);
    EXPECT_EQ(analysed(), 0) << c.language;
    engine_->analyze_text(text, *c.other);
    EXPECT_EQ(analysed(), 3) << c.language;
  }
}

}  // namespace
}  // namespace elvarin::core::anti_oubli

/*
 * Exercises the alerts that check() gives on a message: no recipient, an empty subject, an
 * attachment mentioned but absent, a greeting to someone who is not a recipient. Tests of whole
 * messages start from with_body() and change one thing; the helpers that find mentions, drop
 * quoted lines, cut long lines and read greetings are also called directly. Alerts are compared by
 * kind, quoted text or full French message, so a new wording must be changed here too.
 */
#include "core/anti_oubli.h"

#include <gtest/gtest.h>

namespace elvarin::core::anti_oubli {
namespace {

// The default recipient and the subject are filled in so that an alert comes only from what a test
// changes.
Message with_body(std::string body, std::vector<Address> to = {{"Marie Tremblay", "mtremblay@ex.ca"}}) {
  Message m;
  m.to = std::move(to);
  m.subject = "Rapport";
  m.body = std::move(body);
  return m;
}

// Comparing the whole list checks the number, order and kinds of the alerts at once; under
// ASSERT_EQ it also guards the alerts[0] that follows.
std::vector<std::string_view> kinds(const std::vector<Alert>& alerts) {
  std::vector<std::string_view> out;
  for (const auto& a : alerts) out.push_back(a.kind);
  return out;
}

// A blind copy alone counts as a recipient, while an address made of spaces does not, even with a
// name beside it.
TEST(AntiOubli, Recipients) {
  Message bcc_only = with_body("", {});
  bcc_only.bcc = {{"", "cachee@ex.ca"}};
  EXPECT_TRUE(check(bcc_only).empty());
  Message blank = with_body("", {{"Léa", "  "}});
  auto alerts = check(blank);
  ASSERT_EQ(kinds(alerts), std::vector<std::string_view>{"missing_recipient"});
  EXPECT_EQ(alerts[0].severity, Severity::Error);
  EXPECT_EQ(alerts[0].field, "to");
}

// Reply and forward prefixes alone count as no subject, and the quote loses its trailing space:
// "Re[2]: " gives "Re[2]:". A blank subject has nothing to quote. A word that merely begins like a
// prefix, or text after one, raises no alert.
TEST(AntiOubli, Subjects) {
  struct Case {
    std::string subject;
    std::optional<std::string> message, text;
  } cases[] = {
      {"Re[2]: ", "L'objet ne contient que « Re[2]: » : il ne dit pas de quoi parle le message.", "Re[2]:"},
      {"RE: TR: Fwd:", "L'objet ne contient que « RE: TR: Fwd: » : il ne dit pas de quoi parle le message.",
       "RE: TR: Fwd:"},
      {"   ", "Le message n'a pas d'objet.", std::nullopt},
      {"Réponse", std::nullopt, std::nullopt},
      {"Ré : budget", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    Message m = with_body("");
    m.subject = c.subject;
    auto alerts = check(m);
    // No expected message means no alert, so the row ends here, before alerts[0] would be read
    // from an empty list.
    if (!c.message) {
      EXPECT_TRUE(alerts.empty()) << c.subject;
      continue;
    }
    ASSERT_EQ(alerts.size(), 1u) << c.subject;
    EXPECT_EQ(alerts[0].kind, "empty_subject");
    EXPECT_EQ(alerts[0].message, *c.message);
    EXPECT_EQ(alerts[0].text, c.text);
  }
}

// However long the subject or the name, an alert quotes its first 80 characters and "…".
TEST(AntiOubli, AlertsQuoteBoundedExcerpts) {
  std::string prefixes;
  for (int i = 0; i < 250'000; ++i) prefixes += "RÉ: ";  // 1.25 MB of prefixes alone
  Message m = with_body("");
  m.subject = prefixes;
  auto alerts = check(m);
  ASSERT_EQ(alerts.size(), 1u);
  // The prefix is 4 characters but 5 bytes, since É takes two: 20 of them make the 80 characters
  // quoted, in 100 bytes. A cut counted in bytes would fail here.
  const std::string excerpt = prefixes.substr(0, 20 * std::string_view("RÉ: ").size()) + "…";
  EXPECT_EQ(alerts[0].text, excerpt);
  EXPECT_EQ(alerts[0].message, "L'objet ne contient que « " + excerpt + " » : il ne dit pas de quoi parle le message.");

  // Plain ASCII, so here substr(0, 80) is 80 characters as well as 80 bytes.
  const std::string name = "Marie" + std::string(100'000, 'e');
  alerts = check(with_body("Bonjour " + name + ",", {{"Julie Roy", "jroy@ex.ca"}}));
  ASSERT_EQ(kinds(alerts), std::vector<std::string_view>{"greeting_name"});
  EXPECT_EQ(alerts[0].text, name.substr(0, 80) + "…");
  EXPECT_EQ(alerts[0].message,
            "La salutation s'adresse à « " + name.substr(0, 80) + "… », mais aucun destinataire ne porte ce nom.");

  // Up to 80 characters the text is quoted whole.
  m.subject = prefixes.substr(0, 20 * std::string_view("RÉ: ").size() - 1);
  // The subject is now 99 bytes and 79 characters; its last space was left off.
  EXPECT_EQ(check(m)[0].text, m.subject);
}

// Rows without a mention speak of the reader's own attachment, one already received or one
// promised for later. A future tense after the mention does not cancel it, as the "Ci-joint" row
// shows. The mention keeps the capitals of the text.
TEST(AntiOubli, AttachmentMentions) {
  struct Case {
    std::string_view text;
    std::optional<std::string> mention;
  } cases[] = {
      {"Voir la pièce jointe.", "pièce jointe"},
      {"Merci pour ta pièce jointe.", std::nullopt},
      {"Voici la pièce jointe que tu m'as envoyée.", std::nullopt},
      {"Je t'enverrai les pièces jointes demain.", std::nullopt},
      {"Ci-joint le rapport, je t'en dirai plus demain.", "Ci-joint"},
      {"As-tu reçu la pièce jointe ?", std::nullopt},
      {"Je n'ai pas reçu ton ci-joint.", std::nullopt},
      {"PJ : le rapport", "PJ :"},
      {"Voir la p.j. pour les détails.", "Voir la p.j."},
      {"Bonjour.\nJe vous joins le devis.", "Je vous joins"},
      {"Please find the report.", "Please find"},
      {"(voir pj) merci", "voir pj"},
      {"Rien de spécial.", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(attachment_mention(c.text), c.mention) << c.text;
}

TEST(AntiOubli, AttachmentAlertHonoursAttachmentsModeQuotesAndSubject) {
  Message m = with_body("Voir la pièce jointe.");
  auto alerts = check(m);
  ASSERT_EQ(kinds(alerts), std::vector<std::string_view>{"missing_attachment"});
  EXPECT_EQ(alerts[0].text, "pièce jointe");
  m.attachments = {{"a.pdf", 1, "application/pdf"}};
  EXPECT_TRUE(check(m).empty());
  // Emptied again so that only the forward mode can explain the next empty result.
  m.attachments.clear();
  m.mode = "forward";
  EXPECT_TRUE(check(m).empty());
  // The quote mark is recognised after leading spaces too.
  EXPECT_TRUE(check(with_body("Salut\n  > Ci-joint le contrat\n")).empty());
  Message subject = with_body("Rien ici.");
  subject.subject = "Document ci-joint";
  alerts = check(subject);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].text, "ci-joint");
}

// A quoted line vanishes, while an empty line of the writer's stays as an empty entry. A line end
// closing the text adds no entry, and the joined form has none at its end.
TEST(AntiOubli, OwnTextDropsQuotedLines) {
  EXPECT_EQ(own_text("a\r\n > b\n\nc"), (std::vector<std::string_view>{"a", "", "c"}));
  EXPECT_EQ(own_text("a\n"), (std::vector<std::string_view>{"a"}));
  EXPECT_EQ(own_text("a\r> b\r\rc\r"), (std::vector<std::string_view>{"a", "", "c"}));  // old Mac line ends
  EXPECT_EQ(own_text_joined("x\n>y\nz\n"), "x\nz");
}

// With a limit of 8, the first row passes over the space at 3, too early, and the one at 8, after
// no stop, and cuts at 15. The third has no stop, so it waits for the first space past twice the
// limit, at 17.
TEST(AntiOubli, LongLinesAreCutAtSentenceEndsKeepingPositions) {
  struct Case {
    std::string text;
    std::string cut;
  } cases[] = {
      {"Un. Deux trois. Quatre.", "Un. Deux trois.\nQuatre."},  // past 8 bytes, after a stop
      {"Court.\nUn. Deux.", "Court.\nUn. Deux."},               // no line reaches 8 bytes at a space after a stop
      {"abcdefgh ijklmnop qr st", "abcdefgh ijklmnop\nqr st"},  // no stop: any space past 16 bytes
      {std::string(40, 'a'), std::string(40, 'a')},             // one word stays whole
  };
  for (Case& c : cases) {
    std::string text = c.text;
    // Cuts in place: a line break takes the place of a space, so offsets into the text still hold.
    cut_long_lines(text, 8);
    EXPECT_EQ(text, c.cut) << c.text;
  }
}

// Only the first line that is not blank is read. One part of a compound name is enough to match,
// and an address matches with an initial before the surname but not with more letters after it. A
// recipient with no name, whose address tells nothing, silences the alert.
TEST(AntiOubli, GreetingNames) {
  struct Case {
    std::string body;
    std::vector<Address> to;
    std::optional<std::string> name;
  } cases[] = {
      {"Bonjour Marie,\nVoici.", {{"Marie Tremblay", "m@ex.ca"}}, std::nullopt},
      {"Bonjour Marie,\nVoici.", {{"Julie Roy", "jroy@ex.ca"}}, "Marie"},
      {"Bonjour Marie,", {{"Julie Roy", "jroy@ex.ca"}, {"", "x@ex.ca"}}, std::nullopt},
      {"Bonjour à tous,", {{"Julie Roy", "jroy@ex.ca"}}, std::nullopt},
      {"Bonjour Tout le monde", {{"Julie Roy", "jroy@ex.ca"}}, std::nullopt},
      {"Bonjour, Marie", {{"Julie Roy", "jroy@ex.ca"}}, std::nullopt},
      {"Bonjour M. Tremblay", {{"Julie Roy", "jroy@ex.ca"}}, std::nullopt},
      {"Bonjour Mme Tremblay!", {{"Julie Roy", "jroy@ex.ca"}}, "Tremblay"},
      {"Bonjour Tremblay", {{"Julie Roy", "mtremblay@ex.ca"}}, std::nullopt},
      {"Bonjour Roy", {{"Julie Lemieux", "jroyal@ex.ca"}}, "Roy"},
      {"Bonjour Jean-Pierre", {{"Pierre Tremblay", "pt@ex.ca"}}, std::nullopt},
      {"Salut\n\nBonjour Marie", {{"Julie Roy", "jroy@ex.ca"}}, std::nullopt},
      {"\n  \nCoucou Léo !", {{"Julie Roy", "jroy@ex.ca"}}, "Léo"},
      // The name and the address written without the ligature.
      {"Bonjour Lætitia,", {{"Laetitia Roy", "lroy@ex.ca"}}, std::nullopt},
      {"Bonjour Lætitia,", {{"L. Roy", "laetitia.roy@ex.ca"}}, std::nullopt},
      {"Bonjour Lætitia,", {{"Julie Roy", "jroy@ex.ca"}}, "Lætitia"},
  };
  for (const auto& c : cases) {
    Message m = with_body(c.body, c.to);
    auto alert = greeting_name(m);
    // Once both agree on presence, c.name holds a value whenever alert does, so it can be
    // dereferenced below. A mismatch leaves the test and skips the remaining rows.
    ASSERT_EQ(alert.has_value(), c.name.has_value()) << c.body;
    if (!alert) continue;
    EXPECT_EQ(alert->text, c.name);
    EXPECT_EQ(alert->message,
              "La salutation s'adresse à « " + *c.name + " », mais aucun destinataire ne porte ce nom.");
  }
}

}  // namespace
}  // namespace elvarin::core::anti_oubli

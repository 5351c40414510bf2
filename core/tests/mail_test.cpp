/*
 * Checks the reader that turns JSON into a message and the writer that turns alerts into JSON. The
 * reader gets objects, a positional array and then refused documents whose error text must point
 * at the trouble. The writer's exact layout is compared for one alert, then its optional key and
 * the empty list.
 */
#include "core/mail.h"

#include <gtest/gtest.h>

namespace elvarin::core {
namespace {

TEST(ReadMessage, DefaultsAndUnknownKeys) {
  auto empty = read_message("  {}  ");
  ASSERT_TRUE(empty) << empty.error();
  EXPECT_TRUE(empty->to.empty());
  EXPECT_EQ(empty->subject, "");
  EXPECT_EQ(empty->version, 0u);

  // Keys the reader does not know are skipped whatever their value, at the top level and inside a
  // recipient: a nested array with a null, or a bare null.
  auto m = read_message(
      R"({"signature": {"a": [1, null]}, "version": 2, "to": [{"name": "Léa", "address": "lea@ex.ca", "x": null}],
                           "attachments": [{"name": "a.pdf", "size": 12}], "subject": "Rapport «final»"})");
  ASSERT_TRUE(m) << m.error();
  EXPECT_EQ(m->version, 2u);
  ASSERT_EQ(m->to.size(), 1u);
  EXPECT_EQ(m->to[0].name, "Léa");
  EXPECT_EQ(m->attachments[0].size, 12u);
  EXPECT_EQ(m->subject, "Rapport «final»");
}

TEST(ReadMessage, ArrayFormInFieldOrder) {
  auto m = read_message(R"([1, "fr-ca", "forward", {"name": "Moi"}, [{"address": "a@b.c"}]])");
  ASSERT_TRUE(m) << m.error();
  EXPECT_EQ(m->language, "fr-ca");
  EXPECT_EQ(m->mode, "forward");
  EXPECT_EQ(m->from.name, "Moi");
  EXPECT_EQ(m->to[0].address, "a@b.c");
  // The array above stops after five values and is still read, while this one has a twelfth value
  // and must be refused.
  EXPECT_FALSE(read_message("[0,\"\",\"\",{},[],[],[],\"\",\"\",\"\",[],\"extra\"]"));
}

// Each refused document is paired with text its error must contain, such as the path
// attachments[0].size. The version 4294967296 is 2^32, one more than an unsigned 32-bit integer
// holds.
TEST(ReadMessage, Refusals) {
  struct Case {
    std::string_view json, needle;
  } cases[] = {
      {R"({"subject": null})", "subject"},
      {R"({"to": {}})", "to"},
      {R"({"to": [{"address": "a"}], "to": []})", "membre en double « to »"},
      {R"({"version": -1})", "version"},
      {R"({"version": 4294967296})", "version"},
      {R"({"attachments": [{"size": 1.5}]})", "attachments[0].size"},
      {R"({} x)", "texte après la fin du document"},
      {R"("texte")", "Message"},
      {"", "à la ligne 1, colonne 1"},
  };
  for (const auto& c : cases) {
    auto m = read_message(c.json);
    ASSERT_FALSE(m) << c.json;
    EXPECT_NE(m.error().find(c.needle), std::string::npos) << c.json << " → " << m.error();
  }
}

TEST(AlertsJson, LayoutAndOptionalKeys) {
  const Alert alerts[] = {
      {"missing_recipient", Severity::Error, "Le message n'a aucun destinataire.", "to", std::nullopt},
      {"missing_attachment", Severity::Warning, "x", "attachments", "pièce « jointe »"},
  };
  // The span covers the first alert only. Its absent text leaves the key out instead of writing
  // null.
  EXPECT_EQ(alerts_to_json(std::span(alerts, 1)), R"([
  {
    "kind": "missing_recipient",
    "severity": "Error",
    "message": "Le message n'a aucun destinataire.",
    "field": "to"
  }
])");
  EXPECT_NE(alerts_to_json(alerts).find(R"("text": "pièce « jointe »")"), std::string::npos);
  EXPECT_EQ(alerts_to_json({}), "[]");
}

}  // namespace
}  // namespace elvarin::core

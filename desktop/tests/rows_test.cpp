// Row records as QML sees them: field names, nested lists, whole-list replacement, and long
// lists that create rows only for what is in view.
#include "desktop/tests/harness.h"
#include "desktop/ui/row_model.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace elvarin::desktop::testing {
namespace {

using ui::ConjRow;
using ui::ConjTense;
using ui::DefEntry;
using ui::DefSense;
using ui::DiagRow;
using ui::RowListModel;

TEST(Rows, RecordsBecomeMapsOfTheirFields) {
  DefEntry entry{
      .heading = "chanter",
      .part_of_speech = "Verbe",
      .grammar = "transitif, intransitif",
      .pronunciation = "\\ʃɑ̃.te\\",
      .variants = "",
      .source = "Wiktionnaire",
      .senses = {
          DefSense{.number = 1, .label = "", .text = "Former des sons musicaux.", .examples = {"Elle chante juste."}}}};
  const QVariantMap map = ui::to_variant(entry);
  // QVariantMap sorts by key, so the names come back in alphabetical order, whatever the order of
  // the fields in the record. A new field must go in its alphabetical place in this list.
  EXPECT_EQ(map.keys(),
            (QStringList{"grammar", "heading", "part_of_speech", "pronunciation", "senses", "source", "variants"}));
  // The nested records are converted too: the senses arrive as a list of maps, which QML can read
  // by field name just like the outer record.
  const QVariantList senses = map["senses"].toList();
  ASSERT_EQ(senses.size(), 1);
  const QVariantMap sense = senses[0].toMap();
  EXPECT_EQ(sense["number"].toInt(), 1);
  EXPECT_EQ(sense["examples"].toStringList(), QStringList{"Elle chante juste."});

  // A line with one tense carries a default right tense.
  const QVariantMap row = ui::to_variant(ConjRow{.left = {.name = "Présent", .forms = {"je chante"}}});
  // Only the left tense is set, so the flag is what marks a one-tense line: the right side reads
  // as an empty name with no forms.
  EXPECT_FALSE(row["has_right"].toBool());
  EXPECT_EQ(row["right"].toMap()["name"].toString(), "");
  EXPECT_TRUE(row["right"].toMap()["forms"].toStringList().isEmpty());
}

TEST(Rows, ModelRolesAndWholeReplacement) {
  RowListModel<DiagRow> model({DiagRow{.category_name = "Grammaire",
                                       .excerpt = "un semaine",
                                       .badge = "G",
                                       .message = "Accord",
                                       .category = 1,
                                       .key = 4,
                                       .severity = 1}});
  const QHash<int, QByteArray> roles = model.roleNames();
  QStringList names;
  for (const QByteArray& name : roles) names << QString::fromLatin1(name);
  // A QHash has no fixed order, so the names are sorted before they are compared.
  names.sort();
  EXPECT_EQ(names, (QStringList{"badge", "category", "category_name", "excerpt", "key", "message", "severity"}));
  // Roles are looked up by name, which keeps the test independent of the role numbers.
  EXPECT_EQ(model.data(model.index(0), roles.key("excerpt")).toString(), "un semaine");
  EXPECT_EQ(model.data(model.index(0), roles.key("key")).toInt(), 4);
  // The model holds one row, so row 1 is just past the end and must give an invalid QVariant.
  EXPECT_FALSE(model.data(model.index(1), roles.key("key")).isValid());

  // The spies start after construction, so they count only the signals of the replacement, which
  // takes the list from one row to two.
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  QSignalSpy counts(&model, &ui::RowModel::countChanged);
  model.replace({DiagRow{.key = 8}, DiagRow{.key = 9}});
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(counts.count(), 1);
  EXPECT_EQ(model.count(), 2);
  EXPECT_EQ(model.data(model.index(1), roles.key("key")).toInt(), 9);
}

// The key and both texts carry the index, so a row can be traced back to its finding. Category
// cycles through 0 to 4 and severity through 0 to 2: finding 7 has category 2 and severity 1.
QList<DiagRow> findings(int count) {
  QList<DiagRow> rows;
  rows.reserve(count);
  for (int i = 0; i < count; ++i) {
    rows.append(DiagRow{.category_name = "Orthographe",
                        .excerpt = QString::number(i),
                        .badge = "O",
                        .message = QStringLiteral("Constat %1").arg(i),
                        .category = i % 5,
                        .key = i,
                        .severity = i % 3});
  }
  return rows;
}

TEST(Rows, TenThousandFindingsKeepFewLiveRows) {
  // Declared before the scene, so it is destroyed after it and the view never holds a dangling
  // model.
  RowListModel<DiagRow> model(findings(10000));
  // The delegates keep two counters: live falls again when a row is destroyed, while made only
  // grows and so gives the total over all the jumps.
  Scene scene = Scene::of(R"qml(
    property var rows: null
    property int live: 0
    property int made: 0
    ListView {
      objectName: "list"; width: 320; height: 260
      model: rows
      delegate: DiagItem {
        required property var model
        row: model
        width: ListView.view.width
        Component.onCompleted: { live++; made++ }
        Component.onDestruction: live--
      }
    })qml",
                          400, 300);
  scene.window().setProperty("rows", QVariant::fromValue<QObject*>(&model));
  QQuickItem* list = scene.find("list");
  ASSERT_EQ(list->property("count").toInt(), 10000);
  // ListView estimates its content height from the rows it has created, so this is exact only
  // while every row is 52 high.
  EXPECT_DOUBLE_EQ(list->property("contentHeight").toDouble(), 10000 * 52.0);

  auto live_rows = [&] { return scene.window().property("live").toInt(); };
  for (const int index : {0, 2500, 5000, 9999}) {
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0));
    scene.grab();
    // Five rows of 52 fill the 260 of the view; the rest of the allowance is for rows kept ready
    // beyond its edges.
    EXPECT_LE(live_rows(), 30) << index;
    // The row in view shows its own finding.
    QQuickItem* shown = nullptr;
    // itemAtIndex gives null for a row that has not been created, so the view must be positioned
    // there first.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, index));
    ASSERT_NE(shown, nullptr) << index;
    EXPECT_EQ(shown->property("row").value<QObject*>()->property("message").toString(),
              QStringLiteral("Constat %1").arg(index));
  }
  EXPECT_LT(scene.window().property("made").toInt(), 200);

  // A new list replaces the rows in view.
  model.replace(findings(3));
  // The view was at the end of the long list, so its old rows must go as well as the three new
  // ones appear.
  scene.grab();
  EXPECT_EQ(list->property("count").toInt(), 3);
  EXPECT_LE(live_rows(), 3);
}

TEST(Rows, LongWordListScrollsWithFewRows) {
  QStringList words;
  for (int i = 0; i < 10000; ++i) words << QStringLiteral("mot%1").arg(i);
  Scene scene = Scene::of("WordList { objectName: 'words'; width: 200; height: 280 }");
  scene.set("words", "model", words);
  QQuickItem* view = scene.find("view");
  EXPECT_DOUBLE_EQ(view->property("contentHeight").toDouble(), 10000 * 28.0);
  // 9990 * 28 is 279720, and the 280 of height from there ends exactly at 280000, the content's
  // end: the last ten words.
  view->setProperty("contentY", 9990 * 28.0);
  scene.grab();
  auto* content = view->property("contentItem").value<QQuickItem*>();
  int rows = 0;
  for (QQuickItem* item : content->childItems()) rows += item->isVisible() ? 1 : 0;
  EXPECT_LE(rows, 40);
  // The lower bound keeps an empty view from passing the limit above.
  EXPECT_GE(rows, 10);
}

TEST(Rows, TenseBlockShowsARecordFromTheApplication) {
  Scene scene = Scene::of("property var line: ({})\nTenseBlock { objectName: 'block'; width: 200; tense: line.left }");
  const ConjRow line{.left = ConjTense{.name = "Imparfait", .forms = {"je chantais", "tu chantais"}}};
  scene.window().setProperty("line", ui::to_variant(line));
  QQuickItem* block = scene.find("block");
  QStringList texts;
  // Children without an object name are skipped; the rest must come in display order, the tense's
  // name before its forms.
  for (QQuickItem* item : block->childItems()) {
    if (!item->objectName().isEmpty()) texts << item->property("text").toString();
  }
  EXPECT_EQ(texts, (QStringList{"Imparfait", "je chantais", "tu chantais"}));
}

}  // namespace
}  // namespace elvarin::desktop::testing

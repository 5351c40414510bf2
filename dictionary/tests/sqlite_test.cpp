/*
 * Checks the thin layer over SQLite: a cache of prepared statements, a time budget that interrupts
 * long ones, and strict reading of columns. A statement taken from the cache is held by the caller
 * and goes back when the handle is destroyed, so the scopes in these tests decide when it can be
 * reused. Steps and reads return either a value or a French error text. Each test works on its own
 * small in-memory table.
 */
#include "dictionary/sqlite.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace elvarin::dictionary::sql {
namespace {

// Checks with EXPECT because ASSERT returns without a value and so cannot be used in a function
// that returns one.
Db memory_db() {
  sqlite3* raw = nullptr;
  EXPECT_EQ(sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  Db db(raw);
  EXPECT_EQ(sqlite3_exec(raw, "CREATE TABLE t(a, b); INSERT INTO t VALUES (1, 'un'), (2, 'deux'), (3, 'trois');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  return db;
}

// Gives three different queries in turn, as i % 3 + 1 runs through 1, 2 and 3.
std::string numbered(int i) { return "SELECT b FROM t WHERE a >= " + std::to_string(i % 3 + 1) + " ORDER BY a"; }

TEST(StatementCache, KeepsAtMostItsCapacity) {
  auto db = memory_db();
  StatementCache cache(4);
  // The number in the trailing SQL comment makes all ten texts differ, since the cache tells
  // statements apart by their text. Each handle is dropped at once, so ten statements compete for
  // four places.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(cache.take(db.get(), numbered(i) + " -- " + std::to_string(i)));
  EXPECT_EQ(cache.size(), 4u);
}

TEST(StatementCache, ReusedStatementComesBackResetAndUnbound) {
  auto db = memory_db();
  StatementCache cache;
  {
    // The handle ends with this block while still on a row and with a bound value; both must be
    // gone when the text is asked for again.
    auto q = cache.take(db.get(), "SELECT b FROM t WHERE a = ?1");
    ASSERT_TRUE(q);
    ASSERT_TRUE(q->bind(1, std::int64_t{2}));
    ASSERT_EQ(q->step(), true);
    EXPECT_EQ(q->text(0), "deux");
  }
  auto again = cache.take(db.get(), "SELECT b FROM t WHERE a = ?1");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->step(), false);  // parameter cleared: a = NULL matches nothing
  EXPECT_EQ(cache.size(), 1u);
}

// Five other statements pass through a cache of two while the first is still held. Eviction must
// not finalise or reset it, so it keeps its row and moves on to the next.
TEST(StatementCache, StatementInUseSurvivesItsEviction) {
  auto db = memory_db();
  StatementCache cache(2);
  auto first = cache.take(db.get(), "SELECT b FROM t ORDER BY a");
  ASSERT_TRUE(first);
  ASSERT_EQ(first->step(), true);
  for (int i = 0; i < 5; ++i) {
    auto other = cache.take(db.get(), numbered(i) + " -- " + std::to_string(i));
    ASSERT_TRUE(other);
    ASSERT_EQ(other->step(), true);
  }
  // The evicted statement is still the one stepping through the rows.
  EXPECT_EQ(first->text(0), "un");
  ASSERT_EQ(first->step(), true);
  EXPECT_EQ(first->text(0), "deux");
}

// Handing out one shared statement would let the inner loop move the outer one. Here the inner
// reaches 2 while the outer still stands on 1.
TEST(StatementCache, SameTextTwiceGivesTwoIndependentStatements) {
  auto db = memory_db();
  StatementCache cache;
  auto outer = cache.take(db.get(), "SELECT a FROM t ORDER BY a");
  ASSERT_TRUE(outer);
  ASSERT_EQ(outer->step(), true);
  {
    auto inner = cache.take(db.get(), "SELECT a FROM t ORDER BY a");
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->step(), true);
    ASSERT_EQ(inner->step(), true);
    EXPECT_EQ(inner->integer(0), 2);
  }
  EXPECT_EQ(outer->integer(0), 1);
  ASSERT_EQ(outer->step(), true);
  EXPECT_EQ(outer->integer(0), 2);
}

TEST(StatementCache, PreparationErrorsAreFrenchThenSqlitesMessages) {
  auto db = memory_db();
  StatementCache cache;
  auto q = cache.take(db.get(), "SELECT x FROM absente");
  ASSERT_FALSE(q);
  EXPECT_EQ(q.error(), "erreur de requête (no such table: absente)");
  // A statement that could not be prepared takes no place in the cache.
  EXPECT_EQ(cache.size(), 0u);
}

TEST(Budget, StopsAnEndlessStatementWithAFrenchError) {
  auto db = memory_db();
  Budget budget;
  budget.install(db.get());
  // The time limit applies to running, not preparing: the query is created without error, and its
  // first step is the one that fails, because count(*) over an endless list never yields a row.
  budget.start(std::chrono::milliseconds(50));
  auto q =
      Query::direct(db.get(), "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c");
  ASSERT_TRUE(q);
  const auto row = q->step();
  ASSERT_FALSE(row);
  EXPECT_EQ(row.error(), kInterruptedText);
  // A new budget lets the next statement run.
  budget.start(std::chrono::seconds(10));
  auto ok = Query::direct(db.get(), "SELECT count(*) FROM t");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->step(), true);
}

TEST(Query, ReadsAreStrict) {
  auto db = memory_db();
  // One column for each storage class, plus a text that is not valid UTF-8, as the byte FF never
  // occurs in it.
  auto q = Query::direct(db.get(), "SELECT 3, '3', NULL, 2.5, X'00', CAST(X'FF' AS TEXT) AS bad");
  ASSERT_TRUE(q);
  ASSERT_EQ(q->step(), true);
  EXPECT_EQ(q->integer(0), 3);
  // The column has no alias, so SQLite names it after its expression, which is why the message
  // calls it « 3 ».
  EXPECT_EQ(q->text(0).error(), "colonne « 3 » : INTEGER au lieu de TEXT");
  EXPECT_EQ(q->text(1), "3");
  // The text '3' is not converted, although SQLite's own column functions would turn it into a
  // number.
  EXPECT_FALSE(q->integer(1));
  ASSERT_TRUE(q->optional_text(2));
  // The outer check says that the read succeeded, the inner one that the value was NULL. The
  // optional reads allow NULL and nothing else: 2.5 is still refused as an integer.
  EXPECT_FALSE(q->optional_text(2)->has_value());
  ASSERT_TRUE(q->optional_integer(2));
  EXPECT_FALSE(q->optional_integer(2)->has_value());
  EXPECT_FALSE(q->text(2));
  EXPECT_FALSE(q->integer(3));
  EXPECT_FALSE(q->optional_integer(3));
  EXPECT_FALSE(q->optional_text(0));
  EXPECT_FALSE(q->blob(1));
  ASSERT_TRUE(q->blob(4));
  EXPECT_EQ(q->blob(4)->size(), 1u);
  EXPECT_EQ(q->text(5).error(), "colonne « bad » : texte UTF-8 invalide");
}

}  // namespace
}  // namespace elvarin::dictionary::sql

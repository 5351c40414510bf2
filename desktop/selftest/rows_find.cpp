// Rows 20 to 22: the find bar counts « magazin » (twice since row 16), replaces every
// occurrence and takes the whole replacement back in one undo.
#include "desktop/selftest/input.h"
#include "desktop/selftest/script.h"

namespace elvarin::desktop::selftest {

RowResult row_find_count(Script& s) {
  key(s.main(), Qt::Key_Escape);  // the context menu of row 19
  s.pump();
  emit s.window.show_find(true);
  s.pump();
  s.window.set_find_text(QStringLiteral("magazin"));
  s.window.invoke_find_edited(QStringLiteral("magazin"));
  s.pump();
  s.report.check("recherche : nombre d'occurrences", s.window.find_status().contains(u'2'));
  s.screenshot("04-recherche.png", s.main());
  return {};
}

RowResult row_replace_all(Script& s) {
  s.window.set_replace_text(QStringLiteral("magasin"));
  emit s.window.replace_all();
  s.pump();
  s.report.check("tout remplacer", occurrences(s.text(), "magazin") == 0 && occurrences(s.text(), "magasin") == 2);
  return {};
}

RowResult row_undo_replace(Script& s) {
  emit s.window.edit_undo();
  s.pump();
  s.report.check("tout remplacer s'annule en une étape", occurrences(s.text(), "magazin") == 2);
  return {};
}

}  // namespace elvarin::desktop::selftest

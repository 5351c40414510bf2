// List models of row records for the windows' long lists.
//
// A model holds one immutable list of records; the only change is replace(), which swaps
// the whole list and makes the views rebuild their rows (a window may also set a fresh
// model instead). Each field of the record is a role named after the field, so a delegate
// reads `model.message` or declares `required property string message`.
//
// Thread safety: UI thread only, like every object a view reads.
#ifndef ELVARIN_DESKTOP_UI_ROW_MODEL_H
#define ELVARIN_DESKTOP_UI_ROW_MODEL_H

#include "desktop/ui/rows.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>

#include <utility>

namespace elvarin::desktop::ui {

// What QML sees of every row model: the row count as a property.
class RowModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  using QAbstractListModel::QAbstractListModel;
  int count() const { return rowCount(); }

 signals:
  void countChanged();
};

template <Record Row>
class RowListModel final : public RowModel {
 public:
  explicit RowListModel(QList<Row> rows = {}, QObject* parent = nullptr) : RowModel(parent), rows_(std::move(rows)) {}

  // Replaces the whole list.
  void replace(QList<Row> rows) {
    const bool count_changes = rows.size() != rows_.size();
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    if (count_changes) emit countChanged();
  }

  // Replaces one record in place: its row keeps its delegate (and the view its scroll).
  void update(qsizetype row, Row value) {
    if (row < 0 || row >= rows_.size()) return;
    rows_[row] = std::move(value);
    emit dataChanged(index(static_cast<int>(row)), index(static_cast<int>(row)));
  }

  const QList<Row>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    const int field = role - Qt::UserRole;
    if (!index.isValid() || index.row() >= rows_.size() || field < 0) return {};
    return field_at(rows_[index.row()], static_cast<std::size_t>(field));
  }

  QHash<int, QByteArray> roleNames() const override {
    QHash<int, QByteArray> names;
    for (std::size_t i = 0; i < field_count<Row>(); ++i) {
      names.insert(Qt::UserRole + static_cast<int>(i), QByteArray(field_name<Row>(i)));
    }
    return names;
  }

 private:
  QList<Row> rows_;
};

}  // namespace elvarin::desktop::ui

#endif  // ELVARIN_DESKTOP_UI_ROW_MODEL_H

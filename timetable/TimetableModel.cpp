/*
 * Keeps a day's bell times as rows of three strings and shows them to Qt views as a flat table.
 * setCell, setRows and setAllRows change the rows. A nesting update count lets a batch of changes
 * reach views as one model reset instead of a dataChanged for each cell. Cells are centred, and
 * they are editable only while the editable flag is on.
 */
#include "timetable/TimetableModel.h"

#include "core/AppError.h"

namespace tavren {
namespace {

void checkCell(int row, int column, std::size_t rows) {
    // Out-of-range access throws instead of returning a default, so touching any cell of a day
    // never loaded stops the caller.
    if (row < 0 || static_cast<std::size_t>(row) >= rows || column < 0 ||
        column >= TimetableModel::kBells)
        throw AppError(QStringLiteral("RecordIndex out of range"));
}

} // namespace

int TimetableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TimetableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kBells;
}

QVariant TimetableModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects indexes that are invalid, come from another model or lie out of range, so
    // the vector is only indexed within bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_rows[static_cast<std::size_t>(index.row())]
                     [static_cast<std::size_t>(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

bool TimetableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Only EditRole is stored, and the value is kept as its string form through setCell.
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags TimetableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (m_editable && index.isValid())
        flags |= Qt::ItemIsEditable;
    return flags;
}

void TimetableModel::setRows(int count) {
    // Inside an update bracket the outer reset already covers this one, so resets are never
    // nested.
    const bool own = m_updateDepth == 0;
    if (own)
        beginResetModel();
    // A negative count gives no rows; every new row holds three empty cells.
    m_rows.assign(static_cast<std::size_t>(std::max(count, 0)), {});
    if (own)
        endResetModel();
}

QString TimetableModel::cell(int row, int column) const {
    checkCell(row, column, m_rows.size());
    return m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void TimetableModel::setCell(int row, int column, const QString& text) {
    checkCell(row, column, m_rows.size());
    m_rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    // Inside an update no per-cell signal goes out; the closing reset refreshes the views instead.
    if (m_updateDepth == 0) {
        const QModelIndex at = index(row, column);
        Q_EMIT dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
    }
}

void TimetableModel::setAllRows(Rows rows) {
    beginUpdate();
    m_rows = std::move(rows);
    endUpdate();
}

void TimetableModel::beginUpdate() {
    // Only the outermost beginUpdate starts a reset; nested calls only raise the count.
    if (m_updateDepth++ == 0)
        beginResetModel();
}

void TimetableModel::endUpdate() {
    // An endUpdate without a matching begin is ignored, and only the call that brings the count
    // back to 0 ends the reset.
    if (m_updateDepth > 0 && --m_updateDepth == 0)
        endResetModel();
}

} // namespace tavren

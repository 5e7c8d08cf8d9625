#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <vector>

namespace tavren {

// The bell times of one day: no rows until its file is loaded, then 16 rows (periods) of three
// text cells (entry, teacher and exit bell). A cell holds its text exactly as it was read or
// entered.
class TimetableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPeriods = 16;
    static constexpr int kBells = 3;
    using Rows = std::vector<std::array<QString, kBells>>;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Whether the day's file was ever read into it: a day never loaded has no rows.
    bool loaded() const { return !m_rows.empty(); }

    void setRows(int count);
    // Throws AppError "RecordIndex out of range" for a row the model does not have.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Every row at once, for a copy of the day's bell times kept elsewhere.
    const Rows& rows() const { return m_rows; }
    void setAllRows(Rows rows);

    void beginUpdate();
    void endUpdate();

    bool editable() const { return m_editable; }
    void setEditable(bool on) { m_editable = on; }

private:
    Rows m_rows;
    int m_updateDepth = 0;
    bool m_editable = false;
};

} // namespace tavren

#pragma once

#include "grid/TimetableDelegate.h"
#include "timetable/TimetableModel.h"

#include <QTableView>

namespace tavren {

// The grid view of one day's timetable: 16 rows of three centred time cells once loaded, no
// header, rows 18 px high, columns sharing the whole width. It shows a model it does not own (the
// week's timetables belong to the bell engine), so an edit in the view is an edit of the model.
// It offers what the rest of the program uses: the row count, cell texts, the editing and
// single-cell selection options, a refresh and a drawing hook that may colour a cell.
class TimetableView : public QTableView {
    Q_OBJECT
public:
    explicit TimetableView(TimetableModel& model, QWidget* parent = nullptr);

    int rowCount() const { return m_model.rowCount(); }
    // Throws AppError "RecordIndex out of range" for a row the view does not have.
    QString cellText(int row, int column) const { return m_model.cell(row, column); }
    void setCellText(int row, int column, const QString& text) {
        m_model.setCell(row, column, text);
    }

    bool editingEnabled() const { return m_model.editable(); }
    void setEditingEnabled(bool on);

    bool singleCellSelection() const { return m_singleCell; }
    void setSingleCellSelection(bool on);

    // Draws every cell again, which runs the drawing hook for each cell on screen.
    void refresh();

    void setDrawHook(TimetableDelegate::DrawHook hook) { m_delegate->setDrawHook(std::move(hook)); }
    TimetableModel& timetableModel() { return m_model; }

private:
    TimetableModel& m_model;
    TimetableDelegate* m_delegate;
    bool m_singleCell = false;
};

} // namespace tavren

#pragma once

#include <QListWidget>

namespace tavren {

// The announcement list: a white list with rows 13 pixels high inside a tiled border, a sunken
// line with a band of the list's own colour behind it (7 pixels in all), then the usual sunken
// two-line edge of a list. Once it has an item selected the user cannot clear the selection
// (Ctrl+click does not deselect), so "Anons Et" always plays what is shown selected.
class TiledListBox : public QListWidget {
    Q_OBJECT
public:
    static constexpr int kBevelWidth = 7;
    static constexpr int kEdgeWidth = 2;
    static constexpr int kRowHeight = 13;

    explicit TiledListBox(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    void paintBorder();
};

} // namespace tavren

#pragma once

#include <QColor>

namespace tavren {

// The colours a cell is drawn with; an invalid colour leaves the grid's normal colour.
struct CellStyle {
    QColor background;
    QColor text;
};

} // namespace tavren

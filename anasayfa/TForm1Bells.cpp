#include "anasayfa/TForm1.h"

#include "timetable/DayTable.h"

namespace tavren {

void TForm1::Timer1Timer() {}

void TForm1::Timer2Timer() {}

void TForm1::drawCell(const DayInfo&, int, int, CellStyle&) {}

void TForm1::cxGrid1TableView1CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[0], row, column, style);
}

void TForm1::cxGrid2TableView2CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[1], row, column, style);
}

void TForm1::cxGrid3TableView3CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[2], row, column, style);
}

void TForm1::cxGrid4TableView4CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[3], row, column, style);
}

void TForm1::cxGrid5TableView5CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[4], row, column, style);
}

void TForm1::cxGrid6TableView6CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[5], row, column, style);
}

void TForm1::cxGrid7TableView7CustomDrawCell(int row, int column, CellStyle& style) {
    drawCell(dayTable()[6], row, column, style);
}

} // namespace tavren

/*
 * Loads, applies, chooses and stores the two user colours: the window-and-headings colour and the
 * panels' colour, each kept as the first line of its own file. readStoredColours must run before
 * applyStoredColours, which paints only the colours it finds set, and both need the regions that
 * buildLayout makes. A colour picked in the shared colour dialog is painted at once and then
 * written back as its file's only line.
 */
#include "core/Clock.h"
#include "core/FileAccess.h"
#include "panels/ColourText.h"
#include "panels/ColourValue.h"
#include "window/AnnouncementsRegion.h"
#include "window/ColourDialog.h"
#include "window/CountdownRegion.h"
#include "window/DailyTextRegion.h"
#include "window/MainWindow.h"
#include "window/ManualBellsRegion.h"
#include "window/TimetableRegion.h"

#include <QApplication>
#include <QColorDialog>
#include <optional>

namespace tavren {
namespace {

const QString kColourFile1 = QStringLiteral("renk1.txt");
const QString kColourFile2 = QStringLiteral("renk2.txt");

// The colour the first line of a colour file stands for.
QColor storedColour(const TextBuffer& memo) {
    return colourForValue(readColourText(memo.line(0)), QApplication::palette());
}

// Writes a chosen colour as the one line of its group's file.
void storeColour(TextBuffer& memo, const QString& path, const QColor& colour) {
    // Clearing first leaves the new colour as the buffer's single line, the one storedColour reads
    // back.
    memo.clear();
    memo.append(writeColourText(colourValueOf(colour)));
    memo.saveToFile(path);
}

} // namespace

void MainWindow::loadDailyTextAtStart() {
    // Passes today's day of the month, 1 to 31.
    m_dailyText->openOnDay(m_services.clock.now().date().day());
}

void MainWindow::showPagedDailyText() {
    m_dailyText->showPagedText();
}

void MainWindow::readStoredColours() {
    // A colour file holds one colour on its first line: what lies far beyond it is not read.
    const qsizetype limit = 4 * 1024;
    const auto read = [this, limit](TextBuffer& file, const QString& path) {
        // A file cut at the limit is reported and still read, since only its first line counts.
        if (file.loadFromFileStart(path, limit))
            m_guard.report(fileCutMessage(path, limit));
        return storedColour(file);
    };
    m_storedBackgroundColour = read(backgroundColourFile, kColourFile1);
    m_storedPanelColour = read(panelColourFile, kColourFile2);
}

void MainWindow::applyStoredColours() {
    if (m_storedBackgroundColour)
        paintBackground(*m_storedBackgroundColour);
    if (m_storedPanelColour)
        paintPanels(*m_storedPanelColour);
}

void MainWindow::chooseBackgroundColour() {
    const std::optional<QColor> chosen = chooseColour();
    if (!chosen)
        return;
    paintBackground(*chosen);
    storeColour(backgroundColourFile, kColourFile1, *chosen);
}

void MainWindow::choosePanelColour() {
    const std::optional<QColor> chosen = chooseColour();
    if (!chosen)
        return;
    paintPanels(*chosen);
    storeColour(panelColourFile, kColourFile2, *chosen);
}

void MainWindow::paintBackground(const QColor& colour) {
    QPalette windowPalette = palette();
    windowPalette.setColor(QPalette::Window, colour);
    setPalette(windowPalette);
    // Auto-fill makes the window paint its Window palette colour behind the regions.
    setAutoFillBackground(true);
    m_countdown->setColour(colour);
    m_announcements->setTitleColour(colour);
    m_manualBells->setTitleColour(colour);
}

void MainWindow::paintPanels(const QColor& colour) {
    m_timetables->setPanelColour(colour);
    m_manualBells->setPanelColour(colour);
    m_dailyText->setPanelColour(colour);
}

std::optional<QColor> MainWindow::chooseColour() {
    if (!m_colourDialog)
        m_colourDialog = makeColourDialog(this);
    // The dialog keeps the colour last chosen in it; a cancelled visit leaves no trace.
    const QColor lastChosen = m_colourDialog->currentColor();
    // When executeColorDialog is set, it answers in place of the modal exec.
    const bool accepted = executeColorDialog ? executeColorDialog(*m_colourDialog)
                                             : m_colourDialog->exec() == QDialog::Accepted;
    if (!accepted) {
        // Putting back the earlier colour keeps a cancelled pick from showing the next time the
        // dialog opens.
        m_colourDialog->setCurrentColor(lastChosen);
        return std::nullopt;
    }
    // The result is turned into an RGB colour before it is painted and stored.
    return m_colourDialog->currentColor().toRgb();
}

} // namespace tavren

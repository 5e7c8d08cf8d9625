#include "core/Clock.h"
#include "core/FileAccess.h"
#include "panels/ColourText.h"
#include "panels/ColourValue.h"
#include "panels/DailyText.h"
#include "window/ColourDialog.h"
#include "window/MainWindow.h"
#include "window/Panel.h"
#include "window/UpDown.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QTextEdit>
#include <optional>

namespace tavren {
namespace {

const QString kColourFile1 = QStringLiteral("renk1.txt");
const QString kColourFile2 = QStringLiteral("renk2.txt");

// The colour the first line of a colour file stands for.
QColor storedColour(const TextBuffer& memo) {
    return colourForValue(readColourText(memo.line(0)), QApplication::palette());
}

void paintWindow(QWidget& window, const QColor& colour) {
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, colour);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
}

// Group 1: the window's background and the three heading panels.
void paintGroup1(MainWindow& form, const QColor& colour) {
    paintWindow(form, colour);
    form.countdownPanel->setColor(colour);
    form.announcementTitlePanel->setColor(colour);
    form.manualBellTitlePanel->setColor(colour);
}

// Group 2: the three large panels.
void paintGroup2(MainWindow& form, const QColor& colour) {
    form.timetablePanel->setColor(colour);
    form.manualBellPanel->setColor(colour);
    form.dailyTextPanel->setColor(colour);
}

// Writes a chosen colour as the one line of its group's file.
void storeColour(TextBuffer& memo, const QString& path, const QColor& colour) {
    memo.clear();
    memo.append(writeColourText(colourValueOf(colour)));
    memo.saveToFile(path);
}

// Opens the one colour dialog on the colour last chosen in it (black at first); nothing when the
// user cancels it.
std::optional<QColor> chooseColour(MainWindow& form) {
    if (!form.colourDialog)
        form.colourDialog = makeColourDialog(&form);
    // The dialog keeps the colour last chosen in it; a cancelled visit leaves no trace.
    const QColor lastChosen = form.colourDialog->currentColor();
    const bool accepted = form.executeColorDialog ? form.executeColorDialog(*form.colourDialog)
                                                  : form.colourDialog->exec() == QDialog::Accepted;
    if (!accepted) {
        form.colourDialog->setCurrentColor(lastChosen);
        return std::nullopt;
    }
    return form.colourDialog->currentColor().toRgb();
}

} // namespace

void MainWindow::loadDailyTextAtStart() {
    prepareDailyTextBox(*dailyTextView);
    const int day = m_services.clock.now().date().day();
    loadDailyText(*dailyTextView, dailyTextFile(day));
    dailyTextPager->setPosition(day);
    dailyTextNumber->setText(QString::number(dailyTextPager->position()));
}

void MainWindow::showPagedDailyText() {
    if (dailyTextPager->position() > 31)
        dailyTextPager->setPosition(31);
    if (dailyTextPager->position() < 1)
        dailyTextPager->setPosition(1);
    dailyTextNumber->setText(QString::number(dailyTextPager->position()));
    loadDailyText(*dailyTextView, dailyTextFile(dailyTextPager->position()));
}

void MainWindow::readStoredColours() {
    // A colour file holds one colour on its first line: what lies far beyond it is not read.
    const qsizetype limit = 4 * 1024;
    const auto read = [this, limit](TextBuffer& file, const QString& path) {
        if (file.loadFromFileStart(path, limit))
            m_guard.report(fileCutMessage(path, limit));
        return storedColour(file);
    };
    m_storedBackgroundColour = read(backgroundColourFile, kColourFile1);
    m_storedPanelColour = read(panelColourFile, kColourFile2);
}

void MainWindow::applyStoredColours() {
    if (m_storedBackgroundColour)
        paintGroup1(*this, *m_storedBackgroundColour);
    if (m_storedPanelColour)
        paintGroup2(*this, *m_storedPanelColour);
}

void MainWindow::chooseBackgroundColour() {
    const std::optional<QColor> chosen = chooseColour(*this);
    if (!chosen)
        return;
    paintGroup1(*this, *chosen);
    storeColour(backgroundColourFile, kColourFile1, *chosen);
}

void MainWindow::choosePanelColour() {
    const std::optional<QColor> chosen = chooseColour(*this);
    if (!chosen)
        return;
    paintGroup2(*this, *chosen);
    storeColour(panelColourFile, kColourFile2, *chosen);
}

} // namespace tavren

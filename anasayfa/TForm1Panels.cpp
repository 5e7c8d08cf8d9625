#include "anasayfa/Panel.h"
#include "anasayfa/TForm1.h"
#include "anasayfa/UpDown.h"
#include "core/Clock.h"
#include "panels/ColourText.h"
#include "panels/ColourValue.h"
#include "panels/DailyText.h"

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
void paintGroup1(TForm1& form, const QColor& colour) {
    paintWindow(form, colour);
    form.Panel4->setColor(colour);
    form.Panel3->setColor(colour);
    form.Panel7->setColor(colour);
}

// Group 2: the three large panels.
void paintGroup2(TForm1& form, const QColor& colour) {
    form.Panel1->setColor(colour);
    form.Panel2->setColor(colour);
    form.Panel5->setColor(colour);
}

// Writes a chosen colour as the one line of its group's file.
void storeColour(TextBuffer& memo, const QString& path, const QColor& colour) {
    memo.clear();
    memo.append(writeColourText(colourValueOf(colour)));
    memo.saveToFile(path);
}

// Opens the one colour dialog on the colour last chosen in it (black at first); nothing when the
// user cancels it.
std::optional<QColor> chooseColour(TForm1& form) {
    if (!form.ColorDialog1) {
        form.ColorDialog1 = new QColorDialog(Qt::black, &form);
        form.ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
        // The custom-colour boxes start blank in every run: what the toolkit kept of an earlier
        // run is not the program's to bring back.
        for (int box = 0; box < QColorDialog::customCount(); ++box)
            QColorDialog::setCustomColor(box, Qt::white);
    }
    // The dialog keeps the colour last chosen in it; a cancelled visit leaves no trace.
    const QColor lastChosen = form.ColorDialog1->currentColor();
    const bool accepted = form.executeColorDialog ? form.executeColorDialog(*form.ColorDialog1)
                                                  : form.ColorDialog1->exec() == QDialog::Accepted;
    if (!accepted) {
        form.ColorDialog1->setCurrentColor(lastChosen);
        return std::nullopt;
    }
    return form.ColorDialog1->currentColor().toRgb();
}

} // namespace

void TForm1::loadDailyTextAtStart() {
    prepareDailyTextBox(*cxRichEdit1);
    const int day = m_services.clock.now().date().day();
    loadDailyText(*cxRichEdit1, dailyTextFile(day));
    UpDown1->setPosition(day);
    Label88->setText(QString::number(UpDown1->position()));
}

void TForm1::UpDown1Click() {
    if (UpDown1->position() > 31)
        UpDown1->setPosition(31);
    if (UpDown1->position() < 1)
        UpDown1->setPosition(1);
    Label88->setText(QString::number(UpDown1->position()));
    loadDailyText(*cxRichEdit1, dailyTextFile(UpDown1->position()));
}

void TForm1::FormActivate() {
    Memo3.loadFromFile(kColourFile1);
    paintGroup1(*this, storedColour(Memo3));
    Memo4.loadFromFile(kColourFile2);
    paintGroup2(*this, storedColour(Memo4));
}

void TForm1::SpeedButton1Click() {
    const std::optional<QColor> chosen = chooseColour(*this);
    if (!chosen)
        return;
    paintGroup1(*this, *chosen);
    storeColour(Memo3, kColourFile1, *chosen);
}

void TForm1::SpeedButton2Click() {
    const std::optional<QColor> chosen = chooseColour(*this);
    if (!chosen)
        return;
    paintGroup2(*this, *chosen);
    storeColour(Memo4, kColourFile2, *chosen);
}

} // namespace tavren

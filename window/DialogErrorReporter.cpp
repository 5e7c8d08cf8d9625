#include "window/DialogErrorReporter.h"

#include "core/AppTitle.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace tavren {
namespace {

// A box of several failures is made wide enough for each of them to stay on one line, as far as
// two thirds of the screen allow, so that its lines read as the failures they are; the toolkit
// would wrap them at a narrower width. A box of one failure keeps the toolkit's width.
void fitLines(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QStringList lines = text.split(QLatin1Char('\n'));
    int widest = 0;
    if (lines.size() > 1) {
        // The wrapping lays a line out glyph by glyph: a character's width to spare keeps a line
        // that only just fits from breaking.
        const QFontMetrics metrics = label->fontMetrics();
        for (const QString& line : lines)
            widest = std::max(widest, metrics.horizontalAdvance(line) + metrics.maxWidth());
    }
    const QScreen* screen = box.screen();
    const int room = screen ? screen->availableGeometry().width() * 2 / 3 : widest;
    label->setMinimumWidth(std::min(widest, room));
}

} // namespace

void DialogErrorReporter::showError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, m_parent);
    fitLines(box, text);
    m_open = &box;
    box.exec();
}

void DialogErrorReporter::updateError(const QString& text) {
    if (!m_open)
        return;
    fitLines(*m_open, text);
    m_open->setText(text);
}

} // namespace tavren

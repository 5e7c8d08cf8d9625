/*
 * Checks the main window's fixed layout: for each named control, its parent, position, size,
 * caption, font, colour, cursor and visibility, and for the window its title, size, palette and
 * icon. Further tests check that fonts resolve to installed substitutes, captions fit, and period
 * numbers and heading strips line up with the day grids. Others check that resizing moves nothing,
 * pictures and tooltips are present, and Tab walks the regions in order. init builds a harness
 * window before each test and cleanup drops it, so m_form is valid only between the two.
 */
#include "grid/TimetableView.h"
#include "resources/Pictures.h"
#include "support/Fixtures.h"
#include "support/WindowControls.h"
#include "support/WindowHarness.h"
#include "timetable/DayTable.h"
#include "window/AnalogClock.h"
#include "window/Banner.h"
#include "window/ClickableLabel.h"
#include "window/MainWindow.h"
#include "window/Panel.h"
#include "window/TiledListBox.h"
#include "window/UpDown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

using namespace tavren;
using namespace tavren::test;

namespace {

// A control's caption, whatever kind of control it is; a tab page's caption is its tab's.
QString captionOf(QWidget* w) {
    // Labels, buttons and line edits report their own text; any other widget is tried as a tab
    // page.
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    // A page sits in the tab widget's internal stack, so the tab widget is its parent's parent. A
    // widget that is not a page gets index -1 and so an empty tab text, and a widget with no such
    // grandparent gets an empty string.
    QWidget* stack = w->parentWidget();
    if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
        return tabs->tabText(tabs->indexOf(w));
    return QString();
}

// The colour a control shows: a panel's own colour, a text's colour, a list's or a text box's
// ground colour, a strip's or a rule's colour.
QColor colourOf(QWidget* w) {
    // Panel is tested first, so its own colour is read rather than a palette role.
    if (auto* p = qobject_cast<Panel*>(w))
        return p->color();
    // Line edits and buttons report their text colour.
    if (qobject_cast<QLineEdit*>(w))
        return w->palette().color(QPalette::Text);
    if (qobject_cast<QAbstractButton*>(w))
        return w->palette().color(QPalette::ButtonText);
    // Lists and text views are scroll areas and report their Base colour.
    if (qobject_cast<QAbstractScrollArea*>(w))
        return w->palette().color(QPalette::Base);
    if (qobject_cast<QLabel*>(w))
        return w->palette().color(QPalette::WindowText);
    // Any other widget reports its Window role.
    return w->palette().color(QPalette::Window);
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        // A window built for 08:00 on a Monday; m_form points into the harness and dangles once
        // cleanup resets it, until the next init.
        m_harness = std::make_unique<WindowHarness>(QDateTime(QDate(2026, 12, 7), QTime(8, 0)));
        m_form = &m_harness->build();
    }
    void cleanup() { m_harness.reset(); }

    void control_data();
    void control();
    void windowItself();
    void substitutesAreInstalled_data();
    void substitutesAreInstalled();
    void everyCaptionFits();
    void periodNumbersStandBesideTheirRows();
    void gridsHaveThreeEqualColumnsAndNoHeader();
    void nothingMovesWhenTheWindowIsResized();
    void noticeShowsOnlyInATallerWindow();
    void picturesComeFromTheProgram();
    void linkLabelIsUnderlined();
    void tabFollowsTheRegions();
    void picturedButtonsSayWhatTheyDo_data();
    void picturedButtonsSayWhatTheyDo();

private:
    QWidget* named(const QString& name) const {
        // The form is not among its own children, so the name mainWindow maps straight to m_form;
        // any other unknown name warns and returns null for the caller's QVERIFY.
        auto* w = name == QLatin1String("mainWindow") ? m_form : m_form->findChild<QWidget*>(name);
        if (!w)
            qWarning("no control named %s", qPrintable(name));
        return w;
    }

    std::unique_ptr<WindowHarness> m_harness;
    MainWindow* m_form = nullptr;
};

void WindowLayoutTest::control_data() {
    // Each row is named after a control's object name and gives its expected parent, its position
    // and size within that parent, caption, font family, pixel size, weight, colour, hand cursor
    // and visibility.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry"); // no size: sized to its caption
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("colour"); // empty: the layout sets none
    QTest::addColumn<bool>("hand");
    QTest::addColumn<bool>("shown");

    const QString form = QStringLiteral("mainWindow");
    const QString ms = QStringLiteral("MS Sans Serif");
    const QString verdana = QStringLiteral("Verdana");
    const QString tahoma = QStringLiteral("Tahoma");
    const QString navy = QStringLiteral("#000080");
    const QString white = QStringLiteral("#ffffff");
    const QString black = QStringLiteral("#000000");
    const QString red = QStringLiteral("#ff0000");
    const QString blue = QStringLiteral("#0000ff");
    const QString orange = QStringLiteral("#ff8000");
    const QString green = QStringLiteral("#b1ce11");
    const QString none;
    // Adds one row; most controls keep the arrow cursor and stay visible, so those two columns
    // come last and have defaults.
    const auto row = [](const char* name, const QString& parent, QRect geometry,
                        const QString& caption, const QString& family, int pixels, bool bold,
                        const QString& colour, bool hand = false, bool shown = true) {
        QTest::newRow(name) << parent << geometry << caption << family << pixels << bold << colour
                            << hand << shown;
    };
    // A rect with a position only: its empty size makes control() skip the size check for controls
    // sized to their caption.
    const auto at = [](int x, int y) {
        return QRect(x, y, 0, 0);
    };

    // Header.
    row("ribbon", form, QRect(-7, -19, 100, 102), none, ms, 11, false, none);
    // The caption, rule and box columns repeat every 150 px; the rules and boxes start at x 113,
    // 263 and 413.
    row("dateCaption", form, at(146, 16), QStringLiteral("Tarih"), verdana, 19, true, navy);
    row("dayCaption", form, at(303, 16), QStringLiteral("Gün"), verdana, 19, true, navy);
    row("timeCaption", form, at(450, 16), QStringLiteral("Saat"), verdana, 19, true, navy);
    row("dateRule", form, QRect(113, 41, 125, 3), none, ms, 11, false, blue);
    row("dayRule", form, QRect(263, 41, 125, 3), none, ms, 11, false, blue);
    row("timeRule", form, QRect(413, 41, 125, 3), none, ms, 11, false, blue);
    row("dateBox", form, QRect(113, 46, 125, 24), none, ms, 15, true, red);
    row("dayBox", form, QRect(263, 46, 125, 24), none, ms, 15, true, red);
    row("timeBox", form, QRect(413, 46, 125, 24), none, ms, 15, true, red);

    // Daily text.
    const QString panel5 = QStringLiteral("dailyTextPanel");
    row("dailyTextPanel", form, QRect(8, 76, 629, 131), none, ms, 11, false, green);
    row("dailyTextTitle", panel5, at(265, 7), QStringLiteral("Günün incisi"), verdana, 15, true,
        navy);
    row("dailyTextNumber", panel5, at(546, 10), QStringLiteral("Sayi"), ms, 11, false, none);
    row("dailyTextPager", panel5, QRect(569, 7, 48, 18), none, ms, 11, false, none);
    row("dailyTextView", panel5, QRect(3, 27, 617, 95), none, ms, 11, false, none);

    // Timetable area.
    const QString panel1 = QStringLiteral("timetablePanel");
    const QString pages = QStringLiteral("dayTabs");
    // The tab widget and the two settings buttons are placed over this panel, but the tab widget's
    // parent is the form.
    row("timetablePanel", form, QRect(8, 213, 377, 395), none, ms, 11, false, green);
    row("unlockButton", panel1, QRect(27, 344, 153, 35), QStringLiteral("Ayarları Değiştir"), ms,
        13, true, black, true);
    row("saveButton", panel1, QRect(194, 344, 153, 35), QStringLiteral("Ayarları Kaydet"), ms, 13,
        true, black, true);
    // The tab widget sits 29 px right of and 12 px below the panel's corner (37 - 8 and 225 -
    // 213).
    row("dayTabs", form, QRect(37, 225, 318, 332), none, ms, 11, false, none, true);
    const std::array<const char*, 7> tabs = {"P.tesi", "Salı",   "Çarş.", "Perş.",
                                             "Cuma",   "C.tesi", "Pazar"};
    // Seven pages, Monday first, share one rect inside the tab widget, and each holds its grid at
    // 32,14. A grid's left edge therefore lies at 37 + 4 + 32 = 73 on the form.
    for (int i = 0; i < 7; ++i) {
        const QString sheet = QStringLiteral("dayPage%1").arg(i + 1);
        const QString grid = QStringLiteral("dayView%1").arg(i + 1);
        row(qPrintable(sheet), pages, QRect(4, 24, 310, 304),
            QString::fromUtf8(tabs[static_cast<std::size_t>(i)]), ms, 11, false, none);
        row(qPrintable(grid), sheet, QRect(32, 14, 264, 290), none, tahoma, 13, false, none);
    }
    const QString strip2 = QStringLiteral("bellHeadings");
    const QString strip1 = QStringLiteral("periodNumbers");
    // The headings strip starts at x 73, level with the grids, and the number strip runs from 49
    // with width 24, so it ends where the grids begin.
    row("bellHeadings", form, QRect(73, 249, 264, 16), none, ms, 11, false, white);
    row("entryHeading", strip2, at(32, 1), QStringLiteral("Giriş"), ms, 11, true, none);
    row("teacherHeading", strip2, at(104, 1), QStringLiteral("Öğretmen"), ms, 11, true, none);
    row("exitHeading", strip2, at(203, 1), QStringLiteral("Çıkış"), ms, 11, true, none);
    row("periodNumbers", form, QRect(49, 249, 24, 305), none, ms, 11, false, white);
    const std::array<int, 16> tops = {19,  36,  54,  72,  90,  108, 126, 144,
                                      161, 179, 197, 215, 233, 251, 269, 287};
    // Single-digit numbers start 6 px further right than two-digit ones, so "9." starts at 13 and
    // "10." at 7 and their right edges line up.
    for (int period = 1; period <= 16; ++period) {
        const QString name = QStringLiteral("periodNumber%1").arg(period);
        row(qPrintable(name), strip1,
            at(period < 10 ? 13 : 7, tops[static_cast<std::size_t>(period - 1)]),
            QStringLiteral("%1.").arg(period), ms, 11, false, none);
    }

    // Manual bells and countdown.
    const QString panel2 = QStringLiteral("manualBellPanel");
    const QString panel4 = QStringLiteral("countdownPanel");
    const QString panel7 = QStringLiteral("manualBellTitlePanel");
    row("manualBellPanel", form, QRect(391, 213, 246, 395), none, ms, 11, false, green);
    // The countdown panel lies within the manual bell panel's area, but its parent is the form.
    row("countdownPanel", form, QRect(410, 233, 207, 121), none, ms, 11, false, orange);
    row("countdownIntro", panel4, at(27, 16), QStringLiteral("Zilin çalmasına "), ms, 19, true,
        navy);
    row("countdownLabel", panel4, at(62, 46), QStringLiteral("00:00:00"), ms, 19, true, white);
    row("countdownOutro", panel4, at(81, 76), QStringLiteral("kaldı"), ms, 19, true, navy);
    row("backgroundColourButton", panel2, QRect(50, 144, 47, 35), none, ms, 11, false, none, true);
    row("panelColourButton", panel2, QRect(144, 144, 47, 35), none, ms, 11, false, none, true);
    row("manualBellTitlePanel", form, QRect(412, 398, 205, 47), none, ms, 11, false, orange);
    row("manualBellTitle", panel7, at(19, 8), QStringLiteral("Manuel Zil Çal"), verdana, 21, true,
        navy);
    row("entryBellButton", panel2, QRect(18, 235, 206, 36), QStringLiteral("Giriş Zili Çal"), ms,
        13, true, none, true);
    row("teacherBellButton", panel2, QRect(18, 271, 206, 36), QStringLiteral("Öğretmen Zili Çal"),
        ms, 13, true, none, true);
    row("exitBellButton", panel2, QRect(18, 307, 206, 36), QStringLiteral("Çıkış Zili Çal"), ms, 13,
        true, none, true);
    row("stopButton", panel2, QRect(18, 344, 206, 36), QStringLiteral("Durdur"), ms, 13, true, none,
        true);

    // Right column.
    const QString panel3 = QStringLiteral("announcementTitlePanel");
    const QString panel6 = QStringLiteral("pictureFrame");
    row("pictureFrame", form, QRect(646, 5, 314, 309), none, ms, 11, false, white);
    row("banner", panel6, QRect(7, 7, 295, 85), none, ms, 11, false, none);
    // The clock is a form child laid over the picture frame, starting below the banner, which ends
    // at form y 97 (5 + 7 + 85).
    row("analogClock", form, QRect(655, 100, 295, 206), none, ms, 11, false, none);
    row("announcementTitlePanel", form, QRect(646, 316, 314, 45), none, ms, 11, false, orange);
    row("announcementTitle", panel3, at(99, 7), QStringLiteral("Anonslar"), verdana, 21, true,
        navy);
    row("announcementList", form, QRect(646, 360, 313, 165), none, ms, 11, false, white);
    row("announceButton", form, QRect(645, 524, 315, 38), QStringLiteral("Anons Et"), ms, 13, true,
        none, true);
    row("hideButton", form, QRect(645, 563, 150, 45), QStringLiteral("GİZLE"), ms, 19, true, none,
        true);
    row("quitButton", form, QRect(810, 563, 150, 45), QStringLiteral("ÇIKIŞ"), ms, 19, true, none,
        true);

    // Bottom left.
    row("publisherLink", form, at(16, 610), QStringLiteral("www.tavren.example.org"), tahoma, 13,
        false, blue, true);
    // The notice sits at y 687, below both the 632 px form and the 670 px start-up size, so it
    // shows only in a taller window.
    row("publisherNotice", form, at(16, 687),
        QStringLiteral("Tavren okul zili programı - www.tavren.example.org"), ms, 13, false, black);
}

void WindowLayoutTest::control() {
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, colour);
    QFETCH(bool, hand);
    QFETCH(bool, shown);

    // The data tag is the control's object name, so each row looks up the control it describes.
    QWidget* w = named(QString::fromLatin1(QTest::currentDataTag()));
    QWidget* p = named(parent);
    QVERIFY(w && p);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // A control on a tab page is looked at with its page on top.
    QTabWidget* tabs = child<QTabWidget>(*m_form, "dayTabs");
    // Pages not on top are hidden, so a control on one would otherwise fail the visibility check.
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i) == w || tabs->widget(i)->isAncestorOf(w))
            tabs->setCurrentIndex(i);
    }
    QVERIFY(p->isAncestorOf(w));
    // mapTo gives the position within the named parent even through widgets in between, such as
    // the tab widget's internal stack.
    QCOMPARE(w->mapTo(p, QPoint(0, 0)), geometry.topLeft());
    // Size is compared only where the row gives one, or for a control expected to be hidden.
    if (!geometry.size().isEmpty() || !shown)
        QCOMPARE(w->size(), geometry.size());
    QCOMPARE(captionOf(w), caption);
    QCOMPARE(w->font().family(), family);
    QCOMPARE(w->font().pixelSize(), pixels);
    QCOMPARE(w->font().bold(), bold);
    if (!colour.isEmpty())
        QCOMPARE(colourOf(w), QColor(colour));
    // Only a pointing hand counts as a hand; any other cursor shape must match a false hand
    // column.
    QCOMPARE(w->cursor().shape() == Qt::PointingHandCursor, hand);
    QCOMPARE(w->isVisibleTo(m_form), shown);
}

void WindowLayoutTest::windowItself() {
    // Before start-up the window has the client size 971 x 632, fills its background itself, and
    // has an icon available at 48 x 48.
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Merdis - Tavren Programı  Ver : 10.08.2013"));
    QCOMPARE(m_form->size(), QSize(971, 632));
    QCOMPARE(m_form->palette().color(QPalette::Window), QColor(0xFA, 0xDD, 0x87));
    QVERIFY(m_form->autoFillBackground());
    QCOMPARE(m_form->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(m_form->font().pixelSize(), 11);
    QVERIFY(!m_form->windowIcon().isNull());
    QVERIFY(m_form->windowIcon().availableSizes().contains(QSize(48, 48)));

    // Start-up gives the window its outer size; offscreen there is no frame, so the client
    // takes it whole, and showing the window keeps it.
    m_form->startUp();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QCOMPARE(m_form->size(), QSize(990, 670));
}

void WindowLayoutTest::substitutesAreInstalled_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("substitute");
    // Each requested family, regular or bold, must resolve to the substitute named in the row.
    QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false << "Liberation Sans";
    QTest::newRow("MS Sans Serif bold") << "MS Sans Serif" << true << "Liberation Sans";
    QTest::newRow("Verdana bold") << "Verdana" << true << "DejaVu Sans";
    QTest::newRow("Tahoma") << "Tahoma" << false << "DejaVu Sans Condensed";
}

void WindowLayoutTest::substitutesAreInstalled() {
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(QString, substitute);
    QFont font(family);
    font.setPixelSize(13);
    font.setBold(bold);
    // QFontInfo reports the family and weight the font actually resolved to, not the ones
    // requested.
    const QFontInfo used(font);
    QCOMPARE(used.family(), substitute);
    QCOMPARE(used.bold(), bold);
}

void WindowLayoutTest::everyCaptionFits() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Each label's width must hold its text's advance, and its height one line of its font.
    for (QLabel* l : m_form->findChildren<QLabel*>()) {
        // The ribbon is a picture placed partly off the window, at -7,-19, so it is skipped.
        if (l == child<QLabel>(*m_form, "ribbon"))
            continue;
        const QString name = l->objectName();
        QVERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()), qPrintable(name));
        QVERIFY2(l->height() >= l->fontMetrics().height(), qPrintable(name));
        // The notice is left out of the containment check because it lies below the form's height.
        if (l != child<QLabel>(*m_form, "publisherNotice"))
            QVERIFY2(l->parentWidget()->rect().contains(l->geometry()), qPrintable(name));
    }
    for (QPushButton* b : m_form->findChildren<QPushButton*>()) {
        // A button needs its caption's advance plus its icon's width, with 8 px to spare across
        // and 4 px down.
        const int needed = b->fontMetrics().horizontalAdvance(b->text()) + b->iconSize().width();
        QVERIFY2(needed + 8 <= b->width(), qPrintable(b->objectName()));
        QVERIFY2(b->fontMetrics().height() + 4 <= b->height(), qPrintable(b->objectName()));
    }
    // Each of the three header boxes must fit a nine-letter day name with the same 8 px and 4 px
    // margins.
    for (QLineEdit* e : {child<QLineEdit>(*m_form, "dateBox"), child<QLineEdit>(*m_form, "dayBox"),
                         child<QLineEdit>(*m_form, "timeBox")}) {
        e->setText(QStringLiteral("Cumartesi"));
        QVERIFY(e->fontMetrics().horizontalAdvance(e->text()) + 8 <= e->width());
        QVERIFY(e->fontMetrics().height() + 4 <= e->height());
    }
    // All seven tabs side by side in the control, without scroll buttons.
    QTabBar* bar = child<QTabWidget>(*m_form, "dayTabs")->tabBar();
    QVERIFY(bar->tabRect(6).right() < child<QTabWidget>(*m_form, "dayTabs")->width());
    QCOMPARE(bar->height(), 21);
}

void WindowLayoutTest::periodNumbersStandBesideTheirRows() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // The Sunday page is brought to the front and given 16 rows, one per period number.
    child<QTabWidget>(*m_form, "dayTabs")->setCurrentIndex(6);
    TimetableView* grid = dayView(*m_form, 6);
    grid->timetableModel().setRows(16);
    // Lets the view lay out the new rows before their rects are read.
    QCoreApplication::processEvents();
    for (int period = 1; period <= 16; ++period) {
        auto* number = m_form->findChild<QLabel*>(QStringLiteral("periodNumber%1").arg(period));
        QVERIFY(number);
        // Every number must end at x 21 in its strip, whatever its number of digits.
        QCOMPARE(number->geometry().right() + 1, 22);
        // The cell's middle and the number's middle are both mapped to form coordinates and may
        // differ by at most 2 px.
        const QRect cell = grid->visualRect(grid->model()->index(period - 1, 0));
        const int rowMiddle = grid->viewport()->mapTo(m_form, cell.center()).y();
        const int numberMiddle = number->mapTo(m_form, number->rect().center()).y();
        QVERIFY2(std::abs(rowMiddle - numberMiddle) <= 2,
                 qPrintable(QStringLiteral("period %1: row %2, number %3")
                                .arg(period)
                                .arg(rowMiddle)
                                .arg(numberMiddle)));
    }
    // The headings strip lies right above the grid, as wide as it.
    const auto inForm = [this](const QWidget* w) {
        return QRect(w->mapTo(m_form, QPoint(0, 0)), w->size());
    };
    // The grid's left edge in the form is 73 by the table; the headings must start there and match
    // the grid's width, and the number strip must end right before it.
    const QRect gridInForm = inForm(grid);
    const QRect headings = inForm(child<QWidget>(*m_form, "bellHeadings"));
    QCOMPARE(headings.x(), gridInForm.x());
    QCOMPARE(headings.width(), gridInForm.width());
    QCOMPARE(inForm(child<QWidget>(*m_form, "periodNumbers")).right() + 1, gridInForm.x());
}

void WindowLayoutTest::gridsHaveThreeEqualColumnsAndNoHeader() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    for (int i = 0; i < 7; ++i) {
        // Each page is brought to the front and given 16 rows before its grid is measured.
        child<QTabWidget>(*m_form, "dayTabs")->setCurrentIndex(i);
        auto* grid = m_form->findChild<TimetableView*>(QStringLiteral("dayView%1").arg(i + 1));
        QVERIFY(grid);
        grid->timetableModel().setRows(16);
        QCoreApplication::processEvents();
        QVERIFY(grid->horizontalHeader()->isHidden());
        QVERIFY(grid->verticalHeader()->isHidden());
        const int widths[] = {grid->columnWidth(0), grid->columnWidth(1), grid->columnWidth(2)};
        // The three widths must add up to the viewport's width exactly and differ by at most 1 px,
        // so a width of 262 could split as 87, 87 and 88.
        QCOMPARE(widths[0] + widths[1] + widths[2], grid->viewport()->width());
        QVERIFY(*std::max_element(widths, widths + 3) - *std::min_element(widths, widths + 3) <= 1);
        for (int row = 0; row < 16; ++row)
            QCOMPARE(grid->rowHeight(row), 18);
        // The sixteen rows fit the grid, so no scroll bar takes width from the columns.
        QVERIFY(!grid->verticalScrollBar()->isVisible());
    }
}

void WindowLayoutTest::nothingMovesWhenTheWindowIsResized() {
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Geometries are recorded in each parent's coordinates once the window is shown.
    QHash<QWidget*, QRect> before;
    for (QWidget* w : m_form->findChildren<QWidget*>())
        before.insert(w, w->geometry());
    // The window is made larger, then smaller, then back to its start-up size; after each step
    // every child must keep its recorded rect.
    for (const QSize size : {QSize(1200, 900), QSize(600, 400), QSize(990, 670)}) {
        m_form->resize(size);
        QCoreApplication::processEvents();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
    }
    // Maximizing must not move anything either.
    m_form->showMaximized();
    QCoreApplication::processEvents();
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(it.key()->geometry() == it.value(), qPrintable(it.key()->objectName()));
}

void WindowLayoutTest::noticeShowsOnlyInATallerWindow() {
    // At 670 px tall the notice at y 687 lies outside the window and has no visible region; at 720
    // px it falls inside.
    m_form->resize(990, 670);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    QVERIFY(child<QLabel>(*m_form, "publisherNotice")->visibleRegion().isEmpty());
    m_form->resize(990, 720);
    QCoreApplication::processEvents();
    QVERIFY(!child<QLabel>(*m_form, "publisherNotice")->visibleRegion().isEmpty());
}

void WindowLayoutTest::picturesComeFromTheProgram() {
    // Each named picture must be available from the program, and an unknown name must not be.
    for (const char* name : {"bell", "ribbon", "tools", "diskette", "button-bell", "cross", "hide",
                             "exit", "swatches1", "swatches2"})
        QVERIFY2(hasPicture(QLatin1String(name)), name);
    QVERIFY(!hasPicture(QStringLiteral("missing")));

    // The ribbon: a red band across the corner, transparent beyond it.
    const QImage ribbon = child<QLabel>(*m_form, "ribbon")->pixmap().toImage();
    QCOMPARE(ribbon.size(), QSize(100, 100));
    // Two opposite corners must be fully transparent and the band sample opaque red, checked
    // against loose limits rather than one exact colour.
    QCOMPARE(qAlpha(ribbon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(ribbon.pixel(99, 99)), 0);
    const QColor band = ribbon.pixelColor(5, 55);
    QVERIFY(band.red() > 200 && band.green() < 60 && band.alpha() == 255);

    for (QAbstractButton* b : m_form->findChildren<QAbstractButton*>()) {
        // Every button and colour button carries a picture; the tab bar's buttons do not count.
        if (qobject_cast<QTabBar*>(b->parentWidget()))
            continue;
        // Only controls named with a Button ending are checked here, so leftArrow and rightArrow
        // are not.
        if (b->objectName().endsWith(QLatin1String("Button")))
            QVERIFY2(!b->icon().isNull(), qPrintable(b->objectName()));
    }
    QVERIFY(!child<QSystemTrayIcon>(*m_form, "trayIcon")->icon().isNull());
}

void WindowLayoutTest::linkLabelIsUnderlined() {
    // The underline is carried by the link label's font itself.
    QVERIFY(child<ClickableLabel>(*m_form, "publisherLink")->font().underline());
    QVERIFY(qobject_cast<ClickableLabel*>(child<ClickableLabel>(*m_form, "publisherLink")));
}

void WindowLayoutTest::tabFollowsTheRegions() {
    // Monday's tab is shown, and its grid holds its 16 rows.
    m_harness->week.day(dayTable()[0]).setRows(16);
    // The window is shown and made active so that keyboard focus can move through it.
    QVERIFY(m_harness->showActive());
    MainWindow& form = *m_form;
    const auto control = [&form](const char* name) {
        return child<QWidget>(form, name);
    };
    // The Tab order from dateBox, ending back at dateBox after the quit button. The tab bar has no
    // name, so it is taken from the tab widget, and Monday's grid is the one on the page shown.
    const QList<QWidget*> expected = {control("dayBox"),
                                      control("timeBox"),
                                      control("leftArrow"),
                                      control("rightArrow"),
                                      control("dailyTextView"),
                                      child<QTabWidget>(form, "dayTabs")->tabBar(),
                                      dayView(form, 0),
                                      control("unlockButton"),
                                      control("saveButton"),
                                      control("backgroundColourButton"),
                                      control("panelColourButton"),
                                      control("entryBellButton"),
                                      control("teacherBellButton"),
                                      control("exitBellButton"),
                                      control("stopButton"),
                                      control("announcementList"),
                                      control("announceButton"),
                                      control("hideButton"),
                                      control("quitButton"),
                                      control("dateBox")};
    child<QLineEdit>(form, "dateBox")->setFocus();
    // Focus is set on dateBox and then waited for, so the first Tab starts from there.
    QVERIFY(QTest::qWaitFor([&] { return child<QLineEdit>(form, "dateBox")->hasFocus(); }));
    // Unnamed widgets, such as the tab bar, are described by class and parent name in the failure
    // text.
    const auto describe = [&](QWidget* w) {
        if (!w)
            return QStringLiteral("nothing");
        return w->objectName().isEmpty() ? QStringLiteral("%1 in %2")
                                               .arg(QLatin1String(w->metaObject()->className()),
                                                    w->parentWidget()->objectName())
                                         : w->objectName();
    };
    // Each step sends Tab to whatever has focus at that moment, so a wrong stop is reported where
    // it happens.
    for (QWidget* next : expected) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == next,
                 qPrintable(QStringLiteral("Tab from %1 went to %2, not %3")
                                .arg(describe(before), describe(QApplication::focusWidget()),
                                     describe(next))));
    }
    // Tab passed through the text of the day without typing into it.
    QVERIFY(child<QTextEdit>(form, "dailyTextView")->toPlainText().isEmpty());
}

void WindowLayoutTest::picturedButtonsSayWhatTheyDo_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("purpose");
    // Each picture-only control must give the same sentence as its tooltip and its accessible
    // name, and have no caption.
    QTest::newRow("group 1") << "backgroundColourButton"
                             << "Pencere ve başlık rengini değiştir";
    QTest::newRow("group 2") << "panelColourButton"
                             << "Panel rengini değiştir";
    QTest::newRow("text of the day back") << "leftArrow"
                                          << "Önceki günün yazısı";
    QTest::newRow("text of the day on") << "rightArrow"
                                        << "Sonraki günün yazısı";
}

void WindowLayoutTest::picturedButtonsSayWhatTheyDo() {
    QFETCH(QString, button);
    QFETCH(QString, purpose);
    QWidget* b = named(button);
    QVERIFY(b);
    QCOMPARE(b->toolTip(), purpose);
    QCOMPARE(b->accessibleName(), purpose);
    QVERIFY(qobject_cast<QAbstractButton*>(b)->text().isEmpty());
}

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"

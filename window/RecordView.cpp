/*
 * Builds the dialog's controls and fills the list from the record file of one day. A newly picked
 * date or a click on the refresh button reads that day through the guard. showToday sets the
 * picker's upper bound and date without signals, then reads once. Each entry becomes a row through
 * itemFor, newest first. The list and the empty note take turns in the same place in the layout.
 */
#include "window/RecordView.h"

#include "core/ErrorGuard.h"
#include "core/RecordFiles.h"

#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tavren {
namespace {

// Text colour of every column of a failure row. kMissedText is the colour of the other marked
// rows.
const QColor kFailureText(0xB0, 0x00, 0x00);
const QColor kMissedText(0xA0, 0x50, 0x00);

enum Column { TimeColumn, KindColumn, TextColumn };

// Builds one row: the time to the second, with the full date and milliseconds in its tooltip, then
// the kind and the text. The text's tooltip shows it in full where the column cuts it.
QTreeWidgetItem* itemFor(const RecordEntry& entry, const QStyle& style, const QIcon& blankSign) {
    auto* item = new QTreeWidgetItem(
        {entry.when.toString(QStringLiteral("HH:mm:ss")), entry.kind, entry.text});
    item->setToolTip(TimeColumn, entry.when.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss.zzz")));
    item->setToolTip(TextColumn, entry.text);
    const RecordMark mark = recordMark(entry);
    if (mark == RecordMark::None) {
        // An empty sign keeps the times of all rows in line.
        item->setIcon(TimeColumn, blankSign);
        return item;
    }
    const bool failure = mark == RecordMark::Failure;
    item->setIcon(TimeColumn, style.standardIcon(failure ? QStyle::SP_MessageBoxCritical
                                                         : QStyle::SP_MessageBoxWarning));
    // Colours all three columns of a marked row. Only failures are also made bold.
    for (int column = TimeColumn; column <= TextColumn; ++column) {
        item->setForeground(column, failure ? kFailureText : kMissedText);
        if (failure) {
            QFont bold = item->font(column);
            bold.setBold(true);
            item->setFont(column, bold);
        }
    }
    return item;
}

} // namespace

RecordView::RecordView(QString folder, ErrorGuard& guard, QWidget* parent)
    : QDialog(parent)
    , m_folder(std::move(folder))
    , m_guard(guard) {
    setObjectName(QStringLiteral("recordView"));
    setWindowTitle(QStringLiteral("Zil Kaydı"));
    resize(760, 480);

    auto* dayLabel = new QLabel(QStringLiteral("Gün:"), this);
    m_dayPicker = new QDateEdit(this);
    m_dayPicker->setObjectName(QStringLiteral("dayPicker"));
    m_dayPicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_dayPicker->setCalendarPopup(true);
    dayLabel->setBuddy(m_dayPicker);
    m_refreshButton = new QPushButton(QStringLiteral("Yenile"), this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    auto* top = new QHBoxLayout;
    top->addWidget(dayLabel);
    top->addWidget(m_dayPicker);
    top->addWidget(m_refreshButton);
    top->addStretch();

    m_lines = new QTreeWidget(this);
    m_lines->setObjectName(QStringLiteral("recordLines"));
    m_lines->setHeaderLabels(
        {QStringLiteral("Saat"), QStringLiteral("Olay"), QStringLiteral("Ayrıntı")});
    m_lines->setRootIsDecorated(false);
    m_lines->setAlternatingRowColors(true);
    m_lines->setUniformRowHeights(true);
    // The list is read-only, and at most one row can be selected.
    m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lines->header()->setStretchLastSection(true);
    m_lines->setColumnWidth(TimeColumn, 110);
    m_lines->setColumnWidth(KindColumn, 100);

    m_emptyNote = new QLabel(QStringLiteral("Bu gün için kayıt yok."), this);
    m_emptyNote->setObjectName(QStringLiteral("emptyNote"));
    m_emptyNote->setAlignment(Qt::AlignCenter);
    m_fileLabel = new QLabel(this);
    m_fileLabel->setObjectName(QStringLiteral("fileLabel"));
    m_fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_closeButton = new QPushButton(QStringLiteral("Kapat"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_fileLabel, 1);
    bottom->addWidget(m_closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_lines, 1);
    // The list and the note both get stretch 1 in the same layout. showPickedDay keeps only one of
    // them visible.
    layout->addWidget(m_emptyNote, 1);
    layout->addLayout(bottom);

    // Both of these reads go through the guard, which shows any failure of the read.
    connect(m_dayPicker, &QDateEdit::dateChanged, this,
            [this] { m_guard.run([this] { showPickedDay(); }); });
    connect(m_refreshButton, &QPushButton::clicked, this,
            [this] { m_guard.run([this] { showPickedDay(); }); });
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void RecordView::showToday(const QDate& today) {
    {
        // Setting the maximum can move the date, and setting the date changes it again. With
        // signals blocked, neither change reads the day, so the day is read only once, below.
        const QSignalBlocker quiet(m_dayPicker);
        m_dayPicker->setMaximumDate(today);
        m_dayPicker->setDate(today);
    }
    showPickedDay();
}

void RecordView::showPickedDay() {
    const QDate day = m_dayPicker->date();
    // The label is set and the list cleared before the read, so no rows of an earlier day stay
    // beside the new day's file name.
    m_fileLabel->setText(
        QStringLiteral("Kayıt dosyası: %1")
            .arg(QDir::toNativeSeparators(QDir(m_folder).filePath(recordFileName(day)))));
    m_lines->clear();
    m_emptyNote->setVisible(false);
    m_lines->setVisible(true);
    const QList<RecordEntry> entries = readRecordDay(m_folder, day);
    // The newest line, the one written last, at the top.
    QPixmap blank(m_lines->iconSize().isValid() ? m_lines->iconSize() : QSize(16, 16));
    blank.fill(Qt::transparent);
    const QIcon blankSign(blank);
    QList<QTreeWidgetItem*> items;
    items.reserve(entries.size());
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry)
        items.append(itemFor(*entry, *style(), blankSign));
    // All rows are added in one call rather than one at a time.
    m_lines->addTopLevelItems(items);
    // A day with no entries shows the note in place of the list.
    m_lines->setVisible(!items.isEmpty());
    m_emptyNote->setVisible(items.isEmpty());
    m_lines->setFocus();
}

} // namespace tavren

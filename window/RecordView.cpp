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

const QColor kFailureText(0xB0, 0x00, 0x00);
const QColor kMissedText(0xA0, 0x50, 0x00);

enum Column { TimeColumn, KindColumn, TextColumn };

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
    dayPicker = new QDateEdit(this);
    dayPicker->setObjectName(QStringLiteral("dayPicker"));
    dayPicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dayPicker->setCalendarPopup(true);
    dayLabel->setBuddy(dayPicker);
    refreshButton = new QPushButton(QStringLiteral("Yenile"), this);
    refreshButton->setObjectName(QStringLiteral("refreshButton"));
    auto* top = new QHBoxLayout;
    top->addWidget(dayLabel);
    top->addWidget(dayPicker);
    top->addWidget(refreshButton);
    top->addStretch();

    lines = new QTreeWidget(this);
    lines->setObjectName(QStringLiteral("recordLines"));
    lines->setHeaderLabels(
        {QStringLiteral("Saat"), QStringLiteral("Olay"), QStringLiteral("Ayrıntı")});
    lines->setRootIsDecorated(false);
    lines->setAlternatingRowColors(true);
    lines->setUniformRowHeights(true);
    lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines->setSelectionMode(QAbstractItemView::SingleSelection);
    lines->header()->setStretchLastSection(true);
    lines->setColumnWidth(TimeColumn, 110);
    lines->setColumnWidth(KindColumn, 100);

    emptyNote = new QLabel(QStringLiteral("Bu gün için kayıt yok."), this);
    emptyNote->setObjectName(QStringLiteral("emptyNote"));
    emptyNote->setAlignment(Qt::AlignCenter);
    fileLabel = new QLabel(this);
    fileLabel->setObjectName(QStringLiteral("fileLabel"));
    fileLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    closeButton = new QPushButton(QStringLiteral("Kapat"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fileLabel, 1);
    bottom->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lines, 1);
    layout->addWidget(emptyNote, 1);
    layout->addLayout(bottom);

    connect(dayPicker, &QDateEdit::dateChanged, this,
            [this] { m_guard.run([this] { showPickedDay(); }); });
    connect(refreshButton, &QPushButton::clicked, this,
            [this] { m_guard.run([this] { showPickedDay(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

void RecordView::showToday(const QDate& today) {
    {
        const QSignalBlocker quiet(dayPicker);
        dayPicker->setMaximumDate(today);
        dayPicker->setDate(today);
    }
    showPickedDay();
}

void RecordView::showPickedDay() {
    const QDate day = dayPicker->date();
    fileLabel->setText(
        QStringLiteral("Kayıt dosyası: %1")
            .arg(QDir::toNativeSeparators(QDir(m_folder).filePath(recordFileName(day)))));
    lines->clear();
    emptyNote->setVisible(false);
    lines->setVisible(true);
    const QList<RecordEntry> entries = readRecordDay(m_folder, day);
    // The newest line, the one written last, at the top.
    QPixmap blank(lines->iconSize().isValid() ? lines->iconSize() : QSize(16, 16));
    blank.fill(Qt::transparent);
    const QIcon blankSign(blank);
    QList<QTreeWidgetItem*> items;
    items.reserve(entries.size());
    for (auto entry = entries.crbegin(); entry != entries.crend(); ++entry)
        items.append(itemFor(*entry, *style(), blankSign));
    lines->addTopLevelItems(items);
    lines->setVisible(!items.isEmpty());
    emptyNote->setVisible(items.isEmpty());
    lines->setFocus();
}

} // namespace tavren

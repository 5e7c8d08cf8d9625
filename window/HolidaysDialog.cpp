#include "window/HolidaysDialog.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace tavren {
namespace {

const QString kDateFormat = QStringLiteral("dd.MM.yyyy");

} // namespace

QString holidayListText(const Holiday& holiday) {
    QString when;
    if (holiday.everyYear)
        when = holiday.first.toString(QStringLiteral("dd.MM")) + QStringLiteral(" her yıl");
    else if (holiday.last != holiday.first)
        when = holiday.first.toString(kDateFormat) + QStringLiteral(" – ") +
               holiday.last.toString(kDateFormat);
    else
        when = holiday.first.toString(kDateFormat);
    if (holiday.from.isValid())
        when += QLatin1Char(' ') + holiday.from.toString(QStringLiteral("HH:mm")) +
                QStringLiteral(" itibarıyla");
    return holiday.name.isEmpty() ? when : when + QStringLiteral(" — ") + holiday.name;
}

HolidaysDialog::HolidaysDialog(HolidayFile list, const QDate& today, QWidget* parent)
    : QDialog(parent)
    , m_list(std::move(list)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("holidaysDialog"));
    setWindowTitle(QStringLiteral("Tatil Günleri"));
    buildLayout(today);
    showList(-1);
    followChoices();
}

void HolidaysDialog::buildLayout(const QDate& today) {
    holidayList = new QListWidget(this);
    holidayList->setObjectName(QStringLiteral("holidayList"));
    holidayList->setMinimumSize(420, 220);
    removeButton = new QPushButton(QStringLiteral("Seçileni Sil"), this);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    removeButton->setAutoDefault(false);

    firstDate = new QDateEdit(today, this);
    firstDate->setObjectName(QStringLiteral("firstDate"));
    everyYearBox = new QCheckBox(QStringLiteral("Her yıl"), this);
    everyYearBox->setObjectName(QStringLiteral("everyYearBox"));
    rangeBox = new QCheckBox(QStringLiteral("Bitiş tarihi"), this);
    rangeBox->setObjectName(QStringLiteral("rangeBox"));
    lastDate = new QDateEdit(today, this);
    lastDate->setObjectName(QStringLiteral("lastDate"));
    halfDayBox = new QCheckBox(QStringLiteral("Başlangıç saati"), this);
    halfDayBox->setObjectName(QStringLiteral("halfDayBox"));
    fromTime = new QTimeEdit(QTime(12, 0), this);
    fromTime->setObjectName(QStringLiteral("fromTime"));
    fromTime->setDisplayFormat(QStringLiteral("HH:mm"));
    for (QDateEdit* date : {firstDate, lastDate}) {
        date->setDisplayFormat(kDateFormat);
        date->setCalendarPopup(true);
    }
    nameBox = new QLineEdit(this);
    nameBox->setObjectName(QStringLiteral("nameBox"));
    addButton = new QPushButton(QStringLiteral("Ekle"), this);
    addButton->setObjectName(QStringLiteral("addButton"));
    addButton->setDefault(true);

    auto* dates = new QHBoxLayout;
    dates->addWidget(firstDate);
    dates->addWidget(everyYearBox);
    dates->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tarih"), dates);
    form->addRow(rangeBox, lastDate);
    form->addRow(halfDayBox, fromTime);
    form->addRow(QStringLiteral("Adı"), nameBox);
    auto* adding = new QGroupBox(QStringLiteral("Yeni tatil"), this);
    auto* addingLayout = new QVBoxLayout(adding);
    addingLayout->addLayout(form);
    addingLayout->addWidget(addButton, 0, Qt::AlignRight);

    auto* buttons = new QDialogButtonBox(this);
    saveButton = buttons->addButton(QStringLiteral("Kaydet"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("saveButton"));
    cancelButton = buttons->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton* button : {saveButton, cancelButton})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(holidayList);
    layout->addWidget(removeButton, 0, Qt::AlignRight);
    layout->addWidget(adding);
    layout->addWidget(buttons);

    connect(addButton, &QPushButton::clicked, this, &HolidaysDialog::addHoliday);
    connect(removeButton, &QPushButton::clicked, this, &HolidaysDialog::removeHoliday);
    connect(saveButton, &QPushButton::clicked, this, &HolidaysDialog::saveRequested);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(holidayList, &QListWidget::currentRowChanged, this, &HolidaysDialog::followChoices);
    connect(nameBox, &QLineEdit::textChanged, this, &HolidaysDialog::followChoices);
    for (QCheckBox* box : {everyYearBox, rangeBox, halfDayBox})
        connect(box, &QCheckBox::toggled, this, &HolidaysDialog::followChoices);
    connect(firstDate, &QDateEdit::dateChanged, this, &HolidaysDialog::followChoices);
}

void HolidaysDialog::addHoliday() {
    if (!addButton->isEnabled())
        return;
    const int line = m_list.add(entered());
    nameBox->clear();
    showList(line);
}

void HolidaysDialog::removeHoliday() {
    const int row = holidayList->currentRow();
    if (row < 0 || row >= m_lines.size())
        return;
    m_list.remove(m_lines.at(row));
    showList(-1);
}

void HolidaysDialog::showList(int chosenLine) {
    holidayList->clear();
    m_lines.clear();
    for (const HolidayFile::Entry& entry : m_list.entries()) {
        holidayList->addItem(holidayListText(entry.holiday));
        m_lines.append(entry.line);
    }
    holidayList->setCurrentRow(static_cast<int>(m_lines.indexOf(chosenLine)));
    followChoices();
}

void HolidaysDialog::followChoices() {
    const bool everyYear = everyYearBox->isChecked();
    const QString dateFormat = everyYear ? QStringLiteral("dd.MM") : kDateFormat;
    if (firstDate->displayFormat() != dateFormat)
        firstDate->setDisplayFormat(dateFormat);
    rangeBox->setEnabled(!everyYear && !halfDayBox->isChecked());
    halfDayBox->setEnabled(!everyYear && !rangeBox->isChecked());
    lastDate->setEnabled(rangeBox->isEnabled() && rangeBox->isChecked());
    fromTime->setEnabled(halfDayBox->isEnabled() && halfDayBox->isChecked());
    // A range cannot end before it starts.
    lastDate->setMinimumDate(firstDate->date());
    // A name that the list would read back as part of the date (a time at its start) is refused
    // rather than saved as a half day nobody entered.
    const Holiday holiday = entered();
    const HolidayLine readBack = readHolidayLine(holidayLineText(holiday));
    addButton->setEnabled(!holiday.name.isEmpty() && readBack.kind == HolidayLine::Kind::Entry &&
                          readBack.holiday == holiday);
    removeButton->setEnabled(holidayList->currentRow() >= 0);
}

Holiday HolidaysDialog::entered() const {
    Holiday holiday;
    holiday.name = nameBox->text().trimmed();
    const QDate first = firstDate->date();
    if (everyYearBox->isChecked()) {
        holiday.everyYear = true;
        holiday.first = holiday.last = QDate(kEveryYear, first.month(), first.day());
        return holiday;
    }
    holiday.first = first;
    holiday.last = lastDate->isEnabled() ? lastDate->date() : first;
    if (fromTime->isEnabled())
        holiday.from = fromTime->time();
    return holiday;
}

} // namespace tavren

/*
 * Lets staff edit a holiday list held in memory: the list widget mirrors the HolidayFile's
 * entries, m_lines maps each row to its file line, and the form's widgets build a Holiday that is
 * added to the file. Changes of the choices rerun followChoices, which enables only the controls
 * and the add button the choices allow; saving is left to whoever listens to saveRequested and
 * reads list().
 */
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

// Every-year holidays show only day and month; a range shows both ends only when they differ; a
// start time follows the date, and the name follows a dash only when there is one.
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
    // Closing deletes the dialog, so nothing may keep a plain pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("holidaysDialog"));
    setWindowTitle(QStringLiteral("Tatil Günleri"));
    buildLayout(today);
    showList(-1);
    followChoices();
}

void HolidaysDialog::buildLayout(const QDate& today) {
    m_holidayList = new QListWidget(this);
    m_holidayList->setObjectName(QStringLiteral("holidayList"));
    m_holidayList->setMinimumSize(420, 220);
    m_removeButton = new QPushButton(QStringLiteral("Seçileni Sil"), this);
    m_removeButton->setObjectName(QStringLiteral("removeButton"));
    // Not auto-default, so Enter in the form goes to the add button rather than to whichever
    // button has the focus.
    m_removeButton->setAutoDefault(false);

    m_firstDate = new QDateEdit(today, this);
    m_firstDate->setObjectName(QStringLiteral("firstDate"));
    m_everyYearBox = new QCheckBox(QStringLiteral("Her yıl"), this);
    m_everyYearBox->setObjectName(QStringLiteral("everyYearBox"));
    m_rangeBox = new QCheckBox(QStringLiteral("Bitiş tarihi"), this);
    m_rangeBox->setObjectName(QStringLiteral("rangeBox"));
    m_lastDate = new QDateEdit(today, this);
    m_lastDate->setObjectName(QStringLiteral("lastDate"));
    m_halfDayBox = new QCheckBox(QStringLiteral("Başlangıç saati"), this);
    m_halfDayBox->setObjectName(QStringLiteral("halfDayBox"));
    m_fromTime = new QTimeEdit(QTime(12, 0), this);
    m_fromTime->setObjectName(QStringLiteral("fromTime"));
    m_fromTime->setDisplayFormat(QStringLiteral("HH:mm"));
    for (QDateEdit* date : {m_firstDate, m_lastDate}) {
        date->setDisplayFormat(kDateFormat);
        date->setCalendarPopup(true);
    }
    m_nameBox = new QLineEdit(this);
    m_nameBox->setObjectName(QStringLiteral("nameBox"));
    m_addButton = new QPushButton(QStringLiteral("Ekle"), this);
    m_addButton->setObjectName(QStringLiteral("addButton"));
    // The default button: Enter adds the holiday, and does nothing while the add button is
    // disabled.
    m_addButton->setDefault(true);

    auto* dates = new QHBoxLayout;
    dates->addWidget(m_firstDate);
    dates->addWidget(m_everyYearBox);
    dates->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tarih"), dates);
    form->addRow(m_rangeBox, m_lastDate);
    form->addRow(m_halfDayBox, m_fromTime);
    form->addRow(QStringLiteral("Adı"), m_nameBox);
    auto* adding = new QGroupBox(QStringLiteral("Yeni tatil"), this);
    auto* addingLayout = new QVBoxLayout(adding);
    addingLayout->addLayout(form);
    addingLayout->addWidget(m_addButton, 0, Qt::AlignRight);

    auto* buttons = new QDialogButtonBox(this);
    m_saveButton = buttons->addButton(QStringLiteral("Kaydet"), QDialogButtonBox::AcceptRole);
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_cancelButton = buttons->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton* button : {m_saveButton, m_cancelButton})
        button->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_holidayList);
    layout->addWidget(m_removeButton, 0, Qt::AlignRight);
    layout->addWidget(adding);
    layout->addWidget(buttons);

    connect(m_addButton, &QPushButton::clicked, this, &HolidaysDialog::addHoliday);
    connect(m_removeButton, &QPushButton::clicked, this, &HolidaysDialog::removeHoliday);
    // Saving only emits the signal; the dialog stays open until its listener closes it.
    connect(m_saveButton, &QPushButton::clicked, this, &HolidaysDialog::saveRequested);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // The chosen row, the name, the three boxes and the first date rerun followChoices; the first
    // date also moves the last date's minimum.
    connect(m_holidayList, &QListWidget::currentRowChanged, this, &HolidaysDialog::followChoices);
    connect(m_nameBox, &QLineEdit::textChanged, this, &HolidaysDialog::followChoices);
    for (QCheckBox* box : {m_everyYearBox, m_rangeBox, m_halfDayBox})
        connect(box, &QCheckBox::toggled, this, &HolidaysDialog::followChoices);
    connect(m_firstDate, &QDateEdit::dateChanged, this, &HolidaysDialog::followChoices);
}

void HolidaysDialog::addHoliday() {
    if (!m_addButton->isEnabled())
        return;
    const int line = m_list.add(entered());
    // Emptying the name reruns followChoices, which disables adding until a new name is typed.
    m_nameBox->clear();
    // The new entry is chosen, found by the file line that add returned.
    showList(line);
}

void HolidaysDialog::removeHoliday() {
    const int row = m_holidayList->currentRow();
    // Nothing is chosen (row -1) or the row has no file line: no change.
    if (row < 0 || row >= m_lines.size())
        return;
    m_list.remove(m_lines.at(row));
    showList(-1);
}

void HolidaysDialog::showList(int chosenLine) {
    m_holidayList->clear();
    m_lines.clear();
    for (const HolidayFile::Entry& entry : m_list.entries()) {
        m_holidayList->addItem(holidayListText(entry.holiday));
        m_lines.append(entry.line);
    }
    // A line not in the list gives index -1, which leaves no row chosen; the cast narrows Qt's
    // size type to the int the widget takes.
    m_holidayList->setCurrentRow(static_cast<int>(m_lines.indexOf(chosenLine)));
    followChoices();
}

void HolidaysDialog::followChoices() {
    const bool everyYear = m_everyYearBox->isChecked();
    const QString dateFormat = everyYear ? QStringLiteral("dd.MM") : kDateFormat;
    if (m_firstDate->displayFormat() != dateFormat)
        m_firstDate->setDisplayFormat(dateFormat);
    // Range and half day exclude each other: each is enabled only while the other is unchecked,
    // and neither for an every-year holiday.
    m_rangeBox->setEnabled(!everyYear && !m_halfDayBox->isChecked());
    m_halfDayBox->setEnabled(!everyYear && !m_rangeBox->isChecked());
    // A checked box that is disabled leaves its editor disabled, and entered() reads only enabled
    // editors, so such a stale choice is ignored.
    m_lastDate->setEnabled(m_rangeBox->isEnabled() && m_rangeBox->isChecked());
    m_fromTime->setEnabled(m_halfDayBox->isEnabled() && m_halfDayBox->isChecked());
    // A range cannot end before it starts.
    m_lastDate->setMinimumDate(m_firstDate->date());
    // A name that the list would read back as part of the date (a time at its start) is refused
    // rather than saved as a half day nobody entered.
    const Holiday holiday = entered();
    // The holiday is written as a file line and read back; adding needs a name and a read-back
    // that is an entry equal to what was entered.
    const HolidayLine readBack = readHolidayLine(holidayLineText(holiday));
    m_addButton->setEnabled(!holiday.name.isEmpty() && readBack.kind == HolidayLine::Kind::Entry &&
                            readBack.holiday == holiday);
    m_removeButton->setEnabled(m_holidayList->currentRow() >= 0);
}

Holiday HolidaysDialog::entered() const {
    Holiday holiday;
    holiday.name = m_nameBox->text().trimmed();
    const QDate first = m_firstDate->date();
    // A day of every year keeps only month and day, in the year kEveryYear, and ignores the range
    // and the start time.
    if (m_everyYearBox->isChecked()) {
        holiday.everyYear = true;
        holiday.first = holiday.last = QDate(kEveryYear, first.month(), first.day());
        return holiday;
    }
    holiday.first = first;
    // Without an enabled end date the holiday is a single day; from stays invalid without an
    // enabled start time.
    holiday.last = m_lastDate->isEnabled() ? m_lastDate->date() : first;
    if (m_fromTime->isEnabled())
        holiday.from = m_fromTime->time();
    return holiday;
}

} // namespace tavren

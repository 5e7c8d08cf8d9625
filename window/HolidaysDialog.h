#pragma once

#include "bells/HolidayFile.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimeEdit;

namespace tavren {

// The small dialog in which staff edit the school's holiday list: it lists the holidays in date
// order, adds one (a date or a range, from a time of the day on for a half day, or a day of
// every year, with its name) and removes the chosen one. "Kaydet" asks the window to save the
// list; the dialog closes only once that succeeded, so a failed save loses nothing.
class HolidaysDialog : public QDialog {
    Q_OBJECT
public:
    HolidaysDialog(HolidayFile list, const QDate& today, QWidget* parent = nullptr);

    // The list as edited so far.
    const HolidayFile& list() const { return m_list; }

    void addHoliday();
    void removeHoliday();

Q_SIGNALS:
    void saveRequested();

private:
    void buildLayout(const QDate& today);
    // Lists the holidays anew, with the one on this line chosen (none: -1).
    void showList(int chosenLine);
    // Enables what the choices allow: a range or a half day is one date, a day of every year
    // is neither, and a holiday needs a name that its line reads back as its name.
    void followChoices();
    Holiday entered() const;

    QListWidget* m_holidayList = nullptr;
    QPushButton* m_removeButton = nullptr;
    QDateEdit* m_firstDate = nullptr;
    QCheckBox* m_everyYearBox = nullptr;
    QCheckBox* m_rangeBox = nullptr;
    QDateEdit* m_lastDate = nullptr;
    QCheckBox* m_halfDayBox = nullptr;
    QTimeEdit* m_fromTime = nullptr;
    QLineEdit* m_nameBox = nullptr;
    QPushButton* m_addButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

    HolidayFile m_list;
    // The file line of each row of the list.
    QList<int> m_lines;
};

// How the dialog lists a holiday: "23.04 her yıl — …", "25.01.2027 – 05.02.2027 — …",
// "28.10.2026 12:30 itibarıyla — …", "01.01.2027 — …".
QString holidayListText(const Holiday& holiday);

} // namespace tavren

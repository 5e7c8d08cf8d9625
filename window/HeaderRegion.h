#pragma once

#include <QWidget>

class QDate;
class QLineEdit;

namespace tavren {

// The top of the window: the corner ribbon, and the date, day and time boxes under their
// captions and rules.
class HeaderRegion : public QWidget {
    Q_OBJECT
public:
    explicit HeaderRegion(QWidget* parent);

    // The time of the latest tick and its date.
    void showMoment(const QString& timeText, const QDate& date);
    void showDayName(const QString& dayName);
    // The day the day box shows, which the window compares with the day of the date.
    QString dayName() const;

    // Puts the three boxes in the window's Tab order after `previous` (none: they lead) and
    // returns the last of them.
    QWidget* joinTabOrder(QWidget* previous);

private:
    QLineEdit* m_dateBox;
    QLineEdit* m_dayBox;
    QLineEdit* m_timeBox;
};

} // namespace tavren

#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace tavren {

class ErrorGuard;

// "Zil Kaydı": one day's bell record, read-only, newest line at the top, failures in red with
// an error sign and bells that a jump of the clock skipped with a warning sign. A date picker
// chooses an earlier day; "Yenile" reads the day again. Reading failures go through the guard.
class RecordView : public QDialog {
    Q_OBJECT
public:
    RecordView(QString folder, ErrorGuard& guard, QWidget* parent = nullptr);

    // Shows the record of `today`, the latest day the picker offers.
    void showToday(const QDate& today);
    // Reads the day the picker shows.
    void showPickedDay();

private:
    QDateEdit* m_dayPicker = nullptr;
    QTreeWidget* m_lines = nullptr;
    QLabel* m_emptyNote = nullptr;
    QLabel* m_fileLabel = nullptr;
    QPushButton* m_refreshButton = nullptr;
    QPushButton* m_closeButton = nullptr;

    const QString m_folder;
    ErrorGuard& m_guard;
};

} // namespace tavren

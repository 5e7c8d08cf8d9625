#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

namespace tavren {

class Panel;

// The announcements: the "Anonslar" heading, the list of the announcement files and
// "Anons Et", which plays the one chosen.
class AnnouncementsRegion : public QWidget {
    Q_OBJECT
public:
    explicit AnnouncementsRegion(QWidget* parent);

    // Lists the announcements, the first one chosen.
    void fill(const QStringList& names);
    // The chosen announcement; with none chosen, the list's index error.
    QString chosen() const;
    void setTitleColour(const QColor& colour);
    // Gives the list the keyboard focus.
    void focusList();

    // Puts the list and "Anons Et" in the window's Tab order after `previous` and returns the
    // last of them.
    QWidget* joinTabOrder(QWidget* previous);

Q_SIGNALS:
    void announceRequested();

private:
    Panel* m_titlePanel;
    QListWidget* m_list;
    QPushButton* m_announceButton;
};

} // namespace tavren

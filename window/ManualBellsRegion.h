#pragma once

#include <QWidget>

class QPushButton;
class QToolButton;

namespace tavren {

class Panel;

// The manual bells: on their panel the two colour buttons, the "Manuel Zil Çal" heading and
// the entry, teacher and exit bells with "Durdur", which silences what plays.
class ManualBellsRegion : public QWidget {
    Q_OBJECT
public:
    explicit ManualBellsRegion(QWidget* parent);

    void setPanelColour(const QColor& colour);
    void setTitleColour(const QColor& colour);

    // Puts the colour and bell buttons in the window's Tab order after `previous` and returns the
    // last of them.
    QWidget* joinTabOrder(QWidget* previous);

Q_SIGNALS:
    void entryBellRequested();
    void teacherBellRequested();
    void exitBellRequested();
    void stopRequested();
    // The colour buttons: the window's and headings' colour, and the panels' colour.
    void backgroundColourRequested();
    void panelColourRequested();

private:
    Panel* m_panel;
    Panel* m_titlePanel;
    QToolButton* m_backgroundColourButton;
    QToolButton* m_panelColourButton;
    QPushButton* m_entryBellButton;
    QPushButton* m_teacherBellButton;
    QPushButton* m_exitBellButton;
    QPushButton* m_stopButton;
};

} // namespace tavren

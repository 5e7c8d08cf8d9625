#pragma once

#include <QColor>
#include <QWidget>

namespace tavren {

// A coloured panel with a soft border of two bevels, each `bevelWidth` pixels wide: a raised
// outer and a sunken inner one, or both sunken. Its children draw on its colour.
class Panel : public QWidget {
    Q_OBJECT
public:
    enum class Bevel { RaisedSunken, SunkenSunken };

    explicit Panel(QWidget* parent = nullptr, Bevel bevel = Bevel::RaisedSunken, int width = 3);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    Bevel bevel() const { return m_bevel; }
    int bevelWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color = Qt::white;
    Bevel m_bevel;
    int m_width;
};

} // namespace tavren

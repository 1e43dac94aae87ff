#pragma once

#include <QColor>
#include <QToolButton>

class QMenu;

// A colour button: its menu offers the 40 colours of the chart options in a grid and, across its width,
// "More Colors..." for any other colour.
class ColorSelector : public QToolButton {
    Q_OBJECT
  public:
    explicit ColorSelector(QWidget* parent = nullptr);

    QColor color() const { return color_; }
    // Shows the colour without telling anyone.
    void setColor(const QColor& color);
    // Chooses a colour as the user would: shows it and tells colorSelected.
    void select(const QColor& color);

    QMenu* Menu() const { return menu_; }

  signals:
    void colorSelected(const QColor& color);

  private:
    void moreColors();

    QColor color_ = Qt::white;
    QMenu* menu_;
};

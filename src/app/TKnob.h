#pragma once

#include <QDial>

// The rotary knob that turns a map: whole positions 0 to 127, read as degrees. Like any slider it reports
// a change of position whether the user or the program made it.
class TKnob : public QDial {
    Q_OBJECT
  public:
    explicit TKnob(QWidget* parent = nullptr);

    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 127;

    QSize sizeHint() const override { return {36, 36}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
};

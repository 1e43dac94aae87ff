#pragma once

#include "ChartModel.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QRubberBand;

// A chart on the screen: paints its model with the chart renderer and offers what the mouse can do to it.
// Zooming by a rectangle (when allowed): dragging down and to the right shows that rectangle, dragging up or
// to the left undoes the zoom. Dragging a point of the chosen series moves it on the screen only. A
// double-click or F11 shows the chart alone on the whole screen; Esc (or another double-click) comes back.
class ChartView : public QWidget {
    Q_OBJECT
  public:
    explicit ChartView(QWidget* parent = nullptr);

    ChartModel model;

    void setZoomAllowed(bool allowed) { zoomAllowed_ = allowed; }
    bool zoomAllowed() const { return zoomAllowed_; }
    // The series whose points the mouse can move; -1 for none.
    void setDragSeries(int series) { dragSeries_ = series; }

    // Shows the model as it now is.
    void Redraw();
    // Zooms the 2-D axes to the values under a pixel rectangle, as the mouse does.
    void ZoomToPixels(const QRect& rect);
    // Puts both 2-D axes back to automatic and tells undoZoom, as the mouse does.
    void UndoZoom();
    // The chart alone on the whole screen, and back.
    void ShowFullScreen();
    bool isShownFullScreen() const { return !fullScreen_.isNull(); }
    void CloseFullScreen();

    QSize sizeHint() const override { return {600, 450}; }

    // The text shown while the mouse rests on point `point` of series `series` of a 2-D chart (the one
    // drawn on top where several are under it); empty shows none. Unset, the chart shows no tooltips.
    std::function<QString(int series, int point)> pointToolTip;
    // The tooltip for a position on the chart, as the mouse resting there would show it.
    QString ToolTipAt(const QPoint& position) const;

  signals:
    // The model was shown again after a change.
    void redrawn();
    void undoZoom();
    void zoomed();
    // Every press, move and release, for pages that turn the chart with the mouse.
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool zoomAllowed_ = false;
    int dragSeries_ = -1;
    std::optional<int> dragged_;
    QPoint pressAt_;
    bool zooming_ = false;
    QRubberBand* band_ = nullptr;
    QPointer<QWidget> fullScreen_;
};

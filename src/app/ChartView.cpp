/*
 * Shows a chart model and lets the mouse change it. With the left button, pressing on a point of
 * the active series numbered dragSeries_ drags that point. Pressing elsewhere, when zooming is
 * allowed, draws a rubber band that zooms the axes to the chosen values, or restores automatic
 * axes when released left of or above its start; neither happens in the 3D view. Redraw repaints
 * the widget and any full-screen copy of the same model, which a double click or F11 opens and
 * Escape closes.
 */
#include "ChartView.h"

#include "ChartRenderer.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QToolTip>

namespace {

// The full-screen view: draws the chart it came from, which stays the one the pages change.
class FullScreenChart : public QWidget {
  public:
    explicit FullScreenChart(ChartView* source) : QWidget(nullptr, Qt::Window), source_(source) {
        setAttribute(Qt::WA_DeleteOnClose);
        setObjectName(QStringLiteral("FullScreenChart"));
        setWindowTitle(source->accessibleName());
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The source is held by a QPointer, which turns null once the chart is destroyed; the
        // window then draws no chart.
        if (source_)
            RenderChart(source_->model, painter, rect());
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F11)
            close();
        else
            QWidget::keyPressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { close(); }

  private:
    QPointer<ChartView> source_;
};

} // namespace

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // With this attribute Qt does not erase the background first, so each paint has to cover the
    // widget's whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 90);
}

QString ChartView::ToolTipAt(const QPoint& position) const {
    if (!pointToolTip)
        return {};
    const ChartLayout layout(model, QRectF(rect()), this);
    // Series are searched from the last one down, so where points of several series coincide, the
    // highest-numbered series gives the tip.
    for (int s = static_cast<int>(model.series.size()) - 1; s >= 0; --s) {
        if (const std::optional<int> point = PointAt(model, layout, s, QPointF(position)))
            return pointToolTip(s, *point);
    }
    return {};
}

bool ChartView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip || !pointToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = ToolTipAt(help->pos());
    // An empty text hides any tip shown, and the event is still reported as handled.
    if (text.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this);
    }
    return true;
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    RenderChart(model, painter, rect());
}

void ChartView::Redraw() {
    update();
    if (fullScreen_)
        fullScreen_->update();
    emit redrawn();
}

void ChartView::ZoomToPixels(const QRect& rect) {
    const ChartLayout layout(model, QRectF(this->rect()), this);
    const QPointF a = layout.ToValue(rect.topLeft());
    const QPointF b = layout.ToValue(rect.bottomRight());
    // A rectangle with no extent in either value gives no range, so the axes are left as they
    // were.
    if (a.x() == b.x() || a.y() == b.y())
        return;
    model.bottom.automatic = false;
    model.bottom.minimum = std::min(a.x(), b.x());
    model.bottom.maximum = std::max(a.x(), b.x());
    model.left.automatic = false;
    model.left.minimum = std::min(a.y(), b.y());
    model.left.maximum = std::max(a.y(), b.y());
    Redraw();
    emit zoomed();
}

void ChartView::UndoZoom() {
    model.left.automatic = true;
    model.bottom.automatic = true;
    emit undoZoom();
    Redraw();
}

void ChartView::ShowFullScreen() {
    if (fullScreen_)
        return;
    auto* window = new FullScreenChart(this);
    fullScreen_ = window;
    window->showFullScreen();
    window->setFocus();
}

void ChartView::CloseFullScreen() {
    if (fullScreen_)
        fullScreen_->close();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event);
    if (event->button() != Qt::LeftButton || model.view3D.enabled)
        return;
    pressAt_ = event->position().toPoint();
    // Grabbing a point wins over zooming: the band only starts when the press misses every point
    // of the active drag series.
    if (dragSeries_ >= 0 && dragSeries_ < static_cast<int>(model.series.size()) &&
        model.series[dragSeries_].active) {
        const ChartLayout layout(model, QRectF(rect()), this);
        dragged_ = PointAt(model, layout, dragSeries_, event->position());
        if (dragged_)
            return;
    }
    if (zoomAllowed_) {
        zooming_ = true;
        if (!band_)
            band_ = new QRubberBand(QRubberBand::Rectangle, this);
        // The band is made once and reused, starting empty at the press point.
        band_->setGeometry(QRect(pressAt_, QSize()));
        band_->show();
    }
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event);
    if (dragged_) {
        const ChartLayout layout(model, QRectF(rect()), this);
        const QPointF value = layout.ToValue(event->position());
        // The point follows the cursor in value coordinates, and the chart is redrawn at each
        // move.
        ChartPoint& point = model.series[dragSeries_].points[*dragged_];
        point.x = value.x();
        point.y = value.y();
        Redraw();
        return;
    }
    if (zooming_ && band_)
        band_->setGeometry(QRect(pressAt_, event->position().toPoint()).normalized());
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event);
    if (dragged_) {
        dragged_.reset();
        return;
    }
    if (!zooming_)
        return;
    zooming_ = false;
    if (band_)
        band_->hide();
    const QPoint end = event->position().toPoint();
    // Ending left of or above the start undoes the zoom: a press at (100, 100) released at (50,
    // 120) restores automatic axes.
    if (end.x() < pressAt_.x() || end.y() < pressAt_.y()) {
        UndoZoom();
        return;
    }
    const QRect chosen = QRect(pressAt_, end).normalized();
    // Both sides must exceed 3 pixels, and QRect counts both ends. Released at (103, 150), the
    // width is 4 and the chart zooms; at (102, 150) it is 3 and nothing changes.
    if (chosen.width() > 3 && chosen.height() > 3)
        ZoomToPixels(chosen);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        ShowFullScreen();
}

// Escape is passed on to the base class unless a full-screen window is open.
void ChartView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F11)
        ShowFullScreen();
    else if (event->key() == Qt::Key_Escape && fullScreen_)
        CloseFullScreen();
    else
        QWidget::keyPressEvent(event);
}

#include "ColorSelector.h"

#include "ChartSettings.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <algorithm>

namespace {

// A swatch of `size` pixels framed by a grey line one pixel wide. It is drawn for every screen resolution it
// may be shown at, so that a screen of twice the density shows a swatch of twice as many pixels, its frame as
// fine as the rest of the window, rather than the one of the usual density blown up.
QIcon Swatch(const QColor& color, const QSize& size) {
    QIcon icon;
    QList<qreal> ratios{1.0, 2.0};
    if (!ratios.contains(qApp->devicePixelRatio()))
        ratios << qApp->devicePixelRatio();
    for (const qreal ratio : ratios) {
        const int frame = std::max(1, qRound(ratio)); // in the picture's pixels
        QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(128, 128, 128));
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source); // a translucent colour shows as it is
        painter.fillRect(image.rect().adjusted(frame, frame, -frame, -frame), color);
        painter.end();
        image.setDevicePixelRatio(ratio);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

ColorSelector::ColorSelector(QWidget* parent) : QToolButton(parent), menu_(new QMenu(this)) {
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(QSize(36, 14));
    setMenu(menu_);
    menu_->setTitle(tr("Couleurs"));
    menu_->setAccessibleName(menu_->title());

    auto* panel = new QWidget(menu_);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    const std::vector<int>& colors = SelectorColorNumbers();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const QColor color = ColorFromNumber(colors[i]);
        auto* cell = new QToolButton(panel);
        cell->setObjectName(QStringLiteral("Color%1").arg(i));
        cell->setAutoRaise(true);
        cell->setIcon(Swatch(color, QSize(16, 16)));
        cell->setToolTip(color.name());
        // A swatch has no caption: assistive technology reads its place in the grid and its colour.
        const int number = static_cast<int>(i) + 1;
        cell->setAccessibleName(tr("Couleur %1").arg(number));
        cell->setAccessibleDescription(tr("Choisit la couleur %1 (rouge %2, vert %3, bleu %4)")
                                           .arg(number)
                                           .arg(color.red())
                                           .arg(color.green())
                                           .arg(color.blue()));
        connect(cell, &QToolButton::clicked, this, [this, color] {
            menu_->close();
            select(color);
        });
        grid->addWidget(cell, static_cast<int>(i) / 8, static_cast<int>(i) % 8);
    }
    auto* more = new QPushButton(tr("Autres couleurs..."), panel);
    more->setObjectName(QStringLiteral("MoreColors"));
    more->setToolTip(tr("Autres couleurs"));
    more->setFlat(true);
    connect(more, &QPushButton::clicked, this, [this] {
        menu_->close();
        moreColors();
    });
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(grid);
    layout->addWidget(more);
    auto* action = new QWidgetAction(menu_);
    action->setText(tr("Palette de couleurs"));
    action->setDefaultWidget(panel);
    menu_->addAction(action);
    setColor(color_);
}

void ColorSelector::setColor(const QColor& color) {
    color_ = color;
    setIcon(Swatch(color, iconSize()));
}

void ColorSelector::select(const QColor& color) {
    setColor(color);
    emit colorSelected(color);
}

void ColorSelector::moreColors() {
    const QColor chosen = QColorDialog::getColor(color_, this, tr("Autres couleurs"));
    if (chosen.isValid())
        select(chosen);
}

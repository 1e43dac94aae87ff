#include "ColorSelector.h"

#include "ChartSettings.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

QIcon Swatch(const QColor& color, const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(color);
    QPainter painter(&pixmap);
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

ColorSelector::ColorSelector(QWidget* parent) : QToolButton(parent), menu_(new QMenu(this)) {
    setPopupMode(QToolButton::InstantPopup);
    setIconSize(QSize(36, 14));
    setMenu(menu_);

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
        connect(cell, &QToolButton::clicked, this, [this, color] {
            menu_->close();
            select(color);
        });
        grid->addWidget(cell, static_cast<int>(i) / 8, static_cast<int>(i) % 8);
    }
    auto* more = new QPushButton(QStringLiteral("More Colors..."), panel);
    more->setObjectName(QStringLiteral("MoreColors"));
    more->setToolTip(QStringLiteral("More Colors"));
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
    const QColor chosen = QColorDialog::getColor(color_, this, QStringLiteral("More Colors"));
    if (chosen.isValid())
        select(chosen);
}

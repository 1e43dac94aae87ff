#include "ProgressDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressDialog>

#include <limits>

namespace {

// Escape and the title bar's close button do what "Annuler" does where the work may be stopped, and nothing
// where it may not: the dialog must not vanish while the work goes on.
class Box : public QProgressDialog {
  public:
    Box(QWidget* parent, bool cancellable) : QProgressDialog(parent), cancellable_(cancellable) {}

    void reject() override {
        if (cancellable_)
            cancel();
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        if (cancellable_)
            QProgressDialog::closeEvent(event);
        else
            event->ignore();
    }

  private:
    const bool cancellable_;
};

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent, const QString& text, CanCancel cancel)
    : dialog_(new Box(parent, cancel == CanCancel::Yes)), text_(text), cancel_(cancel) {
    dialog_->setObjectName(QStringLiteral("ProgressDialog"));
    dialog_->setWindowTitle(QApplication::applicationDisplayName());
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(kShowAfterMs);
    // Setting the duration starts the dialog's own timer, which would show it during a question the work asks
    // before it has lasted that long; the reports show it when it is due.
    dialog_->reset();
    // The stages share one dialog: reaching the end of one must neither close it nor forget a click on
    // "Annuler".
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    if (cancel == CanCancel::Yes)
        dialog_->setCancelButtonText(tr("Annuler"));
    else
        dialog_->setCancelButton(nullptr);
    dialog_->setLabelText(text_);
    dialog_->setRange(0, 0);
    started_.start();
}

ProgressDialog::~ProgressDialog() {
    delete dialog_.data();
}

QProgressDialog* ProgressDialog::Dialog() const {
    return dialog_;
}

void ProgressDialog::Stage(const QString& text, qint64 size) {
    if (!dialog_)
        return;
    dialog_->setLabelText(text.isEmpty() ? text_ : text_ + u'\n' + text);
    unit_ = size / std::numeric_limits<int>::max() + 1;
    dialog_->setRange(0, static_cast<int>(size / unit_));
    done_ = 0;
    refresh();
}

bool ProgressDialog::Advance(qint64 done) {
    done_ = done;
    if (!refreshed_.isValid() || refreshed_.elapsed() >= kRefreshMs)
        refresh();
    return !stopped();
}

bool ProgressDialog::stopped() const {
    return cancel_ == CanCancel::Yes && dialog_ && dialog_->wasCanceled();
}

void ProgressDialog::refresh() {
    refreshed_.start();
    if (!dialog_ || stopped())
        return;
    if (!dialog_->isVisible()) {
        if (started_.elapsed() < dialog_->minimumDuration())
            return; // short work: the window need not answer meanwhile
        dialog_->show();
    }
    const qint64 maximum = dialog_->maximum();
    dialog_->setValue(static_cast<int>(maximum > 0 ? std::min(done_ / unit_, maximum) : 0));
    // The window paints what the work has left to paint, and "Annuler" can be pressed.
    QCoreApplication::processEvents();
}

#pragma once

#include "Progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>

class QProgressDialog;
class QWidget;

// The window's progress report: a window-modal progress dialog over the window, shown only once the work has
// lasted its minimum duration (short work never shows it), with "Annuler" only for work that may be stopped.
// While it shows, a report lets the window paint and the user press "Annuler", at most every kRefreshMs:
// the work reports far more often than that is worth.
class ProgressDialog : public Progress {
    Q_DECLARE_TR_FUNCTIONS(ProgressDialog)

  public:
    static constexpr int kShowAfterMs = 500;
    static constexpr int kRefreshMs = 50;

    // `text` heads the dialog above the stage's text.
    ProgressDialog(QWidget* parent, const QString& text, CanCancel cancel);
    // Closes the dialog.
    ~ProgressDialog() override;
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    void Stage(const QString& text, qint64 size) override;
    bool Advance(qint64 done) override;

    // The dialog, shown or not; its minimum duration is the time before it shows.
    QProgressDialog* Dialog() const;

  private:
    bool stopped() const;
    void refresh();

    QPointer<QProgressDialog> dialog_;
    const QString text_;
    const CanCancel cancel_;
    QElapsedTimer started_;   // since the work began: the dialog shows once it has lasted long enough
    QElapsedTimer refreshed_; // since the dialog was last brought up to date
    qint64 done_ = 0;
    qint64 unit_ = 1; // units of the stage per step of the bar, which counts in int
};

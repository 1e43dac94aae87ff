/*
 * Answers the core's questions with Qt's standard dialogs, each parented to one window and titled
 * with the application's display name. Each question runs a modal dialog and turns the button
 * clicked, or the dialog's result, into a bool, an enum or an optional. A cancelled dialog gives
 * false, Cancel or nullopt. Progress is handed to ProgressDialog and notes go to the window's
 * status bar.
 */
#include "QtUserDialogs.h"

#include "ProgressDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

bool QtUserDialogs::AskYesNo(const QString& text) {
    // No is the default button, so Enter without a choice answers no.
    return QMessageBox::warning(parent_, QApplication::applicationDisplayName(), text,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool QtUserDialogs::AskRecover(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    parent_);
    // The button texts are translated in the "QtUserDialogs" context.
    QPushButton* recover =
        box.addButton(QCoreApplication::translate("QtUserDialogs", "Récupérer"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("QtUserDialogs", "Ignorer"), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    box.exec();
    // Any outcome other than a click on "Récupérer", closing the box included, answers false.
    return box.clickedButton() == recover;
}

SaveChangesAnswer QtUserDialogs::AskSaveChanges(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    parent_);
    QPushButton* save =
        box.addButton(QCoreApplication::translate("QtUserDialogs", "Enregistrer"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("QtUserDialogs", "Ne pas enregistrer"),
                                         QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("QtUserDialogs", "Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Escape and the box's close button keep the work: nothing is decided.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return SaveChangesAnswer::Save;
    if (box.clickedButton() == discard)
        return SaveChangesAnswer::Discard;
    // Any other outcome counts as Cancel.
    return SaveChangesAnswer::Cancel;
}

void QtUserDialogs::Message(const QString& text) {
    QMessageBox::information(parent_, QApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

std::optional<QString> QtUserDialogs::InputQuery(const QString& caption, const QString& prompt,
                                                 const QString& value) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, caption, prompt, QLineEdit::Normal, value, &ok);
    // ok is false when the dialog is cancelled; an accepted empty text still returns an empty
    // string.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

void QtUserDialogs::Beep() {
    QApplication::beep();
}

void QtUserDialogs::Note(const QString& text) {
    // findChild searches the window's descendants for a status bar; with no window or no status
    // bar, the note is dropped.
    if (auto* bar = parent_ ? parent_->findChild<QStatusBar*>() : nullptr)
        bar->showMessage(text, kNoteMilliseconds);
}

std::unique_ptr<Progress> QtUserDialogs::StartProgress(const QString& text, CanCancel cancel) {
    return std::make_unique<ProgressDialog>(parent_, text, cancel);
}

std::optional<QString> QtUserDialogs::PickFileToOpen(const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(parent_, QString(), QString(), filter);
    // The dialog returns an empty path when cancelled, which becomes nullopt.
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<QString> QtUserDialogs::PickFileToSave(const QString& filter, const QString& defaultSuffix) {
    QFileDialog dialog(parent_, QString(), QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix is appended when the typed name has none: "notes" with suffix "txt" gives
    // "notes.txt".
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

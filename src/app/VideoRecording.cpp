#include "VideoRecording.h"

#include "AtomicFile.h"
#include "AviRecorder.h"
#include "UserDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <stdexcept>

VideoRecording::VideoRecording(QWidget* window, UserDialogs& dialogs, const QString& tempDir)
    : QObject(window), window_(window), dialogs_(dialogs), tempDir_(tempDir),
      recorder_(std::make_unique<AviRecorder>()) {
    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(500);
    connect(Timer3, &QTimer::timeout, this, &VideoRecording::Timer3Timer);
}

VideoRecording::~VideoRecording() {
    // The window is going away with its caption: only the file needs closing, and the temporary file goes.
    if (IsRecording()) {
        recording_ = false;
        Timer3->stop();
        recorder_->Stop();
        QFile::remove(TempFile());
    }
}

QString VideoRecording::TempFile() const {
    return tempDir_ + QStringLiteral("temp.avi");
}

bool VideoRecording::IsRecording() const {
    return recording_;
}

int VideoRecording::FrameCount() const {
    return recorder_->FrameCount();
}

QSize VideoRecording::FrameSize() const {
    return recorder_->FrameSize();
}

bool VideoRecording::Start(QSize frameSize) {
    if (IsRecording())
        return true;
    QFile::remove(TempFile()); // what an earlier recording left
    try {
        // One frame per step of the animation, which turns the map every 100 ms.
        recorder_->Start(TempFile(), frameSize, 10);
    } catch (const std::exception& e) {
        QFile::remove(TempFile());
        dialogs_.Message(QString::fromStdString(e.what()));
        return false;
    }
    recording_ = true;
    savedCaption_ = window_->window()->windowTitle();
    window_->window()->setWindowTitle(QString());
    Timer3->start();
    return true;
}

void VideoRecording::AddFrame(const QImage& frame) {
    if (!IsRecording())
        return;
    recorder_->AddFrame(frame);
    // The file could not take the frame (a full disk): the recording is over, and the user is told why.
    if (!recorder_->IsRecording()) {
        Stop(false);
        emit failed();
    }
}

void VideoRecording::Stop(bool offerSave) {
    if (!IsRecording())
        return;
    recording_ = false;
    recorder_->Stop();
    Timer3->stop();
    window_->window()->setWindowTitle(savedCaption_);
    if (!recorder_->LastError().isEmpty()) {
        dialogs_.Message(recorder_->LastError());
        offerSave = false;
    }
    if (offerSave) {
        if (const auto destination = dialogs_.PickFileToSave(tr("Vidéos AVI (*.avi)"), QStringLiteral("avi")))
            keep(*destination);
    }
    QFile::remove(TempFile());
}

// Written through a temporary file renamed at the end: a failed copy leaves nothing under that name, and an
// existing file is replaced only by a complete one. For the same reason the user may stop a long copy: the
// file chosen is then as it was, and the recording goes as when no name is chosen.
void VideoRecording::keep(const QString& destination) {
    QString reason;
    try {
        QFile source(TempFile());
        if (!source.open(QIODevice::ReadOnly))
            throw FileWriteError(source.errorString());
        const std::unique_ptr<Progress> progress = dialogs_.StartProgress(
            tr("Enregistrement de la vidéo «\u00a0%1\u00a0»").arg(QFileInfo(destination).fileName()),
            CanCancel::Yes);
        progress->Stage(tr("Copie de la vidéo…"), source.size());
        AtomicFile target(destination);
        while (!source.atEnd()) {
            const QByteArray chunk = source.read(1 << 20);
            if (chunk.isEmpty())
                throw FileWriteError(source.errorString());
            target.Write(chunk);
            if (!progress->Advance(source.pos()))
                return; // the temporary file goes with `target`
        }
        target.Commit();
        return;
    } catch (const FileWriteError& e) {
        reason = e.Reason();
    }
    dialogs_.Message(
        tr("Impossible d'écrire le fichier %1\u00a0: %2").arg(QDir::toNativeSeparators(destination), reason));
}

void VideoRecording::Timer3Timer() {
    window_->window()->setWindowTitle(window_->window()->windowTitle().isEmpty() ? tr("ENREGISTREMENT\u00a0!")
                                                                                 : QString());
}

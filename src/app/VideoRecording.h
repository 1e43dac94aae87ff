#pragma once

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

class AviRecorder;
class QImage;
class QTimer;
class QWidget;
class UserDialogs;

// Recording the 3-D map into a video: the frames go into a temporary file while the window's caption
// blinks "ENREGISTREMENT !"; stopping offers to save the file under a chosen name. The temporary file never
// outlives a recording.
class VideoRecording : public QObject {
    Q_OBJECT
  public:
    // The caption that blinks is that of `widget`'s window.
    VideoRecording(QWidget* widget, UserDialogs& dialogs, const QString& tempDir);
    // Stops a recording still under way without offering it.
    ~VideoRecording() override;

    QTimer* Timer3;

    QString TempFile() const;
    bool IsRecording() const;
    int FrameCount() const;
    QSize FrameSize() const;

    // Starts recording frames of `frameSize`; false (the user has been told why) when it cannot.
    bool Start(QSize frameSize);
    void AddFrame(const QImage& frame);
    // Stops; with `offerSave` asks where to keep the video and copies it there. The temporary file goes in
    // every case.
    void Stop(bool offerSave);

  signals:
    // The recording ended by itself: the file could not take more frames.
    void failed();

  public slots:
    void Timer3Timer();

  private:
    void keep(const QString& destination);

    QWidget* window_;
    UserDialogs& dialogs_;
    QString tempDir_;
    QString savedCaption_;
    bool recording_ = false;
    std::unique_ptr<AviRecorder> recorder_;
};

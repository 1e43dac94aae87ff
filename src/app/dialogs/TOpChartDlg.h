#pragma once

#include "ChartModel.h"
#include "ChartSettings.h"

#include <QDialog>

#include <functional>
#include <optional>

class ColorSelector;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class UserDialogs;

// One map chart as the options dialog sees it.
struct ChartOptionsTarget {
    ChartModel* chart = nullptr;
    bool bubbles = false;            // its "Bubble plot" is down: the dialog edits the bubble series
    double* bubbleScale = nullptr;   // the map's bubble-size factor
    std::function<void()> repaint;   // shows the chart as it now is
    std::function<void()> redrawMap; // draws the map again (the bubbles' sizes changed)
};

// "Options du graphique": the look of the series a map chart shows and a few settings of the chart. Every
// change applies to the chart at once; closing writes the settings into the options file, from which they are
// read again at start-up and when a project is opened.
class TOpChartDlg : public QDialog {
    Q_OBJECT
  public:
    TOpChartDlg(const QString& optionsFile, UserDialogs& dialogs, QWidget* parent = nullptr);

    // The window tells the dialog where its charts are.
    std::function<ChartOptionsTarget(const QString& chartName)> FindChart;

    QString ChartName;            // "Chart2", "Chart3", or empty outside an edit
    bool EditorRequested = false; // the side button asked for the chart editor

    QTabWidget* Pages;
    // "Points"
    QCheckBox* PointsVisible;
    QComboBox* PointStyle;
    QCheckBox* Dark3D;
    QLabel* SizeLabel;
    QSpinBox* PointerSize;
    QSpinBox* BubbleSize;
    QLabel* TransparencyLabel;
    QSpinBox* Transparency;
    // "Étiquettes"
    QCheckBox* MarksTransparent;
    QCheckBox* MarksFrameVisible;
    QPushButton* ChangeMarksFont;
    ColorSelector* MarksBackColor;
    QSpinBox* MarkLength;
    // "Murs et cadre"
    QCheckBox* WallVisible;
    QCheckBox* WallTransparent;
    QCheckBox* WallDark3D;
    ColorSelector* FrameColor;
    // "Titre"
    QCheckBox* ShowTitle;
    QPlainTextEdit* TitleText;
    QPushButton* Button1;
    // the side panel: the chart editor, and "Fermer"
    QToolButton* ElGraphicButton1;
    QPushButton* CloseBtn;

    void LoadChartSetting();
    void SaveChartSetting();
    void SaveToIni();
    // Both series of both charts from the options file; the dialog is left on no chart.
    void ApplyOptionsFile();
    // The values the controls hold.
    ChartSettings Settings() const;

  public slots:
    void BubbleSizeChange(int value);
    void ChangeMarksFontClick();
    void Button1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  public:
    void done(int result) override;

  private:
    void showSettings(const ChartSettings& settings);
    ChartOptionsTarget target() const;
    int seriesIndex() const { return k_; }

    const QString& optionsFile_;
    UserDialogs& dialogs_;
    int k_ = 0;
    bool loading_ = false;
    FontText marksFont_;
    FontText titleFont_;
};

#pragma once

#include "ChartModel.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The chart editor: the chart's title, its axes, and the look of its series. Every change shows on the
// chart at once; "Fermer" keeps them, "Annuler" puts the chart back as it was when the editor opened.
class TChartEditorDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TChartEditorDlg(QWidget* parent = nullptr);

    // Edits `chart` under the caption `title`; `changed` redraws it. True when the user kept the changes.
    bool Edit(ChartModel& chart, const QString& title, std::function<void()> changed);

    QTabWidget* Pages;
    // "Graphique"
    QCheckBox* TitleVisible;
    QPlainTextEdit* TitleText;
    QPushButton* TitleFont;
    QPushButton* TitleColor;
    QPushButton* BackgroundColor;
    QCheckBox* FrameVisible;
    // "Axes"
    QComboBox* AxisChoice;
    QCheckBox* AxisVisible;
    QLineEdit* AxisTitle;
    QPushButton* AxisTitleFont;
    QPushButton* AxisLabelFont;
    QCheckBox* AxisAutomatic;
    QDoubleSpinBox* AxisMinimum;
    QDoubleSpinBox* AxisMaximum;
    QDoubleSpinBox* AxisIncrement;
    QCheckBox* AxisInverted;
    QCheckBox* AxisGrid;
    // "Séries"
    QComboBox* SeriesChoice;
    QCheckBox* SeriesActive;
    QPushButton* SeriesColor;
    QCheckBox* ColorEachPoint;
    QSpinBox* SeriesTransparency;
    QCheckBox* MarksVisible;
    QCheckBox* MarksTransparent;
    QPushButton* MarksFont;
    // "Fermer": keeps the changes and closes the editor.
    QPushButton* CloseBtn;

  private:
    void load();
    void loadAxis();
    void loadSeries();
    void apply();
    ChartAxis* currentAxis();
    ChartSeries* currentSeries();
    void pickColor(QColor& color);
    void pickFont(QFont& font);

    ChartModel* chart_ = nullptr;
    std::function<void()> changed_;
    bool loading_ = false;
};

#pragma once

#include <QObject>

#include <functional>

class ChartFileChooser;
class ChartView;
class QAction;
class QMenu;
class QPushButton;
class QWidget;
class UserDialogs;

// The picture buttons of the "Visualiser" sub-pages: copying the chart shown to the clipboard, saving it to
// a file, printing it through the print preview.
class ChartOutputController : public QObject {
    Q_OBJECT
  public:
    // `currentChart` gives the chart of the sub-page shown.
    ChartOutputController(QWidget* window, UserDialogs& dialogs, std::function<ChartView*()> currentChart);
    ~ChartOutputController() override;

    QMenu* CopyChartPopup;
    QAction* obitmap1;    // "En image bitmap"
    QAction* Asmetafile1; // "En métafichier"

    // Tests answer the save dialog themselves.
    void setFileChooser(ChartFileChooser* chooser) { chooser_ = chooser; }

  public slots:
    // Opens the copy menu just right of the button, 3 pixels below its top.
    void CopyChart1Click(QPushButton* button);
    void obitmap1Click();
    void Asmetafile1Click();
    // "Exporter...": the chart shown in any of the picture formats, SVG and PDF included; a PNG picture at
    // the resolution the user gives (96 to 600 dpi).
    void SaveChart1Click();
    void PrintChart1Click();

  private:
    QWidget* window_;
    UserDialogs& dialogs_;
    std::function<ChartView*()> currentChart_;
    ChartFileChooser* chooser_ = nullptr;
    std::unique_ptr<ChartFileChooser> ownChooser_;
};

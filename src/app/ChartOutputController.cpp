/*
 * Carries out the chart picture commands on the chart that currentChart_ returns at the moment of
 * the click, and does nothing when it returns null. The chart can be copied to the clipboard as a
 * bitmap or as a metafile with an SVG twin. It can be saved through the chooser in chooser_, or
 * printed through a modal print preview. The save dialog used by default is built here and owned
 * by the controller; a chooser set later only replaces the pointer.
 */
#include "ChartOutputController.h"

#include "ChartMetafileApi.h"
#include "ChartPictures.h"
#include "ChartView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace {

// The chart save dialog: a filter for each picture format, the vector ones (SVG, PDF) last, confirming
// before it replaces a file. A PNG picture's resolution is asked once the name is chosen
// (SaveChartToDisk).
class SaveChartDialog : public ChartFileChooser {
  public:
    explicit SaveChartDialog(QWidget* parent) : parent_(parent) {}
    std::optional<ChartFileChoice> Choose() override {
        QFileDialog dialog(parent_);
        dialog.setObjectName(QStringLiteral("SaveChartDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(ChartFileFilters());
        // Cancelling, or accepting with no file, gives no choice.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        // The format is the position of the chosen filter in ChartFileFilters(), which is -1 if
        // the filter is not among them.
        return ChartFileChoice{dialog.selectedFiles().first(),
                               static_cast<int>(ChartFileFilters().indexOf(dialog.selectedNameFilter()))};
    }

  private:
    QWidget* parent_;
};

} // namespace

ChartOutputController::ChartOutputController(QWidget* window, UserDialogs& dialogs,
                                             std::function<ChartView*()> currentChart)
    : QObject(window), window_(window), dialogs_(dialogs), currentChart_(std::move(currentChart)),
      ownChooser_(std::make_unique<SaveChartDialog>(window)) {
    chooser_ = ownChooser_.get();
    CopyChartPopup = new QMenu(tr("Copier le graphique"), window);
    CopyChartPopup->setAccessibleName(CopyChartPopup->title());
    CopyChartPopup->setObjectName(QStringLiteral("CopyChartPopup"));
    obitmap1 = CopyChartPopup->addAction(tr("En image bitmap"));
    obitmap1->setObjectName(QStringLiteral("obitmap1"));
    Asmetafile1 = CopyChartPopup->addAction(tr("En métafichier"));
    Asmetafile1->setObjectName(QStringLiteral("Asmetafile1"));
    connect(obitmap1, &QAction::triggered, this, &ChartOutputController::obitmap1Click);
    connect(Asmetafile1, &QAction::triggered, this, &ChartOutputController::Asmetafile1Click);
}

ChartOutputController::~ChartOutputController() = default;

void ChartOutputController::CopyChart1Click(QPushButton* button) {
    CopyChartPopup->popup(button->mapToGlobal(QPoint(button->width(), 3)));
}

void ChartOutputController::obitmap1Click() {
    // The bitmap is rendered at the widget's present size.
    if (ChartView* chart = currentChart_())
        QApplication::clipboard()->setImage(RenderChartImage(chart->model, chart->size()));
}

void ChartOutputController::Asmetafile1Click() {
    ChartView* chart = currentChart_();
    if (!chart)
        return;
    // setMimeData hands this object to the clipboard, which owns it from then on.
    auto* data = new QMimeData;
    // Windows applications paste the enhanced metafile; Linux ones the same picture as SVG.
    data->setData(QStringLiteral("image/emf"),
                  RenderChartMetafile(chart->model, chart->size(), MetafileFormat::Emf));
    // The EMF bytes are rendered once and stored again under the second MIME name.
    data->setData(QStringLiteral("image/x-emf"), data->data(QStringLiteral("image/emf")));
    data->setData(QStringLiteral("image/svg+xml"), RenderChartSvg(chart->model, chart->size()));
    QApplication::clipboard()->setMimeData(data);
}

void ChartOutputController::SaveChart1Click() {
    if (ChartView* chart = currentChart_())
        SaveChartToDisk(chart->model, chart->size(), *chooser_, dialogs_);
}

void ChartOutputController::PrintChart1Click() {
    ChartView* chart = currentChart_();
    if (!chart)
        return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, window_);
    preview.setObjectName(QStringLiteral("ChartPreviewer1"));
    // The model is copied, so the preview and the printout show the chart as it was when the
    // command was given. The lambda holds the copy by reference; this stays valid because exec is
    // modal and returns before the copy goes out of scope.
    const ChartModel model = chart->model;
    // The preview asks for the page to show it and again to print it; only the printing shows its progress.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [this, &model](QPrinter* target) { PrintChartRequested(model, *target, dialogs_); });
    preview.exec();
}

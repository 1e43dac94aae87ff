/*
 * Shows one cluster of study_.CGrid2 at a time so it can be named: its statements, free-form name
 * suggestions and the chosen name. RecoverNames loads a cluster into sheet_ and the controls, and
 * SaveNames writes the edited texts back through the study. Every move to another cluster and
 * every way of closing saves first. sheet_.CurrentClusterRow drives the previous and next buttons.
 * The controls are placed by hand: FormResize sets their geometry on each resize, and AGridResize
 * refits the statement rows.
 */
#include "TClusterNamesDlg.h"

#include "Controls.h"
#include "Study.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

namespace {

constexpr int kMargin = 8; // the left of the statements list, and the spacing of the columns
constexpr int kPanelHeight = 47;
constexpr int kLabelHeight = 18;
constexpr int kEditHeight = 24;

// The table keeps line breaks as CR LF, like every multi-line cell of the project.
QString toCell(QString text) {
    // CR LF is first turned into LF so existing pairs aren't doubled: "a\r\nb\nc" becomes
    // "a\nb\nc", then "a\r\nb\r\nc".
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}
QString fromCell(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

TClusterNamesDlg::TClusterNamesDlg(Study& study, QWidget* parent) : QDialog(parent), study_(study) {
    setObjectName(QStringLiteral("TClusterNamesDlg"));
    setWindowTitle(tr("Suggestions de noms pour les grappes"));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Label1 = MakeLabel(Panel1, QStringLiteral("Label1"), tr("Taille de police\u00a0:"));
    FontSize = new QSpinBox(Panel1);
    Name(FontSize, QStringLiteral("FontSize"), tr("Taille de police"));
    // Font size in points for the statements, suggestions and chosen name, from 6 to 24.
    FontSize->setRange(6, 24);
    FontSize->setValue(11);
    FontSize->setToolTip(tr("Taille du texte des énoncés, des suggestions et du nom choisi, en points"));
    Label1->setBuddy(FontSize);
    Previousbtn = MakeButton(Panel1, QStringLiteral("Previousbtn"), tr("< Précédent"),
                             tr("Garde les textes et passe à la grappe précédente"));
    NextBtn = MakeButton(Panel1, QStringLiteral("NextBtn"), tr("Suivant >"),
                         tr("Garde les textes et passe à la grappe suivante (Échap)"));
    OkBtn =
        MakeButton(Panel1, QStringLiteral("OkBtn"), tr("Fermer"), tr("Garde les textes et ferme la fenêtre"));
    OkBtn->setDefault(true);
    // Fixed positions within the top panel; FormResize only stretches the panel itself.
    Label1->setGeometry(kMargin, 14, 100, kLabelHeight);
    FontSize->setGeometry(kMargin + 104, 11, 50, kEditHeight);
    Previousbtn->setGeometry(kMargin + 180, 10, 100, 27);
    NextBtn->setGeometry(kMargin + 290, 10, 100, 27);
    OkBtn->setGeometry(kMargin + 400, 10, 100, 27);

    Label2 = MakeLabel(this, QStringLiteral("Label2"), tr("Énoncés\u00a0:"));
    AGrid = new QTableWidget(0, 1, this);
    Name(AGrid, QStringLiteral("AGrid"), tr("Énoncés de la grappe"));
    AGrid->setAccessibleDescription(tr("Énoncés de la grappe affichée, pour aider à la nommer"));
    AGrid->horizontalHeader()->hide();
    AGrid->verticalHeader()->hide();
    AGrid->setWordWrap(true);
    // The statements are read only: no editing, selection or focus, so Tab moves only between the
    // editable fields. The event filter refits the rows whenever the table is resized.
    AGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AGrid->setSelectionMode(QAbstractItemView::NoSelection);
    AGrid->setFocusPolicy(Qt::NoFocus);
    AGrid->installEventFilter(this);
    SuggestionLbl = MakeLabel(this, QStringLiteral("SuggestionLbl"), tr("Suggestions\u00a0:"));
    Suggestions = new QPlainTextEdit(this);
    Name(Suggestions, QStringLiteral("Suggestions"), tr("Suggestions de noms"));
    Suggestions->setAccessibleDescription(tr("Noms proposés pour la grappe affichée, un par ligne"));
    ChoixLbl = MakeLabel(this, QStringLiteral("ChoixLbl"), tr("Nom choisi\u00a0:"));
    Choix = new QLineEdit(this);
    Name(Choix, QStringLiteral("Choix"), tr("Nom choisi"));
    Choix->setAccessibleDescription(tr("Nom donné à la grappe affichée"));
    SuggestionLbl->setBuddy(Suggestions);
    ChoixLbl->setBuddy(Choix);

    connect(Previousbtn, &QPushButton::clicked, this, &TClusterNamesDlg::PreviousbtnClick);
    connect(NextBtn, &QPushButton::clicked, this, &TClusterNamesDlg::NextBtnClick);
    connect(OkBtn, &QPushButton::clicked, this, &TClusterNamesDlg::OkBtnClick);
    connect(FontSize, &QSpinBox::valueChanged, this, &TClusterNamesDlg::FontSizeChange);
    resize(756, 538);
}

// The global scope operator calls the free function rather than this method of the same name.
// Updates are held off while one item per statement is added, and the row heights are fitted once
// the texts are in.
void TClusterNamesDlg::RecoverNames(int ARow) {
    sheet_ = ::RecoverNames(study_.CGrid2, ARow);
    AGrid->setUpdatesEnabled(false);
    AGrid->clearContents();
    // As many rows as the cluster has statements, however many that is.
    AGrid->setRowCount(static_cast<int>(sheet_.statements.size()));
    for (int r = 0; r < sheet_.statements.size(); ++r)
        AGrid->setItem(r, 0, new QTableWidgetItem(sheet_.statements[r]));
    Suggestions->setPlainText(fromCell(sheet_.suggestions));
    AGrid->setUpdatesEnabled(true);
    Choix->setText(sheet_.name);
    AGridResize();
}

// Writes back the cluster in sheet_, so a cluster must have been loaded by RecoverNames first.
void TClusterNamesDlg::SaveNames() {
    sheet_.suggestions = toCell(Suggestions->toPlainText());
    sheet_.name = Choix->text();
    ::SaveNames(study_, sheet_);
}

void TClusterNamesDlg::Checkbuttons() {
    const NamesNavigation navigation = ::Checkbuttons(study_.CGrid2, sheet_.CurrentClusterRow);
    Previousbtn->setEnabled(navigation.previous);
    NextBtn->setEnabled(navigation.next);
}

void TClusterNamesDlg::goTo(int row) {
    RecoverNames(row);
    Checkbuttons();
    Suggestions->setFocus();
}

// Saves before moving, so the texts of the cluster being left are kept.
void TClusterNamesDlg::NextBtnClick() {
    SaveNames();
    goTo(NextClusterRow(study_.CGrid2, sheet_.CurrentClusterRow));
}

void TClusterNamesDlg::PreviousbtnClick() {
    SaveNames();
    goTo(PreviousClusterRow(study_.CGrid2, sheet_.CurrentClusterRow));
}

void TClusterNamesDlg::OkBtnClick() {
    accept();
}

// Every way of closing keeps the texts of the cluster shown.
void TClusterNamesDlg::done(int result) {
    // Saves only while the dialog is shown.
    if (isVisible())
        SaveNames();
    QDialog::done(result);
}

// Esc moves on to the next cluster, as the cancel button of the worksheet is "Suivant >"; it does nothing on
// the last cluster. Closing is "Fermer" or the window's close box.
void TClusterNamesDlg::keyPressEvent(QKeyEvent* event) {
    // Caught before QDialog, whose own Escape would reject and close the dialog; Escape with a
    // modifier keeps the default behaviour.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (NextBtn->isEnabled())
            NextBtnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Runs at each showing, so the font size and button states are applied whenever the dialog
// appears.
void TClusterNamesDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TClusterNamesDlg::FormActivate() {
    if (parentWidget())
        setPalette(parentWidget()->palette());
    FontSizeChange();
    Checkbuttons();
    Suggestions->setFocus();
}

void TClusterNamesDlg::FontSizeChange() {
    for (QWidget* w :
         {static_cast<QWidget*>(AGrid), static_cast<QWidget*>(Suggestions), static_cast<QWidget*>(Choix)}) {
        QFont font = w->font();
        font.setPointSize(FontSize->value());
        w->setFont(font);
    }
    AGridResize();
}

void TClusterNamesDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

// The statements take two thirds of the width, the notes and the chosen name the rest.
void TClusterNamesDlg::FormResize() {
    Panel1->setGeometry(0, 0, width(), kPanelHeight);
    const int top = kPanelHeight + kLabelHeight + 4;
    const int bottom = height() - kMargin;
    const int listWidth = static_cast<int>(std::lround((Panel1->width() - 3 * kMargin) * 0.66));
    const int right = listWidth + 2 * kMargin;
    const int memoWidth = Panel1->width() - listWidth - 3 * kMargin;
    Label2->setGeometry(kMargin, kPanelHeight + 2, listWidth, kLabelHeight);
    AGrid->setGeometry(kMargin, top, listWidth, bottom - top);
    SuggestionLbl->setGeometry(right, kPanelHeight + 2, memoWidth, kLabelHeight);
    const int choixTop = bottom - kEditHeight;
    const int choixLblTop = choixTop - kLabelHeight - 2;
    Suggestions->setGeometry(right, top, memoWidth, choixLblTop - 6 - top);
    ChoixLbl->setGeometry(right, choixLblTop, memoWidth, kLabelHeight);
    Choix->setGeometry(right, choixTop, memoWidth, kEditHeight);
}

bool TClusterNamesDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == AGrid && event->type() == QEvent::Resize)
        AGridResize();
    return QDialog::eventFilter(watched, event);
}

// Room for a vertical scroll bar while one may be needed; the whole width once every statement shows.
void TClusterNamesDlg::AGridResize() {
    auto fit = [this](int columnWidth) {
        AGrid->setColumnWidth(0, std::max(columnWidth, 20));
        AGrid->resizeRowsToContents();
        for (int r = 0; r < AGrid->rowCount(); ++r)
            AGrid->setRowHeight(r, AGrid->rowHeight(r) + 5);
    };
    fit(AGrid->width() - 22);
    int total = 0;
    for (int r = 0; r < AGrid->rowCount(); ++r)
        total += AGrid->rowHeight(r);
    if (total <= AGrid->viewport()->height())
        fit(AGrid->width() - 2);
}

#pragma once

#include <QWidget>

#include <array>

class QComboBox;
class QPushButton;
class QTabWidget;
struct Study;

// Page "Visualiser": the sub-pages "Fréquences", "Carte 2-D" and "Carte 3-D", each with its chart variable,
// its chart and its save and print buttons.
class DisplayPage : public QWidget {
    Q_OBJECT
public:
    explicit DisplayPage(QWidget* parent = nullptr);

    static constexpr int kFrequencies = 0;
    static constexpr int kMap2D = 1;
    static constexpr int kMap3D = 2;

    QTabWidget* Notebook2;
    std::array<QComboBox*, 3> VarLists{};   // VarList1 .. VarList3
    std::array<QWidget*, 3> Charts{};       // BarChart, Chart2, Chart3
    std::array<QPushButton*, 3> SaveButtons{};  // SpeedButton12, SpeedButton10, SpeedButton8
    std::array<QPushButton*, 3> PrintButtons{}; // SpeedButton11, SpeedButton9, SpeedButton7
};

#pragma once

#include <QWidget>

class GridView;
class QLabel;
class QPushButton;
class QSpinBox;
struct Study;

// Page "Grouper": the clustering run, the number of clusters and the cluster table.
class ClusterPage : public QWidget {
    Q_OBJECT
public:
    ClusterPage(Study& study, QWidget* parent = nullptr);

    QPushButton* RunCluster;
    QLabel* NbClusterLabel;
    QSpinBox* NbCluster;
    QPushButton* SaveGroupementBtn;
    QPushButton* PrintGroupementBtn;
    GridView* CGrid;
};

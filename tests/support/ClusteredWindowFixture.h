#pragma once

#include "PageScreens.h"
#include "WindowFixture.h"

#include <QCoreApplication>
#include <QSize>

#include <memory>

// A window over nine statements sorted by three participants, clustered into three clusters as a user does
// it: "Exécuter" on "Grouper", the count set to 3, then "Ajuster". The pages' tests start from here.
class ClusteredWindowFixture : public WindowFixture {
  protected:
    std::unique_ptr<TForm1> window;

    struct Start {
        bool ratings = true; // a few ratings of the default variable
        QSize size;          // the window's size, when it matters to the test
    };

    // Ends on "Ajuster", its table not initialised yet.
    void openOnAdjust(Start start) {
        window = makeWindow();
        if (start.size.isValid())
            window->resize(start.size);
        fill(window->study(), start.ratings);
        window->StudyEdited();
        ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
        PageOf<ClusterPage>(*window)->RunClusterClick();
        On<ClusterPage>(*window).NbCluster->setValue(3);
        ASSERT_TRUE(window->ShowPage(TForm1::Adjust));
    }
    void openOnAdjust() { openOnAdjust(Start()); }

    // Ends on "Visualiser", after " Initialiser" on "Ajuster".
    void openOnDisplay(Start start) {
        openOnAdjust(start);
        On<AdjustPage>(*window).ImportCluster->click();
        ASSERT_TRUE(window->ShowPage(TForm1::Display));
    }
    void openOnDisplay() { openOnDisplay(Start()); }

  private:
    static void fill(Study& s, bool ratings) {
        for (int k = 1; k <= 9; ++k)
            addStatement(s, QStringLiteral("Énoncé %1").arg(k));
        for (const char* name : {"Anne", "Bruno", "Chloé"})
            addParticipant(s, {QString::fromUtf8(name), "G"});
        addSort(s, "Anne", "1 2 3\r\n4 5\r\n6 7 8 9");
        addSort(s, "Bruno", "1 2\r\n3\r\n4 5\r\n6 7 8 9");
        addSort(s, QString::fromUtf8("Chloé"), "1 2 3\r\n4 5\r\n6 7\r\n8 9");
        if (ratings)
            s.RatingList = {"1\tPriorite", "1\t1\t5", "2\t1\t4", "1\t4\t2", "1\t6\t3"};
    }
};

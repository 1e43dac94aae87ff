#pragma once

#include "EntryText.h"
#include "Study.h"

#include <QString>

// What the entry boxes and table selections of the first three pages hold at a moment.
struct EntryBoxes {
    QString nameS;               // participant name box
    QString groupS;              // first grouping box
    QString sMemo;               // statement box
    QString memo2;               // pile box
    bool nameListChosen = false; // a participant is chosen on "Trier"
    int uGridRow = -1;           // selected table rows, -1 for none
    int sGridRow = -1;
    int pGridRow = -1;
};

// The enabled state of the entry buttons and the layout of the grouping boxes.
struct EntryButtons {
    bool addStatement = false;
    bool deleteStatement = false;
    bool addParticipant = false;
    bool deleteParticipant = false;
    bool addSort = false;
    bool deleteSort = false;

    int groupBoxesVisible = 1; // boxes GroupS .. GroupS<n> and their labels are shown
    bool moreVisible = true;   // "Plus »", beside the last visible box
    bool lessVisible = false;  // "« Moins", beside the box before it
    int moreBesideBox = 0;     // 0-based index of the box each button stands beside
    int lessBesideBox = -1;

    bool operator==(const EntryButtons&) const = default;
};

EntryButtons RefreshButtons(const Study& study, const EntryBoxes& boxes);

/*
 * Builds the participant choice lists from UGrid in table order. Empty names are skipped and each
 * name appears once by case-folded comparison. The rating filter puts the translated "<tous>"
 * first.
 */
#include "UserList.h"

#include "TableColumns.h"

#include <QCoreApplication>
#include <QSet>

QStringList GetUserList(const Study& study) {
    QStringList names;
    QSet<QString> seen;
    for (int r = 1; r < study.UGrid.RowCount(); ++r) {
        const QString& name = study.UGrid.Cells(ParticipantColumn::kName, r);
        if (name.isEmpty())
            continue;
        // Case folding makes "Anne" and "ANNE" one entry, keeping the spelling seen first.
        const QString key = name.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        names.append(name);
    }
    return names;
}

QStringList RatingFilterList(const QStringList& userList) {
    return QStringList{QCoreApplication::translate("UserList", "<tous>")} + userList;
}

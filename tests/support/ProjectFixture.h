/*
 * Gives each test its own temporary folder, scripted dialogs and load hooks, along with helpers
 * that build Study values and project files in that folder. blankStudy points a study's temporary
 * folder and options file into it; the add helpers fill its grids one row at a time; sampleStudy
 * and addClusters build on those. writeProject and entryBytes pack and unpack the single archive
 * entry "TS.Data".
 */
#pragma once

#include "AnsiCodec.h"
#include "IniFile.h"
#include "ProjectFile.h"
#include "ProjectSections.h"
#include "ScriptedDialogs.h"
#include "Study.h"
#include "ZipEntry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A private folder with an options file path, and helpers to build, write and read project files.
class ProjectFixture : public ::testing::Test {
  protected:
    // QTemporaryDir removes the folder and its contents when the fixture is destroyed, so each
    // test starts from an empty folder.
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    ProjectLoadHooks hooks;

    QString path(const QString& name) const { return dir.filePath(name); }

    // An empty study of this "running program".
    Study blankStudy() const {
        Study s;
        // TempDir ends in a slash, so OptionsFile is the folder path followed by "/TS.INI".
        s.TempDir = dir.path() + u'/';
        s.OptionsFile = s.TempDir + QStringLiteral("TS.INI");
        return s;
    }

    static void addStatement(Study& s, const QString& text) {
        Grid& g = s.SGrid;
        // A grid of exactly two rows whose first data cell is empty counts as blank, so the first
        // item goes into row 1; any other grid grows by one row. A blank grid stays at 2 rows
        // after the first call and has 3 after the second, the new item at row 2.
        if (!(g.RowCount() == 2 && g.Cells(1, 1).isEmpty()))
            g.SetRowCount(g.RowCount() + 1);
        const int row = g.RowCount() - 1;
        // Column 0 holds the row's own index as its number.
        g.SetCell(0, row, QString::number(row));
        g.SetCell(1, row, text);
    }

    static void addParticipant(Study& s, const QStringList& cells) {
        Grid& g = s.UGrid;
        if (!(g.RowCount() == 2 && g.Cells(1, 1).isEmpty()))
            g.SetRowCount(g.RowCount() + 1);
        const int row = g.RowCount() - 1;
        g.SetCell(0, row, QString::number(row));
        // cells[c] goes to column c + 1, after the number column.
        for (int c = 0; c < cells.size(); ++c)
            g.SetCell(c + 1, row, cells[c]);
    }

    static void addSort(Study& s, const QString& name, const QString& piles) {
        Grid& g = s.PGrid;
        if (!(g.RowCount() == 2 && g.Cells(1, 1).isEmpty()))
            g.SetRowCount(g.RowCount() + 1);
        const int row = g.RowCount() - 1;
        g.SetCell(0, row, QString::number(row));
        g.SetCell(1, row, name);
        g.SetCell(2, row, piles);
    }

    // A small study with accents, a two-line statement and three grouping variables.
    Study sampleStudy() const {
        Study s = blankStudy();
        addStatement(s, QStringLiteral("AMÉLIORER LA COMMUNICATION"));
        addStatement(s, QStringLiteral("FORMER LES ÉQUIPES\r\nDÈS L'EMBAUCHE"));
        addStatement(s, QStringLiteral("RÉDUIRE LES DÉLAIS"));
        addStatement(s, QStringLiteral("PARTAGER LES RÉSULTATS"));
        s.GroupVarCount = 3;
        // Widened to five columns so each participant's four cells fit after the number; only
        // headers 3 and 4 are named here.
        s.UGrid.SetColCount(5);
        s.UGrid.SetCell(3, 0, QStringLiteral("Rôle"));
        s.UGrid.SetCell(4, 0, QStringLiteral("Site"));
        addParticipant(s, {"HÉLÈNE", "Direction", "Cadre", "Montréal"});
        addParticipant(s, {"FRANÇOIS", "Soins", "Infirmier", "Québec"});
        addParticipant(s, {"ZOÉ", "Soins", "Préposée", "Lévis"});
        addSort(s, "HÉLÈNE", "1 2\r\n3 4");
        addSort(s, "FRANÇOIS", "1 3\r\n2\r\n4");
        addSort(s, "ZOÉ", "1 2 3\r\n4");
        s.RatingList = QStringList{"2\tPriorite\tFaisabilité", "1\t1\t5\t3", "1\t2\t4\t", "2\t1\t\t2"};
        return s;
    }

    // Adds a cluster solution, its merges and an adjusted table.
    static void addClusters(Study& s) {
        // Five columns, with the cluster numbers in column 4, which ClusterColumn names and
        // HideColumnsFrom(4) hides.
        s.CGrid = Grid({"No.", "Énoncés", "Priorite", "Spécificité", "2"});
        s.CGrid.SetRowCount(7);
        // Each cluster's statements are followed by a "MOYENNE" row with no number and the
        // cluster's number in the last column.
        const QStringList rows[] = {{"1", "AMÉLIORER LA COMMUNICATION", "5,00", "1,25", "1"},
                                    {"2", "FORMER LES ÉQUIPES\r\nDÈS L'EMBAUCHE", "4,00", "0,50", "1"},
                                    {"", "MOYENNE", "4,50", "", "1"},
                                    {"3", "RÉDUIRE LES DÉLAIS", "", "", "2"},
                                    {"4", "PARTAGER LES RÉSULTATS", "3,00", "2,00", "2"},
                                    {"", "MOYENNE", "3,00", "", "2"}};
        for (int r = 0; r < 6; ++r)
            s.CGrid.SetRow(r + 1, rows[r]);
        s.CGrid.HideColumnsFrom(4);
        s.ClusterColumn = 4;
        s.ClusterTablePresent = true;
        s.NbCluster = 2;
        s.MergeSchedule = {{1, 2, 0.8}, {3, 4, 0.5}, {1, 3, 0.1}, {0, 0, 0.0}};

        s.CGrid2 = Grid({"No.", "", "Énoncés", "Priorite", "Spécificité", "", "2"});
        s.CGrid2.SetRowCount(7);
        const QStringList adjusted[] = {
            {"1", "[Communication]", "AMÉLIORER LA COMMUNICATION", "5,00", "1,25", "idée 1\r\nidée 2", "1"},
            {"2", "", "FORMER LES ÉQUIPES\r\nDÈS L'EMBAUCHE", "4,00", "0,50", "", "1"},
            {"", "", "MOYENNE", "4,50", "", "", "1"},
            {"3", "Délais", "RÉDUIRE LES DÉLAIS", "", "", "", "2"},
            {"4", "", "PARTAGER LES RÉSULTATS", "3,00", "2,00", "", "2"},
            {"", "", "MOYENNE", "3,00", "", "", "2"}};
        for (int r = 0; r < 6; ++r)
            s.CGrid2.SetRow(r + 1, adjusted[r]);
        // Hides CGrid2 from column 4, "Spécificité", onward, so three of its seven columns are
        // hidden.
        s.CGrid2.HideColumnsFrom(4);
        s.AdjustedTablePresent = true;
    }

    void writeFile(const QString& file, const QByteArray& bytes) const {
        QFile f(file);
        // ASSERT_TRUE is allowed here because the function returns void; a failure returns from
        // writeFile only, and the caller carries on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray readFile(const QString& file) {
        QFile f(file);
        // A file that cannot be opened reads as an empty byte array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Writes a project file holding `text` (Windows-1252) in the usual archive.
    QString writeProject(const QString& name, const QString& text) const {
        const QString file = path(name);
        writeFile(file, ZipEntry::Pack("TS.Data", AnsiCodec::encode(text)));
        return file;
    }

    // The bytes of the entry of a project file.
    static QByteArray entryBytes(const QString& file) {
        // Unpacks only the "TS.Data" entry, with kMaxProjectTextBytes as the size limit.
        const auto entry = ZipEntry::Unpack(readFile(file), "TS.Data", kMaxProjectTextBytes);
        // EXPECT rather than ASSERT, so the data is returned and the test carries on even when the
        // status is not Ok.
        EXPECT_EQ(entry.status, ZipEntry::Unpacked::Status::Ok);
        return entry.data;
    }
};

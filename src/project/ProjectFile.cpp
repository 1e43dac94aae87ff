/*
 * Turns a study into the bytes of a project file and back, telling every failure to the user
 * through UserDialogs. Saving builds the text with ProjectWriter, checks its size, packs it as one
 * ZIP entry and writes it in one step. Opening reads the file under a size bound and unpacks it,
 * or takes it as plain text. It decodes the text and parses it with ProjectReader into a fresh
 * study. Only after every check and question has passed does it write the options file, replace
 * the open study and run the load hooks.
 */
#include "ProjectFile.h"

#include "AtomicFile.h"
#include "BoundedRead.h"
#include "ProjectReader.h"
#include "ProjectSections.h"
#include "ProjectWriter.h"
#include "ZipEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// The options file of this running program, when it exists.
std::optional<QString> readOptionsText(const QString& optionsFile) {
    // With no options file name, or no file yet, nullopt is passed on to ProjectWriter. An
    // existing file that cannot be opened throws, so the save fails instead of going ahead without
    // it.
    if (optionsFile.isEmpty() || !QFile::exists(optionsFile))
        return std::nullopt;
    QFile file(optionsFile);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return QString::fromUtf8(file.readAll());
}

void writeOptionsText(const QString& optionsFile, const QString& text) {
    WriteFileAtomically(optionsFile, text.toUtf8());
}

// Formats a damage as "ligne N, section S : reason". The section and the reason are filled by a
// single two-argument arg, so a '%' inside the reason is not taken as a placeholder.
QString describe(const ProjectReader::Damage& damage) {
    return QCoreApplication::translate("ProjectFile", "ligne %1, section %2\u00a0: %3")
        .arg(damage.line)
        .arg(damage.section, damage.reason);
}

// Sets study.Loading back to false when it leaves scope, so the flag drops when OpenProject
// returns, also when a hook throws.
struct LoadingFlag {
    Study& study;
    ~LoadingFlag() { study.Loading = false; }
};

} // namespace

QByteArray ProjectArchive(const Study& study) {
    const std::optional<QString> options = readOptionsText(study.OptionsFile);
    // The Unicode decision is made once, because the same flag both shapes the text and chooses
    // its encoding.
    const bool unicode = ProjectWriter::NeedsUnicode(study, options);
    const QByteArray text =
        ProjectWriter::EncodeText(ProjectWriter::ProjectText(study, options, unicode), unicode);
    // The size is checked before packing, so nothing is written for a project the reader would
    // refuse. The megabytes are rounded up: 5 MB plus one byte gives (5242881 + 1048575) / 1048576
    // = 6, so the message never understates the size.
    if (text.size() > kMaxProjectTextBytes)
        throw std::runtime_error(
            QCoreApplication::translate("ProjectFile",
                                        "le projet compterait %1 Mo, alors qu'un fichier de projet en compte "
                                        "au plus %2 ; raccourcissez les plus longs énoncés")
                .arg((text.size() + 1024 * 1024 - 1) / (1024 * 1024))
                .arg(kMaxProjectTextBytes / (1024 * 1024))
                .toStdString());
    return ZipEntry::Pack(ProjectSections::kEntryName, text);
}

bool SaveProject(Study& study, const QString& path, UserDialogs& dialogs) {
    try {
        // Building the archive and writing it may each throw. Either way the message names the
        // path and the exception text, and Modified stays set.
        const QByteArray archive = ProjectArchive(study);
        WriteFileAtomically(path, archive);
    } catch (const std::exception& e) {
        dialogs.Message(QCoreApplication::translate(
                            "ProjectFile", "Impossible d'enregistrer le projet «\u00a0%1\u00a0»\u00a0: %2")
                            .arg(QDir::toNativeSeparators(path), QString::fromStdString(e.what())));
        return false;
    }
    // Cleared only once the write has returned, so a study that was not saved keeps prompting in
    // MayLeaveProject.
    study.Modified = false;
    return true;
}

std::optional<QString> ReadProjectText(const QString& path, UserDialogs& dialogs) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        dialogs.Message(QCoreApplication::translate(
                            "ProjectFile", "Impossible d'ouvrir le fichier «\u00a0%1\u00a0»\u00a0: %2")
                            .arg(shown, file.errorString()));
        return std::nullopt;
    }
    // The archive of a project no larger than the limit is smaller than the limit itself. What size() says
    // is not trusted: a device or a pipe has none and may never end, so the reading stops past the limit.
    const QByteArray bytes = ReadAtMost(file, kMaxProjectTextBytes);
    if (file.error() != QFileDevice::NoError) {
        dialogs.Message(QCoreApplication::translate(
                            "ProjectFile", "Impossible de lire le fichier «\u00a0%1\u00a0»\u00a0: %2")
                            .arg(shown, file.errorString()));
        return std::nullopt;
    }
    // Reading more than the limit means the file goes past it. This test comes after the error
    // test, so a failed read is reported as a read error and not as a size problem.
    if (bytes.size() > kMaxProjectTextBytes) {
        dialogs.Message(
            QCoreApplication::translate(
                "ProjectFile", "Le fichier «\u00a0%1\u00a0» est trop volumineux pour être un projet.")
                .arg(shown));
        return std::nullopt;
    }
    // From here all the bytes are in memory and the file is no longer needed.
    file.close();

    // The unpacked entry is bounded by the same limit as the text, so a small archive that would
    // expand past it comes back as TooLarge.
    const ZipEntry::Unpacked entry = ZipEntry::Unpack(bytes, QStringLiteral("TS.data"), kMaxProjectTextBytes);
    switch (entry.status) {
    case ZipEntry::Unpacked::Status::TooLarge:
        dialogs.Message(
            QCoreApplication::translate(
                "ProjectFile",
                "Le projet «\u00a0%1\u00a0» est trop volumineux (plus de %2 Mo une fois décompressé).")
                .arg(shown)
                .arg(kMaxProjectTextBytes / (1024 * 1024)));
        return std::nullopt;
    case ZipEntry::Unpacked::Status::Damaged:
        dialogs.Message(
            QCoreApplication::translate("ProjectFile", "Le fichier «\u00a0%1\u00a0» est endommagé\u00a0: %2")
                .arg(shown, entry.error));
        return std::nullopt;
    case ZipEntry::Unpacked::Status::NoEntry:
        // Read as text, the archive's own bytes would hide the first section and open a study with parts
        // missing and no word said.
        dialogs.Message(
            QCoreApplication::translate(
                "ProjectFile",
                "Le fichier «\u00a0%1\u00a0» est une archive ZIP qui ne contient pas de projet Tessaro.")
                .arg(shown));
        return std::nullopt;
    case ZipEntry::Unpacked::Status::Ok:
    case ZipEntry::Unpacked::Status::NotZip:
        break; // a plain text file with the same sections opens too
    }

    // Ok decodes the unpacked entry; NotZip decodes the file's own bytes as a plain sectioned
    // text.
    std::optional<QString> text =
        ProjectReader::DecodeText(entry.status == ZipEntry::Unpacked::Status::Ok ? entry.data : bytes);
    // The message is shown, and nullopt is still returned to the caller.
    if (!text)
        dialogs.Message(
            QCoreApplication::translate(
                "ProjectFile",
                "Le fichier «\u00a0%1\u00a0» est endommagé\u00a0: son texte n'est pas valide dans "
                "l'encodage que sa marque d'ordre des octets annonce.")
                .arg(shown));
    return text;
}

bool OpenProject(Study& study, const QString& path, UserDialogs& dialogs, ProjectLoadHooks& hooks) {
    const QString shown = QDir::toNativeSeparators(path);
    // Declared outside the block so that the progress object is destroyed at the block's end,
    // before any message or question below appears.
    std::optional<ProjectReader::Result> reading;
    {
        // The file is read into a fresh study: stopping leaves the open project as it was, with nothing to
        // say.
        const std::unique_ptr<Progress> progress = dialogs.StartProgress(
            QCoreApplication::translate("ProjectFile", "Ouverture du projet «\u00a0%1\u00a0»")
                .arg(QFileInfo(path).fileName()),
            CanCancel::Yes);
        progress->Stage(QCoreApplication::translate("ProjectFile", "Lecture du fichier…"), 0);
        const std::optional<QString> text = ReadProjectText(path, dialogs);
        // A failed read has already been reported. Advance(0) lets a user who stopped during the
        // file read cancel before the parse begins; both cases return false.
        if (!text || !progress->Advance(0))
            return false;
        // The reader fills the study returned by FreshProject, not the open one, so every refusal
        // below leaves `study` unchanged.
        reading = ProjectReader::Read(*text, study.FreshProject(), *progress);
    }
    ProjectReader::Result& read = *reading;
    // Checked in this order: a cancelled read says nothing, then an unrecognised, too large or
    // fatally damaged file is refused with one message each.
    if (read.cancelled)
        return false;
    if (!read.recognised) {
        dialogs.Message(QCoreApplication::translate(
                            "ProjectFile", "Le fichier «\u00a0%1\u00a0» n'est pas un projet Tessaro.")
                            .arg(shown));
        return false;
    }
    if (read.tooLarge) {
        dialogs.Message(
            QCoreApplication::translate("ProjectFile", "Le projet «\u00a0%1\u00a0» est trop volumineux (%2).")
                .arg(shown, *read.tooLarge));
        return false;
    }
    if (read.fatal) {
        dialogs.Message(QCoreApplication::translate(
                            "ProjectFile",
                            "Le fichier «\u00a0%1\u00a0» est endommagé (%2). Le projet n'a pas été ouvert.")
                            .arg(shown, describe(*read.fatal)));
        return false;
    }
    // Recomputable sections have already been reset in read.study. The user decides whether to
    // open without them, and "no" leaves everything untouched.
    if (!read.recomputable.empty()) {
        QString list;
        for (const auto& damage : read.recomputable)
            list += QStringLiteral("\n- ") + describe(damage);
        if (!dialogs.AskYesNo(
                QCoreApplication::translate(
                    "ProjectFile",
                    "Le fichier «\u00a0%1\u00a0» est endommagé\u00a0:%2\n\nCes sections peuvent être "
                    "recalculées par une nouvelle analyse. Ouvrir le projet sans elles\u00a0?")
                    .arg(shown, list)))
            return false;
    }
    // The options file is written before the study is replaced, so a failed write still leaves the
    // open project as it was. Past this write, nothing in the function returns false.
    if (read.optionsText) {
        try {
            writeOptionsText(study.OptionsFile, *read.optionsText);
        } catch (const std::exception& e) {
            dialogs.Message(
                QCoreApplication::translate(
                    "ProjectFile", "Impossible d'écrire le fichier d'options «\u00a0%1\u00a0»\u00a0: %2")
                    .arg(QDir::toNativeSeparators(study.OptionsFile), QString::fromStdString(e.what())));
            return false;
        }
    }

    // The whole file has been read: it becomes the open project.
    study = std::move(read.study);
    study.Loading = true;
    LoadingFlag loading{study};
    study.Modified = false;
    study.ProjectFileName = QFileInfo(path).absoluteFilePath();
    // The similarity matrices and the adjusted scores are recomputed only for tables the file
    // actually held.
    hooks.GetUserList(study);
    hooks.FitTables(study);
    if (study.ClusterTablePresent)
        hooks.ComputeSimilarityMatrices(study);
    if (study.AdjustedTablePresent)
        hooks.AdjustScores(study);

    // Messages come only after the new study is in place: the reader's notices first, then the
    // joined participant lines, then the missing end.
    for (const QString& notice : std::as_const(read.notices))
        dialogs.Message(notice);
    if (!read.joinedParticipantLines.empty()) {
        QStringList lines;
        // At most ten line numbers are listed. With 12 joined lines, the message counts 12, lists
        // the first ten and ends with "…".
        for (std::size_t k = 0; k < read.joinedParticipantLines.size() && k < 10; ++k)
            lines << QString::number(read.joinedParticipantLines[k]);
        if (read.joinedParticipantLines.size() > 10)
            lines << QStringLiteral("…");
        dialogs.Message(
            QCoreApplication::translate(
                "ProjectFile",
                "Le fichier «\u00a0%1\u00a0»\u00a0: %2 ligne(s) de la section [PARTICIPANTS] (ligne %3) "
                "comptaient plus de colonnes que l'en-tête. Les colonnes en trop ont été "
                "jointes à la dernière, séparées par une espace ; vérifiez ces participants.")
                .arg(shown)
                .arg(read.joinedParticipantLines.size())
                .arg(lines.join(QStringLiteral(", "))));
    }
    if (read.endMissing)
        dialogs.Message(
            QCoreApplication::translate(
                "ProjectFile",
                "Le fichier «\u00a0%1\u00a0» semble tronqué\u00a0: la fin du projet ([END]) manque. "
                "Ce qui a pu être lu a été ouvert ; vérifiez le projet avant de "
                "l'enregistrer.")
                .arg(shown));
    return true;
}

#pragma once

#include "ProjectLoadHooks.h"
#include "Study.h"
#include "StudyLimits.h"
#include "UserDialogs.h"

#include <QString>

#include <optional>

// Saving and opening ".tsp" project files: a ZIP archive with one Deflate entry "TS.Data" holding the
// sectioned text. A plain text file with the same sections opens too.

// The study and this program's options file as the bytes of a project file, without touching the study.
// Throws std::runtime_error when the options file cannot be read, or when the text would be larger than
// the reader accepts (nothing is written then).
QByteArray ProjectArchive(const Study& study);

// Writes ProjectArchive to `path` through a temporary file and a rename, so a failed save leaves the file
// that was there whole. Clears `Modified` on success; on failure tells the user why and keeps it set.
// The ratings table must already be written back into `RatingList`.
bool SaveProject(Study& study, const QString& path, UserDialogs& dialogs);

// The project text of the file at `path`: the archive's entry unpacked, or the file itself when it is no
// archive, decoded. A file that cannot be read, is too large or is damaged is reported through `dialogs`;
// nullopt then.
std::optional<QString> ReadProjectText(const QString& path, UserDialogs& dialogs);

// Reads the project at `path` into a fresh study and, only when the whole file has been read, makes it the
// open project: `study` takes it, `ProjectFileName` becomes `path`, the options file takes the file's
// [OPTIONS] text. A file that cannot be read, is no project or is damaged is reported through `dialogs`
// and leaves `study` and the options file exactly as they were; the function then returns false. The reading
// shows its progress and the user may stop it: the function then returns false without a word, `study` and
// the options file as they were.
bool OpenProject(Study& study, const QString& path, UserDialogs& dialogs, ProjectLoadHooks& hooks);

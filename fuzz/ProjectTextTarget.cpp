#include "FuzzTargets.h"
#include "YesDialogs.h"

#include "ProjectReader.h"
#include "ProjectWriter.h"
#include "Ratings.h"
#include "StudyDifferences.h"

#include <QByteArray>

namespace {

void check(bool ok, const char* what) {
    if (!ok)
        throw FuzzFailure(what);
}

bool accepted(const ProjectReader::Result& read) {
    return read.recognised && !read.fatal && !read.tooLarge;
}

} // namespace

// The project text alone, in memory: no archive, no file, no analysis, so that many inputs a second reach the
// reader's every section. What is read and written again reads back the same.
void FuzzProjectText(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QString> text = ProjectReader::DecodeText(bytes);
    if (!text)
        return;
    ProjectReader::Result read = ProjectReader::Read(*text, Study());
    if (!accepted(read))
        return;
    Study& study = read.study;
    // What the pages do with an opened project: the ratings table is built and written back.
    YesDialogs dialogs;
    if (BuildRatingTable(study, dialogs))
        RebuildRatingList(study);

    const bool unicode = ProjectWriter::NeedsUnicode(study, read.optionsText);
    const QByteArray written =
        ProjectWriter::EncodeText(ProjectWriter::ProjectText(study, read.optionsText, unicode), unicode);
    const std::optional<QString> again = ProjectReader::DecodeText(written);
    check(again.has_value(), "the written text does not decode");
    const ProjectReader::Result reread = ProjectReader::Read(*again, Study());
    check(accepted(reread), "the written text is refused");
    check(reread.recomputable.empty(), "the written text is damaged");
    if (const std::string parts = StudyDifferences(study, reread.study); !parts.empty())
        throw FuzzFailure("the written text reads differently:" + parts);
}

/*
 * Reads a PDF back through the pdfinfo, pdftotext, pdftocairo and pdftoppm command-line tools,
 * each started through run. It reads the page count, every page's words with their boxes, the
 * dashed straight segments of one page (taken from an SVG rendering) and a grayscale image of one
 * page. PdfWordsIn and PdfLines then work on the words already read: the first keeps those inside
 * an area, the second groups them into lines of text. A failing tool or unreadable output throws
 * std::runtime_error.
 */
#include "PdfReadBack.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The tool gets unlimited time (-1). A crash, a timeout or a non-zero exit code throws, with
    // the command line and the tool's standard error in the message; on success only standard
    // output is returned.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw std::runtime_error((program + u' ' + arguments.join(u' ') + QStringLiteral(" failed: ") +
                                  QString::fromLocal8Bit(process.readAllStandardError()))
                                     .toStdString());
    return process.readAllStandardOutput();
}

double attribute(const QXmlStreamReader& xml, const char* name) {
    // A missing or non-numeric attribute gives 0.
    return xml.attributes().value(QLatin1String(name)).toDouble();
}

// "matrix(a,b,c,d,e,f)" as written by cairo's SVG surface.
QTransform parseTransform(QStringView text) {
    static const QRegularExpression matrix(QStringLiteral("matrix\\(([^)]*)\\)"));
    const QRegularExpressionMatch match = matrix.match(text);
    // A transform with no matrix(...) in it, or none at all, gives the identity.
    if (!match.hasMatch())
        return {};
    const QStringList v = match.captured(1).split(u',');
    if (v.size() != 6)
        throw std::runtime_error("unexpected SVG transform");
    return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                      v[5].toDouble());
}

} // namespace

int PdfPageCount(const QString& pdf) {
    // MultilineOption lets ^ match at the start of pdfinfo's "Pages:" line, wherever that line
    // falls in the output.
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match =
        pages.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {pdf})));
    if (!match.hasMatch())
        throw std::runtime_error("pdfinfo gave no page count");
    return match.captured(1).toInt();
}

std::vector<PdfPage> PdfWords(const QString& pdf) {
    // With -bbox, pdftotext writes XHTML to standard output ("-"), with one page element per page,
    // carrying width and height, and word elements carrying xMin, yMin, xMax and yMax.
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    std::vector<PdfPage> pages;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"page") {
            pages.push_back({QSizeF(attribute(xml, "width"), attribute(xml, "height")), {}});
        } else if (xml.name() == u"word" && !pages.empty()) {
            const QRectF box(QPointF(attribute(xml, "xMin"), attribute(xml, "yMin")),
                             QPointF(attribute(xml, "xMax"), attribute(xml, "yMax")));
            // Compatibility form: the ligatures the text was shaped with ("ﬁ") read as their letters.
            pages.back().words.push_back(
                {xml.readElementText().normalized(QString::NormalizationForm_KC), box});
        }
    }
    if (xml.hasError())
        throw std::runtime_error("pdftotext output: " + xml.errorString().toStdString());
    return pages;
}

std::vector<QLineF> PdfDottedLines(const QString& pdf, int page) {
    // The SVG is written into a temporary directory that is removed when the function returns.
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("page.svg"));
    run(QStringLiteral("pdftocairo"), {QStringLiteral("-svg"), QStringLiteral("-f"), QString::number(page),
                                       QStringLiteral("-l"), QString::number(page), pdf, svg});
    QFile file(svg);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no SVG from pdftocairo");
    // Only paths made of a single move and a single line, "M x1 y1 L x2 y2", are taken as
    // segments.
    static const QRegularExpression segment(
        QStringLiteral("^M\\s*(\\S+)\\s+(\\S+)\\s+L\\s*(\\S+)\\s+(\\S+)\\s*$"));
    std::vector<QLineF> lines;
    // A stack of accumulated transforms, one per open group, starting with the identity for the
    // page.
    std::vector<QTransform> groups{QTransform()};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"g") {
            groups.pop_back();
        } else if (xml.isStartElement() && xml.name() == u"g") {
            // In QTransform, a * b applies a first and then b, so a group's own matrix is applied
            // before those of its enclosing groups, which maps its content to page coordinates.
            groups.push_back(parseTransform(xml.attributes().value(QLatin1String("transform"))) *
                             groups.back());
        } else if (xml.isStartElement() && xml.name() == u"path" &&
                   xml.attributes().value(QLatin1String("style")).contains(u"stroke-dasharray")) {
            const QRegularExpressionMatch m =
                segment.match(xml.attributes().value(QLatin1String("d")).toString().trimmed());
            // Curves and paths of several segments do not match and are skipped.
            if (!m.hasMatch())
                continue;
            // The path's own transform comes before the transforms of the groups it sits in.
            const QTransform t =
                parseTransform(xml.attributes().value(QLatin1String("transform"))) * groups.back();
            lines.push_back(t.map(QLineF(m.captured(1).toDouble(), m.captured(2).toDouble(),
                                         m.captured(3).toDouble(), m.captured(4).toDouble())));
        }
    }
    return lines;
}

QImage PdfPageImage(const QString& pdf, int page, int dpi) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm writes prefix.png without a page-number suffix, which is the name
    // loaded below.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"),
         QString::number(dpi), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
         QString::number(page), pdf, prefix});
    QImage image(prefix + QStringLiteral(".png"));
    if (image.isNull())
        throw std::runtime_error("no image from pdftoppm");
    // The conversion makes the result 8-bit grayscale, whatever format the PNG was read in.
    return image.convertToFormat(QImage::Format_Grayscale8);
}

std::vector<PdfWord> PdfWordsIn(const PdfPage& page, const QRectF& area) {
    std::vector<PdfWord> inside;
    for (const PdfWord& word : page.words)
        if (area.contains(word.box.center()))
            inside.push_back(word);
    return inside;
}

std::vector<PdfTextLine> PdfLines(std::vector<PdfWord> words) {
    // Tops less than 0.5 apart count as the same row and are then ordered by left edge; other
    // words go in order of their tops.
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        if (std::abs(a.box.top() - b.box.top()) > 0.5)
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    std::vector<PdfTextLine> lines;
    for (const PdfWord& word : words) {
        // A word starts a new line when its top differs by more than 0.5 from the current line's
        // top: words with tops 100.2 and 100.6 share a line, while 100.2 and 100.8 do not.
        if (lines.empty() || std::abs(lines.back().box.top() - word.box.top()) > 0.5) {
            lines.push_back({word.text, word.box});
        } else {
            PdfTextLine& line = lines.back();
            line.text += u' ' + word.text;
            // The line's box grows to the union of its words' boxes, so its top is the smallest
            // top among them.
            line.box |= word.box;
        }
    }
    return lines;
}

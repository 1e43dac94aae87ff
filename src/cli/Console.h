#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

// Where a command prints: its results on `out`, warnings and errors on `err`, both UTF-8. The program uses
// its standard streams; tests pass buffers.
struct Console {
    QIODevice& out;
    QIODevice& err;

    void Print(const QString& text) { out.write(text.toUtf8()); }
    void PrintLine(const QString& text) { Print(text + u'\n'); }
    void Warn(const QString& text) { err.write((QStringLiteral("warning: ") + text + u'\n').toUtf8()); }
};

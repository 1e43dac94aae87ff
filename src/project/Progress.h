#pragma once

#include <QString>
#include <QtGlobal>

#include <exception>

// What a long piece of work tells the user while it runs: the stage it is in and how far along it is. The
// window shows it in a progress dialog and keeps painting; the command-line tool and the tests stay silent.
//
// Work reports per row, per participant or per merge, never per cell: an implementation that draws decides
// itself how often it is worth drawing, and a report it lets pass costs a clock reading.
class Progress {
  public:
    virtual ~Progress() = default;

    // A new stage: its text as the user reads it, and its size in units (0 when it is not known in advance).
    // Its units start again from 0.
    virtual void Stage(const QString& text, qint64 size) = 0;
    // `done` units of the stage are done. False once the user asked to stop: the work then stops and leaves
    // everything as it was before it started. Work started as not cancellable is never asked to stop.
    virtual bool Advance(qint64 done) = 0;
};

// Reports nothing and never stops.
class SilentProgress final : public Progress {
  public:
    void Stage(const QString&, qint64) override {}
    bool Advance(qint64) override { return true; }

    // One for every caller that has no progress to show: it keeps no state.
    static Progress& Instance() {
        static SilentProgress silent;
        return silent;
    }
};

// Whether the user may stop a piece of work: only where stopping leaves everything as it was.
enum class CanCancel : bool { No = false, Yes = true };

// Thrown by work that stops at the user's request, where the layers between the report and the caller that
// started the work can only return by an exception. Whoever starts cancellable work of that kind catches it
// before any other exception and says nothing: the user asked for it.
class WorkCancelled : public std::exception {
  public:
    const char* what() const noexcept override { return "cancelled"; }
};

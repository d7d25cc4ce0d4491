#pragma once
// What the dialogs need of the main window: its graph list, its redraw and
// its playback commands. The main window implements it and installs itself;
// dialog tests install a double.
#include <cstdint>
#include <memory>
#include <string>

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;

    // The graph list's current row (0-based; -1 when no row is current). Row r
    // shows graph r + 1 of DocumentScene.
    virtual std::int32_t CurrentRow() const = 0;
    virtual std::int32_t RowCount() const = 0;
    // A row's label, and rewriting it (a label change is not a tick change).
    virtual std::string RowText(std::int32_t row) const = 0;
    virtual void SetRowText(std::int32_t row, const std::string& text) = 0;
    // A row as it was, kept aside by KeepRow: PutBack puts its label and
    // tick back in the row without asking for memory (a way back of a
    // change, dialogs/SceneChange.h); the list shows it after ShowRowsPutBack.
    class KeptRow {
    public:
        virtual ~KeptRow() = default;
        virtual void PutBack() noexcept = 0;
    };
    // Row `row` as it is now, kept aside (this asks for memory).
    virtual std::shared_ptr<KeptRow> KeepRow(std::int32_t row) = 0;
    // Shows the rows put back since the last call (after a change was taken back).
    virtual void ShowRowsPutBack() = 0;
    // Appends a row for the graph last added to DocumentScene and ticks it,
    // which shows the graph: as a step of the caller's change
    // (dialogs/SceneChange.h), which builds the view; alone it builds it
    // itself. Memory that runs out on the way takes the row and the graph out
    // again.
    virtual void AddTickedRow(const std::string& text) = 0;

    // Compiles the visible scene into the display lists again and redraws;
    // raises what the compiling raises (std::bad_alloc when memory runs out).
    virtual void Rebuild() = 0;
    // After memory ran out and a change was taken back (dialogs/SceneChange.h):
    // the lists compiled again for the scene as it is now and the frame
    // shown, without a message and whatever fails (the change says that
    // memory ran out).
    virtual void RebuildAfterUndo() = 0;
    // Redraws the current frame.
    virtual void Redraw() = 0;
    // Turns on the eleven playback menu items and their toolbar buttons (an
    // animated graph now exists).
    virtual void EnablePlayback() = 0;
    // The interval of the animation timer in milliseconds; whether it runs
    // is kept.
    virtual void SetPlayInterval(std::int32_t milliseconds) = 0;
};

// The installed main window (one without rows that does nothing until one is
// installed).
MainWindowLink& MainWindow();
// Installs `window` (not owned); nullptr restores the default.
void SetMainWindowLink(MainWindowLink* window);

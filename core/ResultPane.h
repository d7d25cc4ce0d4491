#pragma once
// The main window's result pane as a service: the graph drawing empties it at
// the start of every graph and appends one line per analysis result. The
// application installs its text box; until then (and in tests) the text is
// kept in memory.
#include <cstddef>
#include <cstdint>
#include <string>

class ResultPane {
public:
    virtual ~ResultPane() = default;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    // Adds `text` at the end. A pane that can add without rewriting what it
    // holds does so: a drawing may write thousands of lines, one at a time.
    virtual void AppendText(const std::string& text) { SetText(Text() + text); }
};

// A pane that keeps its text to itself: the service's own until a pane is
// installed, and a scratch pane for work whose lines nobody should see.
class MemoryPane : public ResultPane {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    void AppendText(const std::string& text) override { text_ += text; }

private:
    std::string text_;
};

// The installed pane (one that keeps its text in memory until one is installed).
ResultPane& Result();
// Installs `pane` (not owned); nullptr restores the in-memory pane.
void SetResultPane(ResultPane* pane);

// What a line of `bytes` takes in the window's pane, at or above what
// bench/drawing_memory measures: the text box's block and layout (some 700
// bytes), its copy of the text in UTF-16 and the pane's own.
constexpr std::int64_t ResultLineBytes(std::size_t bytes) { return 720 + 6 * std::int64_t(bytes); }
// Sets the pane's text to its old text followed by the line and CrLf, charged
// to the drawing budget (core/MemoryJudge.h): the pane is emptied at the
// start of every graph (EmptyResult), so that its text takes again the
// memory an earlier graph's lines of the same work took, and only the lines
// beyond the most it has held in the work are charged.
void AppendResultLine(const std::string& line);
// Empties the pane's text (every graph's drawing starts so).
void EmptyResult();

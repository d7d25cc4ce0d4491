/*
 * Keeps the installed main window link, falling back on a window without rows where every call
 * does nothing.
 */
#include "dialogs/MainWindowLink.h"

namespace {

class NoWindow : public MainWindowLink {
public:
    // Returns -1 because no row is current, matching RowCount's 0.
    std::int32_t CurrentRow() const override { return -1; }
    std::int32_t RowCount() const override { return 0; }
    std::string RowText(std::int32_t) const override { return std::string(); }
    void SetRowText(std::int32_t, const std::string&) override {}
    // Returns a real object rather than null, so a caller keeping rows still gets one to put back;
    // its PutBack does nothing.
    std::shared_ptr<KeptRow> KeepRow(std::int32_t) override {
        struct Nothing : KeptRow {
            void PutBack() noexcept override {}
        };
        return std::make_shared<Nothing>();
    }
    void ShowRowsPutBack() override {}
    void AddTickedRow(const std::string&) override {}
    void Rebuild() override {}
    void RebuildAfterUndo() override {}
    void Redraw() override {}
    void EnablePlayback() override {}
    void SetPlayInterval(std::int32_t) override {}
};

NoWindow none;
MainWindowLink* current = &none;

} // namespace

MainWindowLink& MainWindow() { return *current; }
void SetMainWindowLink(MainWindowLink* window) { current = window ? window : &none; }

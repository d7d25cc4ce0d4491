// The graph list: ticking, the popup, deleting, and what the dialogs use of
// the list.
#include "app/frmF1.h"
#include "app/HeldGraphs.h"
#include "core/AvailableMemory.h"
#include "core/BusyWork.h"
#include "core/FreedMemory.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "core/MessageService.h"
#include "dialogs/DialogForm.h"
#include "dialogs/FormControls.h"
#include "dialogs/SceneChange.h"
#include "graph/Cls9.h"
#include "platform/CheckListBox.h"
#include "render/GraphMemory.h"
#include "scene/Cls8.h"

#include <QMenu>
#include <QPoint>

#include <cmath>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

// Every row is compared with the visible scene (the row itself is not used).
// The graphs of rows ticked since are judged first against the memory the
// computer has left, sampled and drawn with the rest of the view: refused,
// their rows are unticked again. Memory that still runs out while they are
// sampled or drawn takes the whole change back: the graphs in view, the rows'
// ticks and the samples of the graphs ticked as they were, put back by
// swapping what was kept aside, nothing copied.
void frmF1::List1_ItemCheck(int) {
    // Ticked graphs are sampled and the view compiled: one stretch of work.
    BusyWork busy(BusyWorkKind::Drawing);
    SceneChange change;
    const std::int64_t count = DocumentScene.FunSurfs.Count();
    // The shown graphs are gathered once rather than searched for at each row.
    std::unordered_set<std::int32_t> shownIds;
    for (const auto& e : VisibleScene.FunSurfs) shownIds.insert(e.graph->ID);
    std::vector<int> ticking;
    std::vector<int> unticking;
    for (std::int64_t i = 1; i <= count; ++i) {
        const bool ticked = List1->Ticked(int(i - 1));
        const bool shown = shownIds.count(DocumentScene.FunSurfs.Item(i)->ID) != 0;
        if (ticked && !shown) ticking.push_back(int(i - 1));
        if (!ticked && shown) unticking.push_back(int(i - 1));
    }
    if (!ticking.empty() && !change.Judge(TickedGraphsMemory())) {
        UntickRows(ticking);
        ticking.clear();
        if (unticking.empty()) return;
    }
    change.Make([&] {
        // What the change replaces, kept aside for its way back, which swaps
        // it back in: the graphs in view, the rows as they were before their
        // ticks changed, and the samples of the graphs ticked.
        struct Aside {
            GraphCollection shown;
            std::vector<std::pair<int, std::unique_ptr<QListWidgetItem>>> rows;
            std::vector<std::pair<std::shared_ptr<Cls9>, std::shared_ptr<Cls9>>> samples;
        };
        const auto aside = std::make_shared<Aside>();
        aside->shown = VisibleScene.FunSurfs;
        aside->rows.reserve(ticking.size() + unticking.size());
        for (int row : ticking) aside->rows.emplace_back(row, List1->RowCopy(row, false));
        for (int row : unticking) aside->rows.emplace_back(row, List1->RowCopy(row, true));
        aside->samples.reserve(ticking.size());
        // Registered first: until the scene changes it swaps in a copy of
        // the same graphs, and the rows go back as they were before the tick.
        change.OnUndo([this, aside] {
            VisibleScene.FunSurfs.Swap(aside->shown);
            for (auto& [graph, held] : aside->samples) graph->SwapSamples(*held);
            for (auto& [row, copy] : aside->rows) List1->PutBackRow(row, *copy);
        });
        for (std::int64_t i = 1; i <= count; ++i) {
            const std::shared_ptr<Cls9> g = DocumentScene.FunSurfs.Item(i);
            const bool ticked = List1->Ticked(int(i - 1));
            const bool shown = shownIds.count(g->ID) != 0;
            if (!ticked && shown) {
                VisibleScene.FunSurfs.Remove(GraphKey(g->ID));
                shownIds.erase(g->ID);
            } else if (ticked && !shown) {
                VisibleScene.FunSurfs.Add(g, GraphKey(g->ID));
                shownIds.insert(g->ID);
                if (SampledKind(g->GraphType)) {
                    // The samples it held go aside (the holder made first,
                    // the place for it reserved); a failed sampling shows
                    // what the sampling made.
                    auto held = std::make_shared<Cls9>();
                    aside->samples.emplace_back(g, held);
                    g->SwapSamples(*held);
                    g->GetPoints();
                }
            }
        }
        return true;
    });
}

// What the graphs of the ticked rows take: those not in view yet sampled, all
// drawn into the view's lists.
GraphMemory frmF1::TickedGraphsMemory() const {
    GraphMemory next(FrameCount);
    const std::int64_t count = DocumentScene.FunSurfs.Count();
    for (std::int64_t i = 1; i <= count; ++i) {
        if (!List1->Ticked(int(i - 1))) continue;
        Cls9& g = *DocumentScene.FunSurfs.Item(i);
        next.AddShown(g);
        if (!IsGraphShown(g.ID) && SampledKind(g.GraphType)) next.AddSampled(g);
    }
    return next;
}

// Unticks the rows without the tick handling.
void frmF1::UntickRows(const std::vector<int>& rows) {
    const TickHandlingOff off(*List1);
    for (int row : rows) List1->SetTicked(row, false);
}

void frmF1::List1_MouseDown(int Button, float X, float Y) {
    if (Button != 2) return;
    const QPoint at(int(std::lround(X / TwipsPerPixel)), int(std::lround(Y / TwipsPerPixel)));
    FunEdit->popup(List1->viewport()->mapToGlobal(at));
}

bool frmF1::IsGraphShown(std::int32_t ID) const {
    // Every graph is held under the key of its ID.
    return VisibleScene.FunSurfs.Contains(GraphKey(ID));
}

void frmF1::DeleteGraph(std::int64_t Position) {
    if (DocumentScene.FunSurfs.Count() == 0) return;
    // No current row (position 0) or no such row: nothing to delete.
    if (Position < 1 || Position > DocumentScene.FunSurfs.Count()) return;
    // The deletion and the build are one work: what they free goes back.
    const MemoryJudge work;
    const std::int32_t id = DocumentScene.FunSurfs.Item(Position)->ID;
    const std::int64_t released = HeldGraphBytes(id);
    // An unticked graph is not in view: nothing to take out there.
    if (IsGraphShown(id)) {
        for (const auto& e : VisibleScene.FunSurfs)
            if (e.graph->ID == id) {
                const std::string key = e.key;
                VisibleScene.FunSurfs.Remove(key);
                break;
            }
    }
    DocumentScene.FunSurfs.Remove(GraphKey(id));
    List1->RemoveItem(int(Position - 1));
    BuildDisplayLists();
    Display(CurrentFrame);
    NoteMemoryReleased(released);
}

void frmF1::DeleteAllGraphs() {
    // The deletion and the build are one work: what they free goes back.
    const MemoryJudge work;
    const std::int64_t released = HeldGraphBytes();
    for (std::int64_t i = VisibleScene.FunSurfs.Count(); i >= 1; --i) VisibleScene.FunSurfs.Remove(i);
    for (std::int64_t i = DocumentScene.FunSurfs.Count(); i >= 1; --i) DocumentScene.FunSurfs.Remove(i);
    List1->ClearItems();
    GraphIDCounter = 0;
    BuildDisplayLists();
    Display(CurrentFrame);
    NoteMemoryReleased(released);
}

std::int32_t frmF1::CurrentRow() const { return List1->ListIndex(); }
std::int32_t frmF1::RowCount() const { return List1->ListCount(); }
std::string frmF1::RowText(std::int32_t row) const { return List1->ItemText(row); }
void frmF1::SetRowText(std::int32_t row, const std::string& text) { List1->SetItemText(row, text); }

namespace {

// A row of the graph list kept aside as a copy of its item.
class KeptListRow : public MainWindowLink::KeptRow {
public:
    KeptListRow(CheckListBox& list, int row) : list_(list), row_(row), copy_(list.RowCopy(row, list.Ticked(row))) {}
    void PutBack() noexcept override { list_.PutBackRow(row_, *copy_); }

private:
    CheckListBox& list_;
    int row_;
    std::unique_ptr<QListWidgetItem> copy_;
};

} // namespace

std::shared_ptr<MainWindowLink::KeptRow> frmF1::KeepRow(std::int32_t row) {
    return std::make_shared<KeptListRow>(*List1, row);
}

void frmF1::ShowRowsPutBack() { List1->ShowRowsPutBack(); }

// The row is added ticked and its graph shown through the tick handling, as
// one change: memory that runs out on the way takes the row and its graph
// out again. Inside a command's change (a creation
// command) it is part of that change, which builds the view.
void frmF1::AddTickedRow(const std::string& text) {
    SceneChange change;
    change.Make([&] {
        List1->AddItem(text);
        const int added = List1->ListCount() - 1;
        change.OnUndo([this, added] {
            {
                const TickHandlingOff off(*List1);
                if (added < List1->ListCount()) List1->RemoveItem(added);
            }
            if (added + 1 > DocumentScene.FunSurfs.Count()) return;
            const std::string key = GraphKey(DocumentScene.FunSurfs.Item(std::int64_t(added) + 1)->ID);
            if (VisibleScene.FunSurfs.Contains(key)) VisibleScene.FunSurfs.Remove(key);
            DocumentScene.FunSurfs.Remove(key);
        });
        {
            const TickHandlingOff off(*List1);
            List1->SetTicked(added, true);
        }
        List1_ItemCheck(added);
        return true;
    });
}

void frmF1::Rebuild() {
    BuildDisplayLists();
    Display(CurrentFrame);
}

void frmF1::Redraw() { Display(CurrentFrame); }

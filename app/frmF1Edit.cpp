// The Edit menu and the two popup menus over the graph list and the drawing area.
#include "app/frmF1.h"
#include "core/AvailableMemory.h"
#include "core/BusyWork.h"
#include "core/ClipboardService.h"
#include "core/Globals.h"
#include "core/ViewCapture.h"
#include "dialogs/DialogForm.h"
#include "dialogs/SceneChange.h"
#include "document/ClipboardExchange.h"
#include "document/RecordFormat.h"
#include "graph/Cls9.h"
#include "platform/CheckListBox.h"
#include "platform/GlDrawingArea.h"
#include "render/GraphMemory.h"
#include "scene/Cls8.h"

#include <vector>

namespace {

// Copy: puts the current row's graph on the clipboard as the clipboard's
// graph text; true when that text holds the graph's record. Nothing without a
// visible graph or without a current row.
bool CopyCurrentGraph(frmF1& w) {
    if (VisibleScene.FunSurfs.Count() == 0) return false;
    const int row = w.List1->ListIndex();
    if (row < 0 || row >= DocumentScene.FunSurfs.Count()) return false;
    Cls9& graph = *DocumentScene.FunSurfs.Item(row + 1);
    Clipboard().SetText(ClipboardGraphText(DocumentKind, graph));
    w.ClipboardGraphCount = 1;
    return RecordKindOf(graph.GraphType) != RecordKind::None;
}

} // namespace

// Cut: copy the current row's graph, then delete it; a graph whose record
// did not reach the clipboard stays.
void frmF1::mnuEditCut_Click() {
    if (CopyCurrentGraph(*this)) mnuEditDelete_Click();
}

// Copy: the current row's graph onto the clipboard as a record.
void frmF1::mnuEditCopy_Click() { CopyCurrentGraph(*this); }

// Copy as bitmap: the drawing area's picture onto the clipboard, in place of
// what it held (no text, so a later Paste adds nothing). Nothing without a
// graph in view; once the frame is shown again, any failure (no picture to
// take, an error) ends it silently. Pending events do not run: the capture
// draws the frame into its own framebuffer, whatever covers the area.
void frmF1::mnuEditCopyAs_Click() {
    if (VisibleScene.FunSurfs.Count() == 0) return;
    Display(CurrentFrame);
    try {
        picDraw_->setFocus();
        const std::optional<PictureRows> view = ViewCapture().CaptureView();
        if (view) Clipboard().SetPicture(*view);
    } catch (...) {
    }
}

// Paste: the graph records of the clipboard's text, when the document's kind
// takes them, become new graphs with new IDs at the end of both scenes, each
// with its row. The new row is ticked when the current row is (or when there
// is none), and its graph shown; else the row stays unticked and the graph out
// of view. The view is built once, after the last; the animation commands
// then follow what the document holds. Graphs that would need more memory
// than the computer has left are not pasted; memory that still runs out takes
// out every graph of the paste again.
void frmF1::mnuEditPaste_Click() {
    if (ClipboardGraphCount < 1) return;
    // Sampling each graph and the drawing: one stretch of work.
    BusyWork busy(BusyWorkKind::Pasting);
    std::vector<DocumentRow> rows = ReadClipboardGraphText(Clipboard().GetText(), DocumentKind, ClipboardGraphCount);
    if (rows.empty()) return;
    const int current = List1->ListIndex();
    const bool ticked = current < 0 || List1->Ticked(current);
    SceneChange change;
    GraphMemory next(VisibleScene, FrameCount);
    for (DocumentRow& row : rows) {
        next.AddSampled(*row.Graph);
        if (ticked) next.AddShown(*row.Graph);
    }
    if (!change.Judge(next)) return;

    const std::int64_t graphsBefore = DocumentScene.FunSurfs.Count();
    const int rowsBefore = List1->ListCount();
    const std::int32_t idsBefore = GraphIDCounter;
    const bool made = change.Make([&] {
        // The pasted graphs and their rows go; the view shows the document as it was.
        change.OnUndo([&] {
            {
                const TickHandlingOff off(*List1);
                while (List1->ListCount() > rowsBefore) List1->RemoveItem(List1->ListCount() - 1);
            }
            while (DocumentScene.FunSurfs.Count() > graphsBefore) {
                const std::string key = GraphKey(DocumentScene.FunSurfs.Item(DocumentScene.FunSurfs.Count())->ID);
                if (VisibleScene.FunSurfs.Contains(key)) VisibleScene.FunSurfs.Remove(key);
                DocumentScene.FunSurfs.Remove(key);
            }
            GraphIDCounter = idsBefore;
        });
        for (DocumentRow& row : rows) {
            Cls9& graph = *row.Graph;
            graph.ID = ++GraphIDCounter;
            DocumentScene.FunSurfs.Add(row.Graph, GraphKey(graph.ID));
            if (ticked) VisibleScene.FunSurfs.Add(row.Graph, GraphKey(graph.ID));
            // A failed sampling keeps the graph, with its row.
            if (SampledKind(graph.GraphType)) graph.GetPoints();
            List1->AddItem(row.Label);
            if (ticked) {
                const TickHandlingOff off(*List1);
                List1->SetTicked(List1->ListCount() - 1, true);
            }
        }
        return true;
    });
    if (made && VisibleScene.Animation()) EnablePlayback();
}

// Delete: the graph of the current row (none: nothing).
void frmF1::mnuEditDelete_Click() { DeleteGraph(List1->ListIndex() + 1); }

// Delete all: every graph of the document.
void frmF1::mnuEditDelAll_Click() { DeleteAllGraphs(); }

// Graph list popup, Edit: the current row's graph in its dialog (app/EditDispatch.cpp).

// Graph list popup, Cut.
void frmF1::mnuFunCut_Click() { mnuEditCut_Click(); }

// Graph list popup, Copy.
void frmF1::mnuFunCopy_Click() { mnuEditCopy_Click(); }

// Graph list popup, Delete.
void frmF1::mnuFunDelete_Click() { mnuEditDelete_Click(); }

// Drawing area popup, Paste.
void frmF1::mnuGraphPaste_Click() { mnuEditPaste_Click(); }

// Drawing area popup, Copy as bitmap.
void frmF1::mnuGraphCopyAs_Click() { mnuEditCopyAs_Click(); }

// Drawing area popup, Delete all.
void frmF1::mnuGraphDelAll_Click() { DeleteAllGraphs(); }

// Drawing area popup, the coordinate-system dialog.
void frmF1::mnuGraphAxis_Click() { mnuDrawAxis_Click(); }

// Drawing area popup, the light dialog.
void frmF1::mnuGraphLight_Click() { mnuDrawLight_Click(); }

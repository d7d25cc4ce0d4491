// A document read and checked by the document library becomes the current
// one: applied in the order LoadedDocument.h gives, after which row k-1 of
// the list, graph k of DocumentScene and graph k of VisibleScene are the same
// graph, every row ticked. What it will take in memory is judged first; the
// document held stays aside, untouched, until the new one is fully in, and
// comes back when memory runs out on the way.
#include "app/frmF1.h"
#include "app/HeldGraphs.h"
#include "core/AvailableMemory.h"
#include "core/FreedMemory.h"
#include "core/Globals.h"
#include "dialogs/DialogForm.h"
#include "dialogs/SceneChange.h"
#include "dialogs/frmF19.h"
#include "document/LoadedDocument.h"
#include "graph/Cls9.h"
#include "platform/CheckListBox.h"
#include "render/GraphMemory.h"
#include "scene/Cls3.h"
#include "scene/Cls8.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// What making a document current changes before its graphs are sampled and
// drawn: the scenes' graphs and rotation, the kind, the axes, the animation
// values, the ID counter and the view's rotation. Taken aside whole, put back
// whole. The list, the command set and the animation options' boxes change
// only once the document is in.
class HeldDocument {
public:
    explicit HeldDocument(frmF1& window)
        : window_(window), kind_(DocumentKind), roll_(VisibleScene.RotRoll), pitch_(VisibleScene.RotPitch),
          yaw_(VisibleScene.RotYaw), trackball_(window.TrackballActive), viewQuat_(window.ViewQuat), axes_(Axes),
          frameCount_(FrameCount), framesPerSecond_(FramesPerSecond), currentFrame_(CurrentFrame),
          idCounter_(GraphIDCounter) {
        std::swap(document_, DocumentScene.FunSurfs);
        std::swap(visible_, VisibleScene.FunSurfs);
    }

    // The held document in place of what was begun (whose graphs go); moved
    // and swapped back, nothing copied.
    void PutBack() {
        DocumentScene.FunSurfs = std::move(document_);
        VisibleScene.FunSurfs = std::move(visible_);
        DocumentKind = kind_;
        VisibleScene.RotRoll = roll_;
        VisibleScene.RotPitch = pitch_;
        VisibleScene.RotYaw = yaw_;
        window_.TrackballActive = trackball_;
        window_.ViewQuat = viewQuat_;
        std::swap(Axes, axes_);
        FrameCount = frameCount_;
        FramesPerSecond = framesPerSecond_;
        CurrentFrame = currentFrame_;
        GraphIDCounter = idCounter_;
    }

private:
    frmF1& window_;
    GraphCollection document_;
    GraphCollection visible_;
    std::int32_t kind_;
    float roll_, pitch_, yaw_;
    bool trackball_;
    Vec4 viewQuat_;
    Cls3 axes_;
    std::int32_t frameCount_, framesPerSecond_, currentFrame_, idCounter_;
};

} // namespace

bool frmF1::ApplyDocument(LoadedDocument document) {
    // Every graph is sampled and drawn into lists of the document's frames,
    // while the document held keeps what it has until the new one is in.
    SceneChange change;
    GraphMemory next(document.Animation ? document.Animation->FrameCount : FrameCount);
    next.TakeDocument(document.DocumentKind, document.Axes);
    for (DocumentRow& row : document.Rows) {
        next.AddShown(*row.Graph);
        next.AddSampled(*row.Graph);
    }
    if (!change.Judge(next)) return false;

    std::optional<HeldDocument> held;
    // What the held document's graphs hold, released once the new one is in.
    const std::int64_t heldBytes = HeldGraphBytes();
    // The rows of graphs that the sampling's caps refuse (the sample points'
    // cap, a series' evaluations: a frame count too large for them): they
    // draw nothing, and their rows are left unticked, after the sampling's
    // message. Any other graph is in view, as its row is ticked.
    std::vector<int> refused;
    const bool made = change.Make([&] {
        held.emplace(*this);
        change.OnUndo([&held] { held->PutBack(); });
        DocumentKind = document.DocumentKind;
        VisibleScene.RotRoll = document.RotRoll;
        VisibleScene.RotPitch = document.RotPitch;
        VisibleScene.RotYaw = document.RotYaw;
        TrackballActive = false;
        if (document.Animation) {
            FrameCount = document.Animation->FrameCount;
            FramesPerSecond = document.Animation->FramesPerSecond;
        }
        GraphIDCounter = document.GraphIDCounter;
        for (const DocumentRow& row : document.Rows) DocumentScene.FunSurfs.Add(row.Graph, GraphKey(*row.Graph));
        Axes = document.Axes;
        // Every row is ticked: each graph in view, in row order, sampled as
        // the tick handling samples it; the view is built once, after the last.
        int row = 0;
        for (const auto& e : DocumentScene.FunSurfs) {
            bool sampled = true;
            if (SampledKind(e.graph->GraphType)) RunGuardedExceptMemory([&] { sampled = e.graph->GetPoints(); });
            if (sampled || PlannedSamplePoints(*e.graph, FrameCount) > 0) VisibleScene.FunSurfs.Add(e.graph, e.key);
            else refused.push_back(row);
            ++row;
        }
        return true;
    });
    // The held document's graphs go, or, the change taken back, what was
    // begun of the new one, within the change's work: the memory they and
    // their lists held goes back when it ends (the held document's noted as
    // released, what was begun seen as the resident size's growth).
    held.reset();
    if (!made) document.Rows.clear();
    if (!made) return false;
    NoteMemoryReleased(heldBytes);

    // The document is in: its rows, ticked (the graphs are in view already).
    {
        const TickHandlingOff off(*List1);
        List1->ClearItems();
        for (const DocumentRow& row : document.Rows) List1->AddItem(row.Label);
        for (int k = 0; k < List1->ListCount(); ++k)
            List1->SetTicked(k, std::find(refused.begin(), refused.end(), k) == refused.end());
    }
    switch (document.DocumentKind) {
    case 2: EnableCommands25D(); break;
    case 3: EnableCommands3D(); break;
    case 7: EnableCommandsSpecial(); break;
    default: EnableCommands2D(); break;
    }
    // The animation options' boxes (the dialog loaded, not shown).
    if (document.FillsAnimationBoxes) frmF19::ShowSettings(FrameCount, FramesPerSecond);
    Display(CurrentFrame);
    if (VisibleScene.Animation()) {
        EnablePlayback();
        CurrentFrame = 1;
        Display(1);
    }
    return true;
}

// A bound over a whole document's memory, in the shown main window with the
// real document files and a small fake for the memory the machine has left:
// a document opened (File > Open, the command line), a paste and a new graph
// that would need more are refused with the one message and leave the
// document held exactly as it was; so does memory that still runs out in the
// middle of sampling.
#include "core/AvailableMemory.h"
#include "core/BusyWork.h"
#include "core/Errors.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "dialogs/SceneChange.h"
#include "dialogs/frmF19.h"
#include "dialogs/functions/frmF5.h"
#include "dialogs/special/frmF6.h"
#include "document/ClipboardExchange.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFile.h"
#include "document/GraphLabels.h"
#include "document/LoadedDocument.h"
#include "platform/CheckListBox.h"
#include "render/GraphMemory.h"
#include "scene/Cls3.h"
#include "tests/support/AllocationWatch.h"
#include "tests/app/GraphCommandFixture.h"
#include "tests/document/LargeDocuments.h"
#include "tests/support/frmF1Access.h"
#include "tests/support/GlRenderer.h"
#include "tests/support/ScriptedFaults.h"

#include <GL/gl.h>

#include <QApplication>
#include <QImage>
#include <QCursor>
#include <QTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

// A surface over -3..3 of n x n segments, as the space dialog makes it.
std::shared_ptr<Cls9> Surface(std::int32_t id, std::int32_t n) {
    auto g = Cls9::Init(id, "s", GraphType::Surface3D, CoordType::Cartesian, "x", "y", "sin(x)*cos(y)", n, n, -3, 3,
                        -3, 3, FillStyle::TopToBottom, 255, 0xFF0000, 0, 1, 1, Show::FilledSurface,
                        Smoothness::Smooth);
    g->FunForm = FunForm::Explicit;
    return g;
}

class MemoryBound : public GraphCommandFixture {
protected:
    MemoryBound() { SetDocumentCommands(nullptr); }

    std::string Path(const char* name) { return dir_.filePath(QString::fromLatin1(name)).toStdString(); }
    // A space document of `TinyGraphs` one-point surface tables (the last
    // record's type token `lastType` when given) written as a ".pgp" file.
    std::string TinyTables(const char* name, const std::string& lastType = "") {
        const std::string path = Path(name);
        EXPECT_EQ(SaveDocumentFile(QString::fromStdString(path),
                                   TinyTablesDocument(TinyGraphs, 3, GraphType::Table3D, lastType)),
                  SaveResult::Written);
        return path;
    }
    static constexpr int TinyGraphs = 40000;
    // A document of these graphs (a space document unless `kind` says
    // otherwise) written as a ".pgp" file.
    std::string Document(const char* name, const std::vector<std::shared_ptr<Cls9>>& graphs, std::int32_t kind = 3) {
        Cls8 scene;
        for (const auto& g : graphs) Add(scene, g);
        const std::string path = Path(name);
        EXPECT_EQ(SaveDocumentFile(QString::fromStdString(path), ComposeDocumentText(kind, scene, Cls3{})),
                  SaveResult::Written);
        return path;
    }
    // The document held: a space document of a sampled surface and a point,
    // with axes and animation values of its own.
    void HoldDocument() {
        W().mnuFileNew3D_Click();
        for (const auto& g : {Surface(4, 20), Cls9::Init(6, "p", GraphType::Point, CoordType::Cartesian, "1", "2",
                                                           "3", 1, 1, 0, 0, 0, 0, FillStyle::OneColor, 0, 0, 0, 1, 0,
                                                           Show::FilledSurface, Smoothness::Smooth)}) {
            Add(DocumentScene, g);
            W().AddTickedRow(DocumentRowLabel(3, *g));
        }
        GraphIDCounter = 7;
        Axes.TitleX = std::string("held");
        FrameCount = 12;
        VisibleScene.RotYaw = 30;
        W().List1->SetListIndex(0);
        ASSERT_TRUE(DocumentScene.FunSurfs.Item(1)->Vert3D.Exists());
    }
    // Everything a user has of the document: its saved text, the rows with
    // their ticks and the current row, the kind, the counter, the animation
    // values, the rotation, and the graph objects with their samples.
    std::string Held(bool withCounter = true) {
        std::string s = ComposeDocumentText(DocumentKind, VisibleScene, Axes) + "\n";
        for (int r = 0; r < W().RowCount(); ++r) s += W().RowText(r) + (W().List1->Ticked(r) ? " [x]\n" : " [ ]\n");
        s += "current " + std::to_string(W().List1->ListIndex()) + " kind " + std::to_string(DocumentKind);
        if (withCounter) s += " counter " + std::to_string(GraphIDCounter);
        s += " frames " + std::to_string(FrameCount) + "/" + std::to_string(FramesPerSecond) + " shown " +
             std::to_string(CurrentFrame) + " rotation " + std::to_string(VisibleScene.RotRoll) + "," +
             std::to_string(VisibleScene.RotPitch) + "," + std::to_string(VisibleScene.RotYaw) +
             (W().TrackballActive ? " trackball" : "") + "\n";
        for (const Cls8* scene : {&DocumentScene, &VisibleScene})
            for (const auto& e : scene->FunSurfs)
                s += e.key + " " + std::to_string(reinterpret_cast<std::uintptr_t>(e.graph.get())) + " " +
                     std::to_string(e.graph->Vert3D.Count()) + " " + std::to_string(SampleSum(*e.graph)) + "\n";
        return s;
    }
    // The sum of a graph's grid samples: what it holds, in one number.
    static double SampleSum(const Cls9& g) {
        double sum = 0;
        const SamplePoint* p = g.Vert3D.Data();
        for (std::int64_t k = 0; p != nullptr && k < g.Vert3D.Count(); ++k) sum += p[k].x + p[k].y + p[k].z;
        return sum;
    }
    // The memory message was the last, and no message named an exception.
    void ExpectMemoryMessage() {
        ASSERT_GE(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, "图形需要的内存超过了这台计算机可用的内存。");
        EXPECT_EQ(box.Last().title, "出错");
        EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
        for (const MessageRequest& m : box.requests) EXPECT_EQ(m.text.find("bad_alloc"), std::string::npos);
    }
    void OpenThroughTheMenu(const std::string& path) {
        box.Clear();
        box.Answer(MsgAnswer::No); // the save question
        fileDialog.Choose(path);
        W().MenuItem("mnuFileOpen")->trigger();
    }
    // Types z = x*y over -1..1 both ways, `steps` segments each, into the
    // space dialog.
    void TypeSurface(frmF6& f, const char* steps) {
        Type(&f, {{"Text2", "x*y"}, {"Text5", "-1"}, {"Text6", "1"}, {"Text7", steps}, {"Text8", "-1"},
                  {"Text9", "1"}, {"Text10", steps}});
    }
    // Counts the samplings begun.
    void CountSamplings() {
        SetBusyWorkObserver([this](std::string_view what, bool starting) {
            if (starting && what == BusyWorkKind::Sampling) ++samplings_;
        });
    }

    // The drawing area's picture.
    QImage Picture() { return W().picDraw()->grabFramebuffer(); }
    // The animation options dialog driven: `frames` typed, OK; when the
    // dialog stays open (refused), what its box shows, then Cancel.
    std::optional<std::string> SetFrameCount(const char* frames) {
        std::optional<std::string> stayedWith;
        bool acted = false;
        QTimer::singleShot(0, [&] {
            frmF19& f = frmF19::Get();
            f.text1->setText(QString::fromLatin1(frames));
            QTest::mouseClick(f.Command1, Qt::LeftButton);
            acted = true;
            if (!f.isVisible()) return;
            stayedWith = f.text1->text().toStdString();
            QTest::mouseClick(f.Command2, Qt::LeftButton);
        });
        W().MenuItem("mnuAniOpt")->trigger();
        EXPECT_TRUE(acted);
        return stayedWith;
    }
    // Counts the drawings of graphs while it lives, by their ID.
    std::map<std::int32_t, int> drawn_;
    void CountDrawings(std::function<bool(const Cls9&)> fails = nullptr) {
        drawn_.clear();
        faults_.drawing = [this, fails](const Cls9& g) {
            ++drawn_[g.ID];
            return fails && fails(g);
        };
    }

    QTemporaryDir dir_;
    int samplings_ = 0;
    ScriptedFaults faults_;
};

// 10 MiB for graphs: a surface of 400 x 400 segments (160,801 nodes, some
// 30 MB sampled and drawn) does not fit, one of 60 x 60 does.
TEST_F(MemoryBound, ADocumentThatDoesNotFitIsRefusedAndOneThatFitsOpens) {
    const std::string big = Document("big.pgp", {Surface(1, 400)});
    const std::string small = Document("small.pgp", {Surface(1, 60)});
    Start();
    HoldDocument();
    const std::string before = Held();
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(10 * MiB));
    CountSamplings();

    OpenThroughTheMenu(big);
    ExpectMemoryMessage();
    EXPECT_EQ(Held(), before);
    // Refused before anything was sampled.
    EXPECT_EQ(samplings_, 0);
    EXPECT_GE(memory.asked, 1);

    OpenThroughTheMenu(small);
    EXPECT_EQ(box.Count(), 1u); // the save question alone
    ASSERT_EQ(W().RowCount(), 1);
    EXPECT_EQ(DocumentScene.FunSurfs.Item(1)->StepU, 60);
    EXPECT_EQ(DocumentScene.FunSurfs.Item(1)->Vert3D.Count(), 61 * 61);
    EXPECT_EQ(VisibleScene.FunSurfs.Count(), 1);
}

// Started with a document that does not fit: the message, then a new plane
// document, as for any document that cannot be opened.
TEST_F(MemoryBound, ACommandLineDocumentThatDoesNotFitLeavesANewPlaneDocument) {
    const std::string big = Document("big.pgp", {Surface(1, 400)});
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(10 * MiB));
    DocumentKind = 0;
    Start(QString::fromStdString(big));
    ExpectMemoryMessage();
    EXPECT_EQ(DocumentKind, 1);
    EXPECT_EQ(W().RowCount(), 0);
    EXPECT_EQ(DocumentScene.FunSurfs.Count(), 0);
}

// The paste's graph is judged with the view compiled again; refused, nothing
// is added, not even an ID.
TEST_F(MemoryBound, APasteThatDoesNotFitAddsNothing) {
    RecordingClipboard clipboard;
    Start();
    HoldDocument();
    W().ClipboardGraphCount = 1;
    clipboard.text = ClipboardGraphText(3, *Surface(9, 400));
    const std::string before = Held();
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(10 * MiB));
    box.Clear();
    W().MenuItem("mnuEditPaste")->trigger();
    ExpectMemoryMessage();
    EXPECT_EQ(Held(), before);

    // With room for it (its lists, and what the graphics driver holds to
    // paint them), it is pasted.
    memory.Leave(256 * MiB);
    box.Clear();
    W().MenuItem("mnuEditPaste")->trigger();
    EXPECT_EQ(box.Count(), 0u);
    ASSERT_EQ(W().RowCount(), 3);
    EXPECT_TRUE(W().List1->Ticked(2));
    EXPECT_EQ(DocumentScene.FunSurfs.Item(3)->Vert3D.Count(), 401 * 401);
    EXPECT_EQ(GraphIDCounter, 8);
}

// A document of many tiny graphs (one-point tables, whose graphs take some
// 60 times the file's bytes) is judged while it is read, not once it is all
// in memory: with little room left, 文件>打开 stops reading it with the one
// message and the document held stays as it was. A copy damaged at its last
// record says the same, not "文件格式不正确。": the reading stopped before the
// end. The paste's reading judges its records the same way: six of the
// largest tables (some 3 MB each as read) stop it at the sixth.
TEST_F(MemoryBound, ManyTinyGraphsAreRefusedWhileTheyAreRead) {
    const std::string tiny = TinyTables("tiny.pgp");
    const std::string damaged = TinyTables("damaged.pgp", "99");
    RecordingClipboard clipboard;
    Start();
    HoldDocument();
    const std::string before = Held();
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(8 * MiB));
    for (const std::string& path : {tiny, damaged}) {
        SCOPED_TRACE(path);
        memory.asked = 0;
        OpenThroughTheMenu(path);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 2u); // the save question, then the message
        // The reading's reserve as it begins, and the judgement that stops it.
        EXPECT_EQ(memory.asked, 2);
        EXPECT_EQ(Held(), before);
    }

    // As many records as the clipboard's count names.
    W().ClipboardGraphCount = 6;
    clipboard.text = "3";
    for (int id = 1; id <= 6; ++id) {
        clipboard.text += ' ';
        clipboard.text += LargestDistinctTable(id)->SaveTable();
    }
    box.Clear();
    memory.asked = 0;
    W().MenuItem("mnuEditPaste")->trigger();
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_EQ(memory.asked, 2);
    EXPECT_EQ(Held(), before);

    // With room, the damaged copy is read to its end.
    memory.Leave(4096 * MiB);
    OpenThroughTheMenu(damaged);
    EXPECT_EQ(box.Last().text, "文件格式不正确。");
    EXPECT_EQ(Held(), before);
}

// Started with such a document: the message, then a new plane document.
TEST_F(MemoryBound, ACommandLineDocumentOfManyTinyGraphsLeavesANewPlaneDocument) {
    const std::string damaged = TinyTables("damaged.pgp", "99");
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(8 * MiB));
    DocumentKind = 0;
    Start(QString::fromStdString(damaged));
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_EQ(DocumentKind, 1);
    EXPECT_EQ(W().RowCount(), 0);
    EXPECT_EQ(DocumentScene.FunSurfs.Count(), 0);
}

// The space dialog's OK for a surface that does not fit: the message, the
// dialog open with what was typed, nothing added and no ID used up. The same
// surface smaller is added.
TEST_F(MemoryBound, ANewGraphThatDoesNotFitIsRefusedByItsDialog) {
    Start();
    HoldDocument();
    const std::string before = Held();
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(10 * MiB));
    CountSamplings();
    Run<frmF6>(Menu("mnuDraw3DCart"), [&](frmF6& f) {
        TypeSurface(f, "400");
        box.Clear();
        Ok(&f);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 1u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Text7->text(), QStringLiteral("400"));
        EXPECT_EQ(samplings_, 0);
        EXPECT_EQ(Held(), before);
    });
    EXPECT_EQ(Held(), before);

    Run<frmF6>(Menu("mnuDraw3DCart"), [&](frmF6& f) {
        TypeSurface(f, "40");
        box.Clear();
        Ok(&f);
        EXPECT_EQ(box.Count(), 0u);
    });
    ASSERT_EQ(W().RowCount(), 3);
    EXPECT_EQ(DocumentScene.FunSurfs.Item(3)->ID, 8);
    EXPECT_EQ(DocumentScene.FunSurfs.Item(3)->Vert3D.Count(), 41 * 41);
}

// Memory that runs out although the estimate let the graphs in (a test hook
// fails a sample array's allocation): the open stops in the middle, the
// document held comes back whole and the one message says why; likewise a
// paste, and a new graph's OK (whose ID stays used up, as when its sampling
// fails).
TEST_F(MemoryBound, MemoryRunningOutWhileSamplingLeavesTheHeldDocument) {
    const std::string three = Document("three.pgp", {Surface(1, 30), Surface(2, 30), Surface(3, 30)});
    RecordingClipboard clipboard;
    Start();
    HoldDocument();
    W().ClipboardGraphCount = 1;
    clipboard.text = ClipboardGraphText(3, *Surface(9, 30));
    const std::string before = Held();
    CountSamplings();

    // Each surface makes three arrays: the second surface's first fails.
    int arrays = 0;
    faults_.sampleArray = [&arrays] { return ++arrays == 4; };
    OpenThroughTheMenu(three);
    ExpectMemoryMessage();
    EXPECT_EQ(arrays, 4);
    EXPECT_EQ(samplings_, 2);
    EXPECT_EQ(Held(), before);

    faults_.sampleArray = [] { return true; };
    box.Clear();
    W().MenuItem("mnuEditPaste")->trigger();
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_EQ(Held(), before);

    Run<frmF6>(Menu("mnuDraw3DCart"), [&](frmF6& f) {
        TypeSurface(f, "20");
        box.Clear();
        Ok(&f);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 1u);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(Held(false), before.substr(0, before.find(" counter ")) + before.substr(before.find(" frames ")));
    faults_.sampleArray = nullptr;
}

// Memory that runs out while the view is drawn with a graph a dialog has
// just made or edited (a test hook fails the drawing of that graph): the new
// graph goes again with its row, and the view turns back from the creation's
// rotation; the edited graph gets its settings, samples and row back, its
// dialog staying open.
TEST_F(MemoryBound, MemoryRunningOutWhileDrawingANewOrEditedGraphLeavesTheHeldDocument) {
    Start();
    HoldDocument();
    const std::string before = Held();

    faults_.drawing = [](const Cls9& g) { return g.ID == 8; };
    Run<frmF6>(Menu("mnuDraw3DCart"), [&](frmF6& f) {
        TypeSurface(f, "20");
        box.Clear();
        Ok(&f);
    });
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 1u);
    // The ID stays used up, as when a sampling fails.
    EXPECT_EQ(GraphIDCounter, 8);
    EXPECT_EQ(Held(false), before.substr(0, before.find(" counter ")) + before.substr(before.find(" frames ")));
    GraphIDCounter = 7;

    faults_.drawing = [](const Cls9& g) { return g.ExpressZ == "x*y"; };
    Run<frmF6>(EditRow(0), [&](frmF6& f) {
        Type(&f, {{"Text2", "x*y"}, {"Text7", "30"}, {"Text10", "30"}});
        box.Clear();
        Ok(&f);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 1u);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(Held(), before);
    });
    EXPECT_EQ(Held(), before);
    faults_.drawing = nullptr;
}

// Ticking a row again samples and draws its graph: judged first, refused
// with the message and the row unticked again when it does not fit; memory
// that still runs out while it is sampled takes it out of view again.
TEST_F(MemoryBound, ATickedRowWhoseGraphDoesNotFitIsUntickedAgain) {
    Start();
    HoldDocument();
    W().List1->SetTicked(0, false);
    ASSERT_EQ(VisibleScene.FunSurfs.Count(), 1);
    const std::string unticked = Held();
    CountSamplings();
    {
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(10 * 1024));
        box.Clear();
        W().List1->SetTicked(0, true);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 1u);
        EXPECT_EQ(samplings_, 0);
        EXPECT_FALSE(W().List1->Ticked(0));
        EXPECT_EQ(Held(), unticked);
    }

    int arrays = 0;
    faults_.sampleArray = [&arrays] { return ++arrays == 2; };
    box.Clear();
    W().List1->SetTicked(0, true);
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_FALSE(W().List1->Ticked(0));
    EXPECT_EQ(VisibleScene.FunSurfs.Count(), 1);
    faults_.sampleArray = nullptr;

    // With room for it, it is in view again.
    box.Clear();
    W().List1->SetTicked(0, true);
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_TRUE(W().List1->Ticked(0));
    EXPECT_EQ(VisibleScene.FunSurfs.Count(), 2);
    EXPECT_EQ(DocumentScene.FunSurfs.Item(1)->Vert3D.Count(), 21 * 21);
}

// A new frame count samples every graph in view again and compiles its
// lists: judged by the options' OK, which stays open after the message;
// memory that still runs out brings the count back, the graphs sampled with it.
TEST_F(MemoryBound, AFrameCountThatDoesNotFitIsRefused) {
    Start();
    HoldDocument();
    frmF19::ShowSettings(FrameCount, FramesPerSecond);
    const std::string before = Held();
    const auto options = [&](const char* frames, bool refused) {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            frmF19& f = frmF19::Get();
            f.text1->setText(QString::fromLatin1(frames));
            box.Clear();
            QTest::mouseClick(f.Command1, Qt::LeftButton);
            acted = true;
            EXPECT_EQ(f.isVisible(), refused);
            if (f.isVisible()) QTest::mouseClick(f.Command2, Qt::LeftButton);
        });
        W().MenuItem("mnuAniOpt")->trigger();
        EXPECT_TRUE(acted);
    };
    {
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(10 * 1024));
        CountSamplings();
        options("500", true);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 1u);
        EXPECT_EQ(samplings_, 0);
        EXPECT_EQ(FrameCount, 12);
        EXPECT_EQ(Held(), before);
    }

    int arrays = 0;
    faults_.sampleArray = [&arrays] { return ++arrays == 2; };
    options("500", false);
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_EQ(FrameCount, 12);
    EXPECT_EQ(frmF19::FrameCountInBox(), 12);
    EXPECT_EQ(Held(), before);
    faults_.sampleArray = nullptr;

    options("20", false);
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_EQ(FrameCount, 20);
}

// An animated document that memory stops while its frame lists are compiled
// leaves none of them behind the still document put back: their memory goes.
TEST_F(MemoryBound, AFailedAnimatedOpenLeavesNoFrameLists) {
    auto moving = Surface(1, 20);
    moving->GraphType = GraphType::Surface3DAnimation;
    moving->Animation = true;
    moving->MinT = 0;
    moving->MaxT = 1;
    moving->ExpressZ = "sin(x+t)*cos(y)";
    const std::string animated = Document("animated.pgp", {moving});
    Start();
    HoldDocument();
    const std::string before = Held();
    int drawings = 0;
    faults_.drawing = [&drawings](const Cls9& g) { return g.Animation && ++drawings == 5; };
    OpenThroughTheMenu(animated);
    ExpectMemoryMessage();
    EXPECT_EQ(drawings, 5);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(W().FrameListsHeld(), 0);
    faults_.drawing = nullptr;
}

// An animated document of two graphs that memory stops within a frame, before
// that frame recorded anything or after its first graph recorded its parts:
// once the still document is put back, no frame's picture keeps a list.
TEST_F(MemoryBound, AnAnimatedOpenStoppedWithinAFrameLeavesNoFrameListsBehind) {
    std::vector<std::shared_ptr<Cls9>> graphs;
    for (const std::int32_t id : {1, 2}) {
        auto g = Surface(id, 20);
        g->GraphType = GraphType::Surface3DAnimation;
        g->Animation = true;
        g->MinT = 0;
        g->MaxT = 1;
        g->ExpressZ = "sin(x+t)*cos(y)";
        graphs.push_back(g);
    }
    const std::string animated = Document("animated.pgp", graphs);
    Start();
    HoldDocument();
    const std::string before = Held();
    const struct {
        int failing; // the animated drawing that fails (two a frame)
        const char* what;
    } cases[] = {
        {5, "frame 2's first graph: the frame has recorded nothing"},
        {6, "frame 2's second graph: the frame holds the first's parts"},
        {2, "frame 0's second graph: the first frame holds the first's parts"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int drawings = 0;
        faults_.drawing = [&drawings, &c](const Cls9& g) { return g.Animation && ++drawings == c.failing; };
        OpenThroughTheMenu(animated);
        faults_.drawing = nullptr;
        ExpectMemoryMessage();
        EXPECT_EQ(drawings, c.failing);
        EXPECT_EQ(Held(), before);
        EXPECT_EQ(W().FrameListsHeld(), 0);
        for (std::uint32_t key = FirstFrameList; key <= LastFrameList; ++key) {
            const Gl::Parts* frame = frmF1Access::Picture(W(), key);
            EXPECT_TRUE(frame == nullptr || frame->ListsMade() == 0) << "frame " << key - FirstFrameList;
        }
    }
}

// Drawings whose size follows their function rather than their grid are
// judged beforehand by what a usual function draws: the level lines of a
// busy function, or an implicit curve that is zero everywhere, draw many times
// that. While they draw, memory for more is asked for again: with too little
// left the open stops with the one message and the document held comes back
// whole; with enough the same documents open.
TEST_F(MemoryBound, ADrawingThatOutgrowsItsEstimateStopsWithTheMessage) {
    auto contour = Cls9::Init(1, "c", GraphType::Contour, CoordType::Cartesian, "u", "v", "sin(20*u)*sin(20*v)", 300,
                              300, -3, 3, -3, 3, FillStyle::TopToBottom, 255, 0xFF0000, 0, 1, 0, Show::FilledSurface,
                              Smoothness::Smooth, false, false, false, 100);
    contour->FunForm = FunForm::Parametric;
    // 1001 x 1001 nodes, a tenth of them estimated, each drawn.
    auto zero = Cls9::Init(1, "z", GraphType::Function2D, CoordType::PlaneCartesian, "0", "x", "x-x", 30, 30, -12.5f,
                           12.5f, -12.5f, 12.5f, FillStyle::OneColor, 0xFF0000, 0xFF0000, 255, 1, Material::Metal,
                           Show::Wireframe, Smoothness::Smoother);
    zero->FunForm = FunForm::Implicit;
    zero->Show2DCurve = true;
    const struct {
        const char* what;
        std::string path;
        std::shared_ptr<Cls9> graph;
        std::int32_t kind;
    } documents[] = {
        {"level lines of a busy function", Document("contour.pgp", {contour}, 7), contour, 7},
        {"an implicit curve zero everywhere", Document("zero.pgp", {zero}, 1), zero, 1},
    };
    Start();
    HoldDocument();
    const std::string before = Held();
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(12 * MiB));
    CountSamplings();
    for (const auto& d : documents) {
        SCOPED_TRACE(d.what);
        // Room for what the estimate asks (with what the graphics driver
        // holds to paint the lists), not for what the drawing makes.
        GraphMemory opened(FrameCount);
        opened.TakeDocument(d.kind, Cls3{});
        opened.AddShown(*d.graph);
        opened.AddSampled(*d.graph);
        memory.Leave(
            std::max(12 * MiB, MemoryAsked(GraphMemory(VisibleScene, FrameCount), opened)));
        samplings_ = 0;
        OpenThroughTheMenu(d.path);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 2u); // the save question, then the message
        // Judged to fit: sampled, and stopped while drawn.
        EXPECT_EQ(samplings_, 1);
        EXPECT_EQ(Held(), before);
    }
    memory.Leave(4096 * MiB);
    for (const auto& d : documents) {
        SCOPED_TRACE(d.what);
        OpenThroughTheMenu(d.path);
        EXPECT_EQ(box.Count(), 1u); // the save question alone
        EXPECT_EQ(W().RowCount(), 1);
    }
}

// A change that memory stops while the view is built with it is taken back
// whole, and the view is built once more, for the document as it was: the
// held graphs are drawn once by the failed build and once after it, by every
// command (before, a new graph's undo built the view three more times). A
// change stopped while it samples builds nothing at all.
TEST_F(MemoryBound, AChangeMemoryStopsIsTakenBackWithOneMoreBuild) {
    const std::string failing = Document("failing.pgp", {Surface(1, 10)});
    RecordingClipboard clipboard;
    Start();
    HoldDocument();
    W().ClipboardGraphCount = 1;
    clipboard.text = ClipboardGraphText(3, *Surface(9, 10));
    const std::string before = Held();
    // The view as the held document draws it (its title and turn taken).
    W().Rebuild();
    const QImage picture = Picture();
    // The held surface (ID 4) is drawn first in every build; the new graph
    // (z = x*y, or the pasted and opened ones of ID 9 and 1) last.
    const auto fails = [](const Cls9& g) { return g.ExpressZ == "x*y" || (g.ID != 4 && g.ID != 6); };
    const struct {
        const char* command;
        std::function<void()> run;
        int heldDrawings; // the held surface's
    } rows[] = {
        {"a new graph", [&] { Run<frmF6>(Menu("mnuDraw3DCart"), [&](frmF6& f) { TypeSurface(f, "10"); Ok(&f); }); }, 2},
        // The edited surface is drawn as edited by the failed build.
        {"an edit", [&] { Run<frmF6>(EditRow(0), [&](frmF6& f) { Type(&f, {{"Text2", "x*y"}}); Ok(&f); }); }, 2},
        {"a paste", [&] { W().MenuItem("mnuEditPaste")->trigger(); }, 2},
        {"an open", [&] { OpenThroughTheMenu(failing); }, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        CountDrawings(fails);
        box.Clear();
        row.run();
        ExpectMemoryMessage();
        EXPECT_EQ(Held(false), before.substr(0, before.find(" counter ")) + before.substr(before.find(" frames ")));
        EXPECT_EQ(drawn_[4], row.heldDrawings);
        EXPECT_TRUE(Picture() == picture);
        GraphIDCounter = 7;
    }
    // A tick whose graph memory stops: the row unticked again.
    W().List1->SetTicked(0, false);
    const std::string unticked = Held();
    CountDrawings([](const Cls9& g) { return g.ID == 4; });
    box.Clear();
    W().List1->SetTicked(0, true);
    ExpectMemoryMessage();
    EXPECT_EQ(Held(), unticked);
    // The point, drawn before the ticked surface (now last) fails, then twice
    // by the build after (once more over everything).
    EXPECT_EQ(drawn_[6], 1 + 2);
    // Memory that runs out while the graphs are sampled builds nothing.
    int arrays = 0;
    CountDrawings();
    faults_.sampleArray = [&arrays] { return ++arrays == 1; };
    box.Clear();
    W().List1->SetTicked(0, true);
    ExpectMemoryMessage();
    EXPECT_EQ(Held(), unticked);
    EXPECT_TRUE(drawn_.empty());
    faults_.sampleArray = nullptr;
}

// An open that memory stops puts the view's rotation back with the document:
// the picture shown before, not the held document turned as the new one.
TEST_F(MemoryBound, AnOpenMemoryStopsKeepsTheViewsRotation) {
    Cls8 turned;
    auto s = Surface(1, 10);
    turned.RotRoll = 30;
    turned.RotPitch = -60;
    turned.RotYaw = 10;
    Add(turned, s);
    const std::string path = Path("turned.pgp");
    ASSERT_EQ(SaveDocumentFile(QString::fromStdString(path), ComposeDocumentText(3, turned, Cls3{})),
              SaveResult::Written);
    Start();
    HoldDocument();
    W().ViewQuat = {0.1f, 0.2f, 0.3f, 0.927f};
    W().TrackballActive = true;
    W().BuildDisplayLists(true);
    W().Redraw();
    const QImage picture = Picture();
    const std::string before = Held();
    CountDrawings([](const Cls9& g) { return g.ID == 1; });
    OpenThroughTheMenu(path);
    ExpectMemoryMessage();
    EXPECT_EQ(Held(), before);
    EXPECT_TRUE(W().TrackballActive);
    EXPECT_EQ(Picture(), picture);
}

// A command memory stops leaves the view whole: the held curve's picture as
// it was, also when the build after the way back is stopped as well (neither
// stopped list, which holds the background and a part of the curve without
// the axes, is shown), and after a resize the held document's picture at
// that size, and back.
TEST_F(MemoryBound, ACommandMemoryStopsLeavesTheViewWhole) {
    Start();
    W().mnuFileNew2D_Click();
    // y = sin(6283.2x) over -10..10 at 40,000 segments, a root in nearly
    // every one: more than two steps of lists, so that memory can run out in
    // the middle of its drawing.
    auto sine = Cls9::Init(1, "y=sin(6283.2*x)", GraphType::Function2D, CoordType::PlaneCartesian, "0", "x",
                           "sin(6283.2*x)", 1, 40000, 0, 0, -10, 10, FillStyle::OneColor, 0, 0, RGB(0, 0, 255), 1, 1,
                           Show::FilledSurface, Smoothness::Smooth);
    sine->FunForm = FunForm::Explicit;
    sine->Show2DCurve = true;
    sine->ShowRoot = true;
    sine->RootColor = RGB(255, 0, 0);
    sine->RootSize = 3;
    Add(DocumentScene, sine);
    W().AddTickedRow(DocumentRowLabel(1, *sine));
    GraphIDCounter = 1;
    const std::int64_t charged = MemoryJudge::TotalCharged();
    W().Rebuild();
    const std::int64_t charge = MemoryJudge::TotalCharged() - charged;
    ASSERT_GT(charge, 2 * MemoryJudge::Step) << charge;
    const std::string before = Held();
    const QImage picture = Picture();
    // The held document's picture in a smaller window, then as it was again.
    const QSize size = W().size();
    const auto resize = [&](QSize to) {
        W().resize(to);
        QCoreApplication::processEvents();
        return Picture();
    };
    const QSize smaller(size.width() - 120, size.height() - 80);
    const QImage resized = resize(smaller);
    ASSERT_FALSE(resized.size() == picture.size());
    ASSERT_TRUE(resize(size) == picture);

    const struct {
        const char* what;
        std::function<void(FakeAvailableMemory&)> fault;
    } rows[] = {
        // A step into each build, within the held curve.
        {"memory runs short",
         [](FakeAvailableMemory& memory) {
             memory.DrawingTakesIt(FakeAvailableMemory::AvailableFor(MemoryJudge::Step));
         }},
        // The held curve drawn whole, then the new graph fails; the build
        // after the way back fails at the held curve.
        {"the drawings fail",
         [this](FakeAvailableMemory&) {
             faults_.drawing = [failed = false](const Cls9& g) mutable { return failed = failed || g.ID != 1; };
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        {
            FakeAvailableMemory memory(FakeAvailableMemory::Leaving(4096 * MiB));
            row.fault(memory);
            box.Clear();
            Run<frmF5>(Menu("mnuDraw2DCart"), [&](frmF5& f) {
                Type(&f, {{"Text2", "x"}, {"Text4", "-10"}, {"Text5", "10"}, {"Text6", "300"}});
                Ok(&f);
            });
            faults_.drawing = nullptr;
        }
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 1u);
        EXPECT_EQ(Held(false), before.substr(0, before.find(" counter ")) + before.substr(before.find(" frames ")));
        GraphIDCounter = 1;
        EXPECT_TRUE(Picture() == picture);
        // The picture the stopped builds recorded beside it holds nothing:
        // its parts went, and their memory with them.
        const Gl::Parts* beside = frmF1Access::Picture(W(), W().ShownList() == SceneList ? OtherSceneList : SceneList);
        ASSERT_NE(beside, nullptr);
        EXPECT_EQ(beside->ListsMade(), 0u);
        EXPECT_TRUE(beside->Steps().empty());
        // A resize paints it whole at the new size, and back.
        EXPECT_TRUE(resize(smaller) == resized);
        EXPECT_TRUE(resize(size) == picture);
    }
}

// Each judge asks for what its change takes, no more and no less: memory
// just enough lets it in, a byte less refuses it.
TEST_F(MemoryBound, EachChangeIsJudgedByWhatItTakes) {
    Start();
    HoldDocument();
    // An animated surface, written with 60 frames while the window holds 12.
    auto moving = Surface(1, 30);
    moving->GraphType = GraphType::Surface3DAnimation;
    moving->Animation = true;
    moving->MaxT = 1;
    moving->ExpressZ = "sin(x+t)*cos(y)";
    FrameCount = 60;
    const std::string animated = Document("animated.pgp", {moving});
    FrameCount = 12;
    const std::string before = Held();
    // What the window's lists hold now, and what an open of the document asks.
    const GraphMemory held(VisibleScene, FrameCount);
    GraphMemory opened(60);
    opened.TakeDocument(3, Cls3{});
    opened.AddShown(*moving);
    opened.AddSampled(*moving);
    const std::int64_t openNeeds = MemoryAsked(held, opened);
    {
        // Judged at its own 60 frames with its samples: a byte less is refused.
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(openNeeds - 1));
        OpenThroughTheMenu(animated);
        ExpectMemoryMessage();
        EXPECT_EQ(Held(), before);
        memory.Leave(openNeeds);
        OpenThroughTheMenu(animated);
        EXPECT_EQ(box.Count(), 1u); // the save question alone
        EXPECT_EQ(FrameCount, 60);
    }

    // Ticking a row again samples its graph alone: the graphs in view are
    // not sampled again.
    box.Answer(MsgAnswer::No); // the new document's save question
    HoldDocument();
    W().List1->SetTicked(0, false);
    {
        GraphMemory next(FrameCount);
        for (const auto& e : DocumentScene.FunSurfs) next.AddShown(*e.graph);
        next.AddSampled(*DocumentScene.FunSurfs.Item(1));
        const std::int64_t tickNeeds = MemoryAsked(GraphMemory(VisibleScene, FrameCount), next);
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(tickNeeds - 1));
        box.Clear();
        W().List1->SetTicked(0, true);
        ExpectMemoryMessage();
        EXPECT_FALSE(W().List1->Ticked(0));
        memory.Leave(tickNeeds);
        box.Clear();
        W().List1->SetTicked(0, true);
        EXPECT_EQ(box.Count(), 0u);
        EXPECT_TRUE(W().List1->Ticked(0));
    }

    // A paste under an unticked row is sampled, not drawn.
    {
        RecordingClipboard clipboard;
        W().ClipboardGraphCount = 1;
        auto pasted = Surface(9, 200);
        clipboard.text = ClipboardGraphText(3, *pasted);
        W().List1->SetTicked(1, false);
        W().List1->SetListIndex(1);
        GraphMemory next(VisibleScene, FrameCount);
        next.AddSampled(*pasted);
        const std::int64_t pasteNeeds = MemoryAsked(GraphMemory(VisibleScene, FrameCount), next);
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(pasteNeeds - 1));
        box.Clear();
        W().MenuItem("mnuEditPaste")->trigger();
        ExpectMemoryMessage();
        memory.Leave(pasteNeeds);
        box.Clear();
        W().MenuItem("mnuEditPaste")->trigger();
        EXPECT_EQ(box.Count(), 0u);
        ASSERT_EQ(W().RowCount(), 3);
        EXPECT_FALSE(W().List1->Ticked(2));
        W().List1->SetTicked(1, true);
    }

    // An edit draws the edited graph once, as edited: 300 x 300 into
    // 310 x 310 fits in what that takes, not in both drawings.
    {
        W().List1->SetListIndex(0);
        Run<frmF6>(EditRow(0), [&](frmF6& f) {
            Type(&f, {{"Text7", "300"}, {"Text10", "300"}});
            Ok(&f);
        });
        ASSERT_EQ(DocumentScene.FunSurfs.Item(1)->StepU, 300);
        auto edited = Surface(4, 310);
        GraphMemory next(FrameCount);
        for (const auto& e : VisibleScene.FunSurfs)
            if (e.graph->ID != 4) next.AddShown(*e.graph);
        next.AddShown(*edited);
        next.AddSampled(*edited);
        const std::int64_t editNeeds = MemoryAsked(GraphMemory(VisibleScene, FrameCount), next);
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(editNeeds - 1));
        Run<frmF6>(EditRow(0), [&](frmF6& f) {
            Type(&f, {{"Text7", "310"}, {"Text10", "310"}});
            box.Clear();
            Ok(&f);
            ExpectMemoryMessage();
            EXPECT_TRUE(f.isVisible());
            memory.Leave(editNeeds);
            box.Clear();
            Ok(&f);
            EXPECT_EQ(box.Count(), 0u);
        });
        EXPECT_EQ(DocumentScene.FunSurfs.Item(1)->StepU, 310);
    }
}

// The peak resident size grows by this much while `run` runs.
std::int64_t PeakGrowth(const std::function<void()>& run) {
    const auto statusBytes = [](const char* name) -> std::int64_t {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind(name, 0) == 0) return std::stoll(line.substr(std::strlen(name))) * 1024;
        return -1;
    };
    {
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    const std::int64_t before = statusBytes("VmRSS:");
    run();
    return statusBytes("VmHWM:") - before;
}

// y = f over -10..10 in `segments` segments, the curve shown.
std::shared_ptr<Cls9> PlaneFunction(std::int32_t id, const std::string& f, std::int32_t segments) {
    auto g = Cls9::Init(id, "f", GraphType::Function2D, CoordType::PlaneCartesian, "0", "x", f, 1, segments, 0, 0, -10,
                        10, FillStyle::OneColor, 0xFF0000, 0xFF0000, RGB(0, 0, 255), 1, Material::Metal,
                        Show::Wireframe, Smoothness::Smoother);
    g->FunForm = FunForm::Explicit;
    g->Show2DCurve = true;
    return g;
}

std::shared_ptr<Cls9> TinyAnimatedSurface(std::int32_t id) {
    auto g = Surface(id, 1);
    g->GraphType = GraphType::Surface3DAnimation;
    g->Animation = true;
    g->MaxT = 6;
    g->ExpressZ = "sin(x+t)*cos(y)";
    return g;
}

// The documents whose drawing makes more than their samples tell, scaled
// down: memory a byte short of the estimate refuses them before anything is
// sampled; memory that the lists run out of after the estimate let them in
// (another program took it meanwhile) stops the compile with the same one
// message; either way the held document is as it was, its picture and its
// lists whole. With ample memory each opens, its drawing charged within its
// estimate, and the peak within a small factor of it; but the drawings beyond
// the estimate's allowance (an analysis point at every segment, curves that
// never merge), which the budget charges as they are drawn: on a machine of
// just the memory the estimate asked for, the budget stops them the same way.
TEST_F(MemoryBound, TheDocumentsWhoseDrawingOutgrewTheEstimateStopWithTheMessage) {
    struct Row {
        const char* what;
        std::int32_t kind;
        std::int32_t frames;
        std::function<std::vector<std::shared_ptr<Cls9>>()> graphs;
        std::function<void(Cls3&)> axes;
        bool beyond = false; // draws beyond the estimate's allowance
    };
    const auto none = [](Cls3& a) { a.Show = true; };
    const Row rows[] = {
        {"a root, extremum or inflection point at every segment", 1, 10,
         [] {
             auto g = PlaneFunction(1, "sin(4712.39*x)", 30000);
             g->ShowRoot = g->ShowMax = g->ShowMin = g->ShowGuai = true;
             g->RootSize = g->MaxSize = g->MinSize = g->GuaiSize = 2;
             g->RootSymbol = g->MaxSymbol = g->MinSymbol = g->GuaiSymbol = 1;
             return std::vector{g};
         },
         none, true},
        {"an animated surface's axes of 3,332 intervals", 3, 100, [] { return std::vector{TinyAnimatedSurface(1)}; },
         [](Cls3& a) {
             a.Show = true;
             a.LabelNumX = a.LabelNumY = a.LabelNumZ = 3332;
         }},
        {"the same with titles of 100,000 characters", 3, 100, [] { return std::vector{TinyAnimatedSurface(1)}; },
         [](Cls3& a) {
             a.Show = true;
             a.LabelNumX = a.LabelNumY = a.LabelNumZ = 3332;
             a.TitleX = std::string(100000, 'X');
             a.TitleY = std::string(100000, 'Y');
             a.TitleZ = std::string(100000, 'Z');
         }},
        {"an animation beside 1,000 one-segment curves", 1, 100,
         [] {
             std::vector<std::shared_ptr<Cls9>> gs;
             auto moving = PlaneFunction(1, "sin(x+t)", 1);
             moving->GraphType = GraphType::Function2DAnimation;
             moving->Animation = true;
             moving->MaxT = 6;
             gs.push_back(moving);
             for (int k = 2; k <= 1001; ++k) gs.push_back(PlaneFunction(k, "x+" + std::to_string(k), 1));
             return gs;
         },
         none},
        {"two curves that never merge", 1, 10,
         [] { return std::vector{PlaneFunction(1, "sin(150000*x)", 1000000), PlaneFunction(2, "cos(150000*x)", 1000000)}; },
         none, true},
        {"10,000 points of a plane document", 1, 10,
         [] {
             std::vector<std::shared_ptr<Cls9>> gs;
             for (int k = 1; k <= 10000; ++k)
                 gs.push_back(Cls9::Init(k, "p", GraphType::Point, CoordType::PlaneCartesian, "0",
                                         std::to_string(k % 100), std::to_string(k / 100), 1, 1, 0, 1, 0, 0,
                                         FillStyle::OneColor, 0xFF0000, 0xFF0000, 0, 1, Material::Metal,
                                         Show::Wireframe, Smoothness::Smoother));
             return gs;
         },
         none},
    };
    Start();
    CountSamplings();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Cls8 scene;
        for (const auto& g : row.graphs()) Add(scene, g);
        Cls3 axes;
        row.axes(axes);
        const std::int32_t framesBefore = FrameCount;
        FrameCount = row.frames;
        const std::string path = Path("drawn.pgp");
        ASSERT_EQ(SaveDocumentFile(QString::fromStdString(path), ComposeDocumentText(row.kind, scene, axes)),
                  SaveResult::Written);
        FrameCount = framesBefore;

        // Ample memory: it opens, its drawing charged within its estimate.
        box.Answer(MsgAnswer::No);
        HoldDocument();
        W().Rebuild();
        GraphMemory next(row.frames);
        next.TakeDocument(row.kind, axes);
        for (const auto& e : scene.FunSurfs) {
            next.AddShown(*e.graph);
            next.AddSampled(*e.graph);
        }
        const std::int64_t estimate = MemoryAsked(GraphMemory(VisibleScene, FrameCount), next);
        // The reading's own charge (its graphs as it makes them) is judged
        // apart from the estimate of the lists: taken out of the open's.
        const std::int64_t beforeReading = MemoryJudge::TotalCharged();
        ASSERT_TRUE(LoadDocument(path, Axes));
        const std::int64_t reading = MemoryJudge::TotalCharged() - beforeReading;
        const std::int64_t charged = MemoryJudge::TotalCharged();
        const std::int64_t peak = PeakGrowth([&] { OpenThroughTheMenu(path); });
        const std::int64_t charge = MemoryJudge::TotalCharged() - charged - reading;
        EXPECT_EQ(box.Count(), 1u); // the save question alone
        ASSERT_EQ(DocumentScene.FunSurfs.Count(), scene.FunSurfs.Count());
        // What the lists were estimated at (the estimate less the samples).
        const std::int64_t lists = next.ListBytes() + next.working;
        if (row.beyond) {
            EXPECT_GT(charge, lists + 2 * MemoryJudge::Step);
        } else {
            EXPECT_LE(charge, estimate);
            // The peak measured is llvmpipe's.
            if (!MeasuredRendererMissing()) {
                EXPECT_LE(peak, 3 * estimate + 64 * MiB) << peak << " " << estimate;
            }
        }

        // A byte short of the estimate: refused before anything is sampled.
        box.Answer(MsgAnswer::No);
        HoldDocument();
        W().Rebuild();
        const std::string before = Held();
        const QImage picture = Picture();
        const std::int64_t frameLists = W().FrameListsHeld();
        {
            FakeAvailableMemory memory(FakeAvailableMemory::Leaving(estimate - 1));
            samplings_ = 0;
            OpenThroughTheMenu(path);
            ExpectMemoryMessage();
            EXPECT_EQ(box.Count(), 2u);
            EXPECT_EQ(samplings_, 0);
            EXPECT_EQ(Held(), before);
        }
        // The estimate let in, the lists run out of memory half way: the
        // budget stops the compile.
        if (charge > 2 * MemoryJudge::Step) {
            FakeAvailableMemory memory(FakeAvailableMemory::Leaving(4096 * MiB));
            memory.DrawingTakesIt(FakeAvailableMemory::AvailableFor(charge / 2));
            OpenThroughTheMenu(path);
            ExpectMemoryMessage();
            EXPECT_EQ(box.Count(), 2u);
            EXPECT_EQ(Held(), before);
            EXPECT_EQ(W().FrameListsHeld(), frameLists);
            EXPECT_TRUE(Picture() == picture);
            // Stopped half way, not at the end.
            EXPECT_LT(MemoryJudge::TotalCharged() - memory.chargedAtStart, charge);
        }
        // Beyond the allowance, on a machine of just what the estimate
        // asked (the reading's graphs besides): let in, and once sampled,
        // with memory left for the lists as estimated, stopped by the budget
        // as they fill it.
        if (row.beyond) {
            FakeAvailableMemory memory(FakeAvailableMemory::Leaving(estimate + reading));
            SetBusyWorkObserver([&](std::string_view what, bool starting) {
                if (!starting || what != BusyWorkKind::Sampling) return;
                ++samplings_;
                memory.DrawingTakesIt(FakeAvailableMemory::AvailableFor(lists));
            });
            samplings_ = 0;
            OpenThroughTheMenu(path);
            CountSamplings();
            ExpectMemoryMessage();
            EXPECT_EQ(box.Count(), 2u);
            EXPECT_EQ(samplings_, int(scene.FunSurfs.Count()));
            EXPECT_EQ(Held(), before);
            EXPECT_EQ(W().FrameListsHeld(), frameLists);
            EXPECT_TRUE(Picture() == picture);
            EXPECT_LE(MemoryJudge::TotalCharged() - memory.chargedAtStart, lists + MemoryJudge::Step);
        }
    }
}

// A frame count refused, for any reason, is not kept: after 确定 the message,
// the count, the options' boxes, the samples and the saved document as they
// were, and the saved document opens and draws. The point cap refuses 1,000
// frames of these graphs once they are sampled again (the dialog has closed:
// its boxes show the count in force); the memory left refuses 500, within the
// cap, at the dialog's OK (the dialog stays open, showing the count in force).
TEST_F(MemoryBound, ARefusedFrameCountIsNotKept) {
    const auto planeAnimation = [] {
        auto g = PlaneFunction(1, "sin(x+t)", 10000);
        g->GraphType = GraphType::Function2DAnimation;
        g->Animation = true;
        g->MaxT = 6;
        return g;
    };
    const auto surfaceAnimation = [] {
        auto g = Surface(1, 100);
        g->GraphType = GraphType::Surface3DAnimation;
        g->Animation = true;
        g->MaxT = 6;
        g->ExpressZ = "sin(x+t)*cos(y)";
        return g;
    };
    const struct {
        const char* what;
        std::int32_t kind;
        std::function<std::shared_ptr<Cls9>()> graph;
    } graphs[] = {{"a plane animation of 10,000 segments", 1, planeAnimation},
                  {"a surface animation of 100 x 100", 3, surfaceAnimation}};
    Start();
    for (const auto& g : graphs)
        for (const bool byMemory : {false, true}) {
            SCOPED_TRACE(std::string(g.what) + (byMemory ? ", refused by the memory left" : ", refused by the point cap"));
            const std::string path = Document("animated.pgp", {g.graph()}, g.kind);
            box.Answer(MsgAnswer::No);
            OpenThroughTheMenu(path);
            ASSERT_EQ(VisibleScene.FunSurfs.Count(), 1);
            const std::int32_t frames = FrameCount;
            const std::string before = Held();
            std::optional<FakeAvailableMemory> memory;
            if (byMemory) memory.emplace(FakeAvailableMemory::AvailableFor(10 * 1024));
            box.Clear();
            const std::optional<std::string> stayed = SetFrameCount(byMemory ? "500" : "1000");
            ASSERT_GE(box.Count(), 1u);
            EXPECT_EQ(box.Last().text, byMemory ? OutOfMemoryText() : "采样点数过多。");
            // Refused at the OK the dialog stays open with the count in force.
            EXPECT_EQ(stayed, byMemory ? std::optional<std::string>(std::to_string(frames)) : std::nullopt);
            memory.reset();
            EXPECT_EQ(FrameCount, frames);
            EXPECT_EQ(frmF19::FrameCountInBox(), frames);
            EXPECT_EQ(Held(), before);

            // Saved and opened again: the count in force, the graph drawn.
            const std::string saved = Path("saved.pgp");
            fileDialog.Choose(saved, 1);
            W().MenuItem("mnuFileSaveAs")->trigger();
            const std::optional<LoadedDocument> read = LoadDocument(saved, Axes);
            ASSERT_TRUE(read && read->Animation);
            EXPECT_EQ(read->Animation->FrameCount, frames);
            box.Answer(MsgAnswer::No);
            OpenThroughTheMenu(saved);
            EXPECT_EQ(box.Count(), 1u); // the save question alone
            ASSERT_EQ(W().RowCount(), 1);
            EXPECT_TRUE(W().List1->Ticked(0));
            EXPECT_EQ(VisibleScene.FunSurfs.Count(), 1);
            EXPECT_EQ(FrameCount, frames);
        }
}

// A document whose frame count its animations cannot sample (a count made
// by hand) opens with the sampling's message, and its list tells the truth:
// the row of the graph that draws nothing is unticked, the graph out of view;
// the other graphs are in view.
TEST_F(MemoryBound, AGraphItsFrameCountCannotSampleOpensUnticked) {
    auto moving = Surface(1, 100);
    moving->GraphType = GraphType::Surface3DAnimation;
    moving->Animation = true;
    moving->MaxT = 6;
    moving->ExpressZ = "sin(x+t)*cos(y)";
    FrameCount = 1000;
    const std::string path = Document("thousand.pgp", {moving, Surface(2, 10)});
    FrameCount = 10;
    Start();
    box.Clear();
    OpenThroughTheMenu(path);
    ASSERT_EQ(W().RowCount(), 2);
    EXPECT_EQ(box.Last().text, "采样点数过多。");
    EXPECT_FALSE(W().List1->Ticked(0));
    EXPECT_TRUE(W().List1->Ticked(1));
    ASSERT_EQ(VisibleScene.FunSurfs.Count(), 1);
    EXPECT_EQ(VisibleScene.FunSurfs.Item(1)->ID, 2);
    EXPECT_EQ(FrameCount, 1000);
}

} // namespace

// The spheres of a space document's points are compiled, one list a size,
// before the scene's lists, and charged to the same budget: a build that
// memory stops among them ends the sphere's list, so the build after it (the
// held document's again) compiles its own lists, with their axis texts,
// rather than into a list left open.
TEST_F(MemoryBound, MemoryRunningOutAmongThePointsSpheresLeavesNoListOpen) {
    // Pasted points (a paste keeps any size) of more sizes than one step of
    // the budget holds spheres of.
    RecordingClipboard clipboard;
    constexpr int Points = 400;
    clipboard.text = "3";
    for (int k = 0; k < Points; ++k) {
        auto p = Cls9::Init(k + 1, "p", GraphType::Point, CoordType::Cartesian, "1", "2", "3", 1, 1, 0, 0, 0, 0,
                            FillStyle::OneColor, 0, 0, 0, 1, 0, Show::FilledSurface, Smoothness::Smooth);
        p->PointSize = 1 + 0.01f * float(k);
        clipboard.text += ' ' + p->Save();
    }
    Start();
    HoldDocument();
    W().ClipboardGraphCount = Points;
    W().Rebuild();
    const QImage picture = Picture();
    const std::string before = Held();
    // Room for what the estimate foresees, not for a step of the budget.
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(8 * MiB));
    box.Clear();
    W().MenuItem("mnuEditPaste")->trigger();
    ExpectMemoryMessage();
    EXPECT_EQ(Held(), before);
    W().picDraw()->makeCurrent();
    GLint compiling = -1;
    glGetIntegerv(GL_LIST_INDEX, &compiling);
    W().picDraw()->doneCurrent();
    EXPECT_EQ(compiling, 0);
    EXPECT_TRUE(Picture() == picture);
    // With room, they are pasted and drawn.
    memory.Leave(4096 * MiB);
    box.Clear();
    W().MenuItem("mnuEditPaste")->trigger();
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_EQ(W().RowCount(), 2 + Points);
}

// A change registers each way back as it goes; memory that runs out while it
// registers one (the n-th of the command) takes the change back as surely as
// memory that runs out in its sampling or drawing: the part just made too,
// whose way back could not be kept. Each command, failing at each of its
// registrations in turn: the message, and the document as it was (the ID a
// new graph used up aside).
TEST_F(MemoryBound, AChangeWhoseWayBackCannotBeKeptIsTakenBackWhole) {
    const std::string other = Document("other.pgp", {Surface(1, 10)});
    RecordingClipboard clipboard;
    Start();
    HoldDocument();
    W().ClipboardGraphCount = 1;
    clipboard.text = ClipboardGraphText(3, *Surface(9, 10));
    const std::string before = Held(false);
    const struct {
        const char* command;
        std::function<void()> run;
        int registrations;
    } rows[] = {
        {"an open", [&] { OpenThroughTheMenu(other); }, 1},
        {"a paste", [&] { W().MenuItem("mnuEditPaste")->trigger(); }, 1},
        // The count, then each graph's samples.
        {"a frame count", [&] { EXPECT_EQ(SetFrameCount("20"), std::nullopt); }, 3},
        {"an edit", [&] { Run<frmF6>(EditRow(0), [&](frmF6& f) { Type(&f, {{"Text2", "x*y"}}); Ok(&f); }); }, 1},
        // The graph in the scenes; then its view's rotation, its row, its tick.
        {"a new graph",
         [&] { Run<frmF6>(Menu("mnuDraw3DCart"), [&](frmF6& f) { TypeSurface(f, "10"); Ok(&f); }); }, 4},
    };
    for (const auto& row : rows) {
        for (int failing = 1; failing <= row.registrations; ++failing) {
            SCOPED_TRACE(std::string(row.command) + ", registration " + std::to_string(failing));
            int registered = 0;
            faults_.undoStep = [&] { return ++registered == failing; };
            box.Clear();
            row.run();
            faults_.undoStep = nullptr;
            EXPECT_GE(registered, failing);
            ExpectMemoryMessage();
            EXPECT_EQ(Held(false), before);
            GraphIDCounter = 7;
        }
    }
    // A tick: the row unticked again.
    W().List1->SetTicked(0, false);
    const std::string unticked = Held();
    faults_.undoStep = [] { return true; };
    box.Clear();
    W().List1->SetTicked(0, true);
    faults_.undoStep = nullptr;
    ExpectMemoryMessage();
    EXPECT_EQ(Held(), unticked);
}

// An edit, a tick, an untick, a frame count and an open that memory stops
// while the view is drawn are taken back by swapping back what they
// replaced: the scenes, the graph objects with their very sample blocks, the
// rows with their labels and ticks, and the list's picture are as before, and
// the ways back ask for no memory at all (each watched as it runs: not one
// allocation of this thread, Qt's own included).
TEST_F(MemoryBound, AChangeIsTakenBackWithoutAskingForMemory) {
    const std::string other = Document("other.pgp", {Surface(1, 10)});
    Start();
    HoldDocument();
    const auto drawingOf = [](std::int32_t id) { return [id](const Cls9& g) { return g.ID == id; }; };
    const struct {
        const char* command;
        std::function<void()> prepare;
        std::function<void()> run;
        std::function<bool(const Cls9&)> fails;
        std::size_t messages;
    } rows[] = {
        {"an edit", nullptr,
         [&] {
             Run<frmF6>(EditRow(0), [&](frmF6& f) {
                 Type(&f, {{"Text2", "x*y"}, {"Text7", "30"}, {"Text10", "30"}});
                 Ok(&f);
                 EXPECT_TRUE(f.isVisible());
             });
         },
         [](const Cls9& g) { return g.ExpressZ == "x*y"; }, 1},
        {"an untick", nullptr, [&] { W().List1->SetTicked(1, false); }, drawingOf(4), 1},
        {"a tick", [&] { W().List1->SetTicked(0, false); }, [&] { W().List1->SetTicked(0, true); }, drawingOf(4), 1},
        {"a frame count", [&] { W().List1->SetTicked(0, true); },
         [&] { EXPECT_EQ(SetFrameCount("20"), std::nullopt); }, drawingOf(4), 1},
        // The save question, then the message.
        {"an open", nullptr, [&] { OpenThroughTheMenu(other); }, drawingOf(1), 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        if (row.prepare) row.prepare();
        frmF19::ShowSettings(FrameCount, FramesPerSecond);
        W().Rebuild();
        const std::string before = Held();
        const QImage list = W().List1->grab().toImage();
        std::vector<const SamplePoint*> blocks;
        for (const auto& e : DocumentScene.FunSurfs) blocks.push_back(e.graph->Vert3D.Data());
        int steps = 0;
        std::int64_t allocations = 0;
        faults_.undoRun = [&](const std::function<void()>& step) {
            const AllocationWatch watch;
            step();
            allocations += watch.Count();
            ++steps;
        };
        faults_.drawing = row.fails;
        box.Clear();
        row.run();
        faults_.undoRun = nullptr;
        faults_.drawing = nullptr;
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), row.messages);
        EXPECT_GE(steps, 1);
        EXPECT_EQ(allocations, 0);
        EXPECT_EQ(Held(), before);
        EXPECT_EQ(frmF19::FrameCountInBox(), FrameCount);
        std::vector<const SamplePoint*> blocksAfter;
        for (const auto& e : DocumentScene.FunSurfs) blocksAfter.push_back(e.graph->Vert3D.Data());
        EXPECT_EQ(blocksAfter, blocks);
        EXPECT_TRUE(W().List1->grab().toImage() == list);
    }
}

// A way back that fails leaves the others to run, last first, and is said
// once: after memory ran out, one box saying so and that the change could not
// be taken back whole; after a refusal that said its own message, that box
// follows it. The window goes on: the next command is made as usual.
TEST_F(MemoryBound, AWayBackThatFailsIsSaidOnceAndTheOthersRun) {
    Start();
    HoldDocument();
    const auto edit = [&](const char* z) {
        Run<frmF6>(EditRow(0), [&](frmF6& f) {
            Type(&f, {{"Text2", z}});
            box.Clear();
            Ok(&f);
        });
    };
    // The runs of an edit's ways back: the row's label, then the graph.
    const struct {
        const char* what;
        int failing;
        bool labelBack;
        bool graphBack;
    } cases[] = {{"the label's way back fails", 1, false, true}, {"the graph's way back fails", 2, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string label = W().RowText(0);
        int runs = 0;
        faults_.undoRun = [&](const std::function<void()>& step) {
            if (++runs == c.failing) throw std::bad_alloc();
            step();
        };
        faults_.drawing = [](const Cls9& g) { return g.ExpressZ == "x*y"; };
        edit("x*y");
        faults_.undoRun = nullptr;
        faults_.drawing = nullptr;
        EXPECT_EQ(runs, 2);
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, OutOfMemoryText() + NotTakenBackText());
        EXPECT_EQ(box.Last().title, "出错");
        EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
        EXPECT_EQ(W().RowText(0) == label, c.labelBack);
        EXPECT_EQ(DocumentScene.FunSurfs.Item(1)->ExpressZ != "x*y", c.graphBack);
        // The window goes on: an edit that fits is made, without a message.
        edit("x+y");
        EXPECT_EQ(box.Count(), 0u);
        EXPECT_EQ(DocumentScene.FunSurfs.Item(1)->ExpressZ, "x+y");
        EXPECT_EQ(VisibleScene.FunSurfs.Item(1), DocumentScene.FunSurfs.Item(1));
        EXPECT_EQ(DocumentScene.FunSurfs.Item(1)->Vert3D.Count(), 21 * 21);
        EXPECT_NE(W().RowText(0).find("x+y"), std::string::npos);
        edit("sin(x)*cos(y)");
    }

    // A frame count its graph's sampling refuses (the point cap, its own
    // message said): of its two ways back the count's fails, the graph's
    // samples go back; the box follows the sampling's message.
    auto moving = PlaneFunction(1, "sin(x+t)", 10000);
    moving->GraphType = GraphType::Function2DAnimation;
    moving->Animation = true;
    moving->MaxT = 6;
    box.Answer(MsgAnswer::No);
    OpenThroughTheMenu(Document("animated.pgp", {moving}, 1));
    ASSERT_EQ(VisibleScene.FunSurfs.Count(), 1);
    const std::int32_t frames = FrameCount;
    const SamplePoint* samples = VisibleScene.FunSurfs.Item(1)->Anim2D.Data();
    ASSERT_NE(samples, nullptr);
    int runs = 0;
    faults_.undoRun = [&](const std::function<void()>& step) {
        if (++runs == 2) throw std::bad_alloc();
        step();
    };
    box.Clear();
    EXPECT_EQ(SetFrameCount("1000"), std::nullopt);
    faults_.undoRun = nullptr;
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(box.Count(), 2u);
    EXPECT_EQ(box.requests[0].text, "采样点数过多。");
    EXPECT_EQ(box.Last().text, NotTakenBackText());
    EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
    EXPECT_EQ(FrameCount, 1000);
    EXPECT_EQ(VisibleScene.FunSurfs.Item(1)->Anim2D.Data(), samples);
    // The window goes on: the count it had is set again, and sampled.
    box.Clear();
    EXPECT_EQ(SetFrameCount(std::to_string(frames).c_str()), std::nullopt);
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_EQ(FrameCount, frames);
    EXPECT_EQ(VisibleScene.FunSurfs.Item(1)->Anim2D.Upper(1), frames);
}

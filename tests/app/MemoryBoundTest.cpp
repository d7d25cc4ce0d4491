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
#include "dialogs/frmF19.h"
#include "dialogs/special/frmF6.h"
#include "document/ClipboardExchange.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFile.h"
#include "document/GraphLabels.h"
#include "platform/CheckListBox.h"
#include "scene/Cls3.h"
#include "tests/app/GraphCommandFixture.h"
#include "tests/document/LargeDocuments.h"

#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>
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

    QTemporaryDir dir_;
    int samplings_ = 0;
};

// 10 MiB for graphs: a surface of 400 x 400 segments (160,801 nodes, some
// 30 MB sampled and drawn) does not fit, one of 60 x 60 does.
TEST_F(MemoryBound, ADocumentThatDoesNotFitIsRefusedAndOneThatFitsOpens) {
    const std::string big = Document("big.pgp", {Surface(1, 400)});
    const std::string small = Document("small.pgp", {Surface(1, 60)});
    Start();
    HoldDocument();
    const std::string before = Held();
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(10 * MiB));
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
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(10 * MiB));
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
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(10 * MiB));
    box.Clear();
    W().MenuItem("mnuEditPaste")->trigger();
    ExpectMemoryMessage();
    EXPECT_EQ(Held(), before);

    // With room for it, it is pasted.
    memory.bytes = FakeAvailableMemory::AvailableFor(100 * MiB);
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
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(8 * MiB));
    for (const std::string& path : {tiny, damaged}) {
        SCOPED_TRACE(path);
        memory.asked = 0;
        OpenThroughTheMenu(path);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 2u); // the save question, then the message
        EXPECT_EQ(memory.asked, 1);
        EXPECT_EQ(Held(), before);
    }

    // As many records as the clipboard's count names.
    W().ClipboardGraphCount = 6;
    clipboard.text = "3";
    for (int id = 1; id <= 6; ++id) clipboard.text += " " + LargestDistinctTable(id)->SaveTable();
    box.Clear();
    memory.asked = 0;
    W().MenuItem("mnuEditPaste")->trigger();
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_EQ(memory.asked, 1);
    EXPECT_EQ(Held(), before);

    // With room, the damaged copy is read to its end.
    memory.bytes = FakeAvailableMemory::AvailableFor(4096 * MiB);
    OpenThroughTheMenu(damaged);
    EXPECT_EQ(box.Last().text, "文件格式不正确。");
    EXPECT_EQ(Held(), before);
}

// Started with such a document: the message, then a new plane document.
TEST_F(MemoryBound, ACommandLineDocumentOfManyTinyGraphsLeavesANewPlaneDocument) {
    const std::string damaged = TinyTables("damaged.pgp", "99");
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(8 * MiB));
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
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(10 * MiB));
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
    SetSampleAllocationFailure([&arrays] { return ++arrays == 4; });
    OpenThroughTheMenu(three);
    ExpectMemoryMessage();
    EXPECT_EQ(arrays, 4);
    EXPECT_EQ(samplings_, 2);
    EXPECT_EQ(Held(), before);

    SetSampleAllocationFailure([] { return true; });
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
    SetSampleAllocationFailure(nullptr);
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

    SetDrawingAllocationFailure([](const Cls9& g) { return g.ID == 8; });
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

    SetDrawingAllocationFailure([](const Cls9& g) { return g.ExpressZ == "x*y"; });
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
    SetDrawingAllocationFailure(nullptr);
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
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(10 * 1024));
        box.Clear();
        W().List1->SetTicked(0, true);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 1u);
        EXPECT_EQ(samplings_, 0);
        EXPECT_FALSE(W().List1->Ticked(0));
        EXPECT_EQ(Held(), unticked);
    }

    int arrays = 0;
    SetSampleAllocationFailure([&arrays] { return ++arrays == 2; });
    box.Clear();
    W().List1->SetTicked(0, true);
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_FALSE(W().List1->Ticked(0));
    EXPECT_EQ(VisibleScene.FunSurfs.Count(), 1);
    SetSampleAllocationFailure(nullptr);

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
        FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(10 * 1024));
        CountSamplings();
        options("500", true);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 1u);
        EXPECT_EQ(samplings_, 0);
        EXPECT_EQ(FrameCount, 12);
        EXPECT_EQ(Held(), before);
    }

    int arrays = 0;
    SetSampleAllocationFailure([&arrays] { return ++arrays == 2; });
    options("500", false);
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 1u);
    EXPECT_EQ(FrameCount, 12);
    EXPECT_EQ(frmF19::FrameCountInBox(), 12);
    EXPECT_EQ(Held(), before);
    SetSampleAllocationFailure(nullptr);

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
    SetDrawingAllocationFailure([&drawings](const Cls9& g) { return g.Animation && ++drawings == 5; });
    OpenThroughTheMenu(animated);
    ExpectMemoryMessage();
    EXPECT_EQ(drawings, 5);
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(W().FrameListsHeld(), 0);
    SetDrawingAllocationFailure(nullptr);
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
    auto zero = Cls9::Init(1, "z", GraphType::Function2D, CoordType::PlaneCartesian, "0", "x", "x-x", 30, 30, -25,
                           25, -25, 25, FillStyle::OneColor, 0xFF0000, 0xFF0000, 255, 1, Material::Metal,
                           Show::Wireframe, Smoothness::Smoother);
    zero->FunForm = FunForm::Implicit;
    zero->Show2DCurve = true;
    const struct {
        const char* what;
        std::string path;
    } documents[] = {
        {"level lines of a busy function", Document("contour.pgp", {contour}, 7)},
        {"an implicit curve zero everywhere", Document("zero.pgp", {zero}, 1)},
    };
    Start();
    HoldDocument();
    const std::string before = Held();
    FakeAvailableMemory memory(FakeAvailableMemory::AvailableFor(12 * MiB));
    CountSamplings();
    for (const auto& d : documents) {
        SCOPED_TRACE(d.what);
        samplings_ = 0;
        OpenThroughTheMenu(d.path);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 2u); // the save question, then the message
        // Judged to fit: sampled, and stopped while drawn.
        EXPECT_EQ(samplings_, 1);
        EXPECT_EQ(Held(), before);
    }
    memory.bytes = FakeAvailableMemory::AvailableFor(4096 * MiB);
    for (const auto& d : documents) {
        SCOPED_TRACE(d.what);
        OpenThroughTheMenu(d.path);
        EXPECT_EQ(box.Count(), 1u); // the save question alone
        EXPECT_EQ(W().RowCount(), 1);
    }
}

} // namespace

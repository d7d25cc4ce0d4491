// Memory a released drawing held goes back to the system, in the shown main
// window: after a large surface is drawn and then released (a new document,
// 全部删除, its row deleted, a small document opened in its place), the
// resident size is back near the empty window's, measured before the
// drawing. Every judgement of the memory left reads what the system has
// left, so memory kept would count against the next document.
#include "core/Globals.h"
#include "document/DocumentFile.h"
#include "document/GraphLabels.h"
#include "platform/CheckListBox.h"
#include "scene/Cls3.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/GlRenderer.h"

#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
// What the resident size may stay above the empty window's.
constexpr std::int64_t Kept = 64 * MiB;
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocator keeps what is freed in its quarantine:
// the releases run on a smaller surface, their resident sizes not held.
constexpr bool ResidentSizesHold = false;
constexpr std::int32_t Segments = 300;
#else
constexpr bool ResidentSizesHold = true;
constexpr std::int32_t Segments = 1500;
#endif

std::int64_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(std::strlen("VmRSS:"))) * 1024;
    return -1;
}

// z = sin(x*y) over -3..3 of n x n segments, as the space dialog makes it.
std::shared_ptr<Cls9> Surface(std::int32_t id, std::int32_t n) {
    auto g = Cls9::Init(id, "s", GraphType::Surface3D, CoordType::Cartesian, "x", "y", "sin(x*y)", n, n, -3, 3, -3, 3,
                        FillStyle::TopToBottom, 255, 0xFF0000, 0, 1, 1, Show::FilledSurface, Smoothness::Smooth);
    g->FunForm = FunForm::Explicit;
    return g;
}

class FreedMemory : public MainWindowFixture {
protected:
    // The document files are read and written for real.
    FreedMemory() { SetDocumentCommands(nullptr); }
    // What the driver frees of a released drawing is llvmpipe's to say.
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (const auto missing = MeasuredRendererMissing()) GTEST_SKIP() << *missing;
    }

    // A space document of a small surface, written as a ".pgp" file.
    std::string SmallDocument() {
        Cls8 scene;
        Add(scene, Surface(1, 10));
        const std::string path = dir_.filePath("small.pgp").toStdString();
        EXPECT_EQ(SaveDocumentFile(QString::fromStdString(path), ComposeDocumentText(3, scene, Cls3{})),
                  SaveResult::Written);
        return path;
    }

    // The resident size above the empty window's once the drawing is in,
    // and once it is released.
    struct Figures {
        std::int64_t drawn = 0;
        std::int64_t left = 0;
    };
    // A new window's empty space document measured, a surface of n x n
    // segments drawn through its ticked row, then `release`.
    Figures DrawAndRelease(std::int32_t n, const std::function<void()>& release) {
        Start(QString(), QSize(640, 480));
        W().mnuFileNew3D_Click();
        // The empty window as it is, without what the allocator holds free
        // from before (earlier tests, the window's start).
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        const std::int64_t empty = ResidentBytes();
        {
            const auto g = Surface(1, n);
            Add(DocumentScene, g);
            GraphIDCounter = 2;
            W().AddTickedRow(DocumentRowLabel(3, *g));
            EXPECT_TRUE(g->Vert3D.Exists());
        }
        Figures f;
        f.drawn = ResidentBytes() - empty;
        box.Clear();
        release();
        // What the release said: only the save question, if it asked.
        for (const MessageRequest& m : box.requests) EXPECT_EQ(m.text, "是否保存当前图形？");
        f.left = ResidentBytes() - empty;
        std::printf("%d x %d surface: drawn %lld MB, left %lld MB\n", n, n, static_cast<long long>(f.drawn / MiB),
                    static_cast<long long>(f.left / MiB));
        return f;
    }

    QTemporaryDir dir_;
};

// Each way a drawing is released. The drawing adds hundreds of MB (without
// the memory given back, the allocator keeps nearly all of it); what is left
// must be within Kept of the empty window.
TEST_F(FreedMemory, ReleasedDrawingGoesBackToTheSystem) {
    ASSERT_TRUE(dir_.isValid());
    const std::string small = SmallDocument();
    struct Case {
        const char* what;
        std::function<void()> release;
        std::int64_t graphsAfter;
    };
    const Case cases[] = {
        {"new document",
         [&] {
             box.Answer(MsgAnswer::No); // the save question
             W().mnuFileNew3D_Click();
         },
         0},
        {"delete all",
         [&] { W().MenuItem("mnuEditDelAll")->trigger(); }, 0},
        {"delete the graph's row",
         [&] {
             W().List1->SetListIndex(0);
             W().MenuItem("mnuEditDelete")->trigger();
         },
         0},
        {"open a small document",
         [&] {
             box.Answer(MsgAnswer::No); // the save question
             fileDialog.Choose(small);
             W().MenuItem("mnuFileOpen")->trigger();
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Figures f = DrawAndRelease(Segments, c.release);
        if (ResidentSizesHold) {
            EXPECT_GT(f.drawn, 2 * Kept);
            EXPECT_LE(f.left, Kept);
        }
        EXPECT_EQ(DocumentScene.FunSurfs.Count(), c.graphsAfter);
        EXPECT_EQ(VisibleScene.FunSurfs.Count(), c.graphsAfter);
    }
}

} // namespace

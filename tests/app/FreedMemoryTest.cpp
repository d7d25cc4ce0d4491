// Memory a released drawing held goes back to the system, in the shown main
// window: after a large surface is drawn and then released (a new document,
// 全部删除, its row deleted, a small document opened in its place), the
// resident size is back near the empty window's, measured before the
// drawing. Every judgement of the memory left reads what the system has
// left, so memory kept would count against the next document.
#include "app/HeldGraphs.h"
#include "core/FreedMemory.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "dialogs/functions/GraphDialogSteps.h"
#include "document/DocumentFile.h"
#include "document/GraphLabels.h"
#include "platform/CheckListBox.h"
#include "render/GraphMemory.h"
#include "scene/Cls3.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/GlRenderer.h"

#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>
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
// Nor is it glibc's: mallinfo2 tells nothing of what it holds, so that no
// work ever gives memory back.
constexpr bool AllocatorIsGlibcs = false;
#else
constexpr bool ResidentSizesHold = true;
constexpr std::int32_t Segments = 1500;
constexpr bool AllocatorIsGlibcs = true;
#endif

// z = f over -3..3 of n x n segments, as the space dialog makes it.
std::shared_ptr<Cls9> Surface(std::int32_t id, std::int32_t n, const std::string& f = "sin(x*y)") {
    auto g = Cls9::Init(id, "s", GraphType::Surface3D, CoordType::Cartesian, "x", "y", f, n, n, -3, 3, -3, 3,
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
    // A new window's empty space document measured (returned), then a
    // surface of n x n segments drawn through its ticked row.
    std::int64_t EmptyThenSurface(std::int32_t n) {
        Start(QString(), QSize(640, 480));
        W().mnuFileNew3D_Click();
        // The empty window as it is, without what the allocator holds free
        // from before (earlier tests, the window's start); the resident size
        // is where growth counts from.
        ReturnFreedMemory();
        const std::int64_t empty = ResidentBytes();
        const auto g = Surface(1, n);
        Add(DocumentScene, g);
        GraphIDCounter = 2;
        W().AddTickedRow(DocumentRowLabel(3, *g));
        EXPECT_TRUE(g->Vert3D.Exists());
        return empty;
    }

    // A surface drawn as above, then `release`.
    Figures DrawAndRelease(std::int32_t n, const std::function<void()>& release) {
        const std::int64_t empty = EmptyThenSurface(n);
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
        {"new document after two edits",
         [&] {
             W().List1->SetListIndex(0);
             for (const char* f : {"cos(x*y)", "sin(x)*cos(y)"}) {
                 const auto edited = Surface(1, Segments, f);
                 EXPECT_TRUE(ReplaceEditedGraph(*edited, LabelSource::frmF5));
             }
             box.Answer(MsgAnswer::No); // the save question
             W().mnuFileNew3D_Click();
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

// Blocks of 1000 bytes, touched (resident), `bytes` of them.
std::vector<void*> TouchedBlocks(std::int64_t bytes) {
    std::vector<void*> blocks;
    for (std::int64_t k = 0; k < bytes / 1000; ++k) {
        auto* block = static_cast<char*>(std::malloc(1000));
        if (block == nullptr) break;
        std::memset(block, 1, 1000);
        blocks.push_back(block);
    }
    return blocks;
}

// Every other block freed: blocks that cannot join, as a long drawing leaves
// the heap.
void FreeEveryOther(std::vector<void*>& blocks) {
    for (std::size_t k = 0; k < blocks.size(); k += 2) {
        std::free(blocks[k]);
        blocks[k] = nullptr;
    }
}

// The allocator is looked at (mallinfo2 walks every free chunk; so does the
// trim) only when a cheap sign calls for it. A small work gives nothing back
// when the resident size has not grown since the last look, however much the
// allocator holds free (here 100 MB in blocks that cannot join, freed after
// a work looked at them in use, as a large document's are while it is held).
// Memory that grew the resident size and was freed outside any work (a
// paint's, here 200 MB) goes back at the next work's end, once.
TEST_F(FreedMemory, ASmallWorkLooksOnlyWhenTheResidentSizeGrew) {
    if (!AllocatorIsGlibcs) GTEST_SKIP() << "the sanitizer's allocator tells glibc's figures nothing of what it holds";
    Start(QString(), QSize(640, 480));
    W().mnuFileNew3D_Click();
    std::int32_t id = 0;
    const auto smallWork = [&] {
        const auto g = Surface(++id, 10);
        Add(DocumentScene, g);
        GraphIDCounter = id + 1;
        W().AddTickedRow(DocumentRowLabel(3, *g));
        EXPECT_TRUE(g->Vert3D.Exists());
        EXPECT_EQ(box.Count(), 0u);
    };
    ReturnFreedMemory();
    std::vector<void*> held = TouchedBlocks(200 * MiB);
    ASSERT_EQ(held.size(), std::size_t(200 * MiB / 1000));
    // The resident size grew by 200 MB since the return: the allocator is
    // looked at, and what it holds free from before may go back.
    smallWork();
    std::int64_t returns = FreedMemoryReturns();
    FreeEveryOther(held);
    EXPECT_GE(AllocatorHolds().free, 90 * MiB);
    smallWork();
    smallWork();
    EXPECT_EQ(FreedMemoryReturns(), returns);
    for (void* block : held) std::free(block);
    ReturnFreedMemory();

    // Freed outside any work after the resident size grew by it.
    std::vector<void*> passing = TouchedBlocks(200 * MiB);
    const std::int64_t peak = ResidentBytes();
    for (void* block : passing) std::free(block);
    returns = FreedMemoryReturns();
    smallWork();
    EXPECT_EQ(FreedMemoryReturns(), returns + 1);
    if (ResidentSizesHold) {
        EXPECT_LE(ResidentBytes(), peak - 150 * MiB);
    }
    smallWork();
    EXPECT_EQ(FreedMemoryReturns(), returns + 1);
}

// A release of less than the threshold gives nothing back, nor looks: a
// 400 x 400 surface (tens of MB of samples and lists) deleted.
TEST_F(FreedMemory, ASmallReleaseGivesNothingBack) {
    if (!AllocatorIsGlibcs) GTEST_SKIP() << "the sanitizer's allocator tells glibc's figures nothing of what it holds";
    const std::int64_t empty = EmptyThenSurface(400);
    const std::int64_t drawn = ResidentBytes() - empty;
    const std::int64_t held = HeldGraphBytes();
    std::printf("400 x 400 surface: drawn %lld MB, holds %lld MB\n", static_cast<long long>(drawn / MiB),
                static_cast<long long>(held / MiB));
    EXPECT_GT(held, 8 * MiB);
    EXPECT_LT(held, FreedMemoryWorthReturning);
    const std::int64_t returns = FreedMemoryReturns();
    W().List1->SetListIndex(0);
    W().MenuItem("mnuEditDelete")->trigger();
    EXPECT_EQ(DocumentScene.FunSurfs.Count(), 0);
    EXPECT_EQ(FreedMemoryReturns(), returns);
}

// What a deletion or an open says it releases (HeldGraphBytes): each graph's
// samples, and its part of the view's lists where it is shown. A graph that is
// one object in both scenes (the document's and the visible one) is counted
// once, a copy in the document again; a graph's ID picks its own.
class HeldGraphs : public SceneFixture {};

TEST_F(HeldGraphs, EachGraphHeldIsCountedOnce) {
    DocumentKind = 3;
    const auto a = Surface(1, 200);
    const auto aCopy = Surface(1, 200);
    const auto b = Surface(2, 60, "x*y");
    // What a graph's samples take, and with its part of the lists.
    const auto sampled = [](Cls9& g) { return SampleBytes(g, FrameCount); };
    const auto shown = [&](Cls9& g) { return sampled(g) + DrawingBytes(g, DocumentKind); };
    ASSERT_GT(sampled(*a), 0);
    ASSERT_GT(shown(*a), sampled(*a));
    ASSERT_NE(shown(*a), shown(*b));
    struct Row {
        const char* what;
        std::vector<std::shared_ptr<Cls9>> visible, document;
        std::optional<std::int32_t> id;
        std::int64_t held;
    };
    const Row rows[] = {
        {"shown alone", {a}, {}, std::nullopt, shown(*a)},
        {"in the document alone", {}, {a}, std::nullopt, sampled(*a)},
        {"one object in both scenes", {a}, {a}, std::nullopt, shown(*a)},
        {"a copy in the document", {a}, {aCopy}, std::nullopt, shown(*a) + sampled(*aCopy)},
        {"two graphs in both scenes", {a, b}, {a, b}, std::nullopt, shown(*a) + shown(*b)},
        {"the first of two by its ID", {a, b}, {a, b}, 1, shown(*a)},
        {"the second of two by its ID", {a, b}, {b, a}, 2, shown(*b)},
        {"an ID no graph has", {a, b}, {a, b}, 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        VisibleScene.FunSurfs.Clear();
        DocumentScene.FunSurfs.Clear();
        for (const auto& g : row.visible) Add(VisibleScene, g);
        for (const auto& g : row.document) Add(DocumentScene, g);
        EXPECT_EQ(HeldGraphBytes(row.id), row.held);
    }
}

// The allocator's arenas: however many threads allocate, they share two
// (the test program keeps them few from its start, as the program does).
TEST(MemoryArenas, ThreadsThatAllocateShareTwoArenas) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "glibc's own allocator only";
#else
    std::atomic<int> allocated{0};
    std::vector<std::thread> threads;
    for (int k = 0; k < 6; ++k)
        threads.emplace_back([&allocated] {
            void* p = std::malloc(1000);
            ++allocated;
            // Every thread holds its block until all have one.
            while (allocated < 6) std::this_thread::yield();
            std::free(p);
        });
    for (std::thread& t : threads) t.join();
    char* text = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    ASSERT_NE(out, nullptr);
    malloc_info(0, out);
    std::fclose(out);
    int heaps = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at) ++heaps;
    std::free(text);
    EXPECT_GE(heaps, 1);
    EXPECT_LE(heaps, 2);
#endif
}

// An edit of the large surface, and one the budget stops and takes back:
// what the drawing before (or the copy begun) held goes back when the work
// ends.
TEST_F(FreedMemory, AnEditAndAStoppedChangeGiveBackWhatTheyFreed) {
    if (!AllocatorIsGlibcs) GTEST_SKIP() << "the sanitizer's allocator tells glibc's figures nothing of what it holds";
    const std::int64_t empty = EmptyThenSurface(Segments);
    const std::int64_t drawn = ResidentBytes() - empty;
    W().List1->SetListIndex(0);

    std::int64_t returns = FreedMemoryReturns();
    const auto edited = Surface(1, Segments, "cos(x*y)");
    EXPECT_TRUE(ReplaceEditedGraph(*edited, LabelSource::frmF5));
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_GT(FreedMemoryReturns(), returns);
    const std::int64_t afterEdit = ResidentBytes() - empty;
    std::printf("edit: drawn %lld MB, after %lld MB\n", static_cast<long long>(drawn / MiB),
                static_cast<long long>(afterEdit / MiB));
    if (ResidentSizesHold) {
        EXPECT_LE(afterEdit, drawn + Kept);
    }

    {
        // Let in by the estimate, stopped by the budget as it draws.
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(std::int64_t(64) << 30));
        memory.DrawingTakesIt(MemoryMargin(std::int64_t(64) << 30) + 3 * MemoryJudge::Step);
        returns = FreedMemoryReturns();
        const auto stopped = Surface(1, Segments, "sin(x)*y");
        EXPECT_FALSE(ReplaceEditedGraph(*stopped, LabelSource::frmF5));
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, OutOfMemoryText());
        EXPECT_GT(FreedMemoryReturns(), returns);
    }
    const std::int64_t afterStop = ResidentBytes() - empty;
    std::printf("stopped change: after %lld MB\n", static_cast<long long>(afterStop / MiB));
    if (ResidentSizesHold) {
        EXPECT_LE(afterStop, drawn + Kept);
    }
}

} // namespace

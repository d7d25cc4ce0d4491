// The textures of textured surfaces under the memory bound, in the shown main
// window with the real document files, sparse texture files of any size and a
// small fake for the memory the machine has left: what their loads take is
// judged with the rest of a document before any picture is read, and charged
// to the compile's judge before its pixels are; either way a texture that
// does not fit ends in the one message with the document held kept.
#include "core/AvailableMemory.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "document/DocumentFile.h"
#include "document/LoadedDocument.h"
#include "platform/CheckListBox.h"
#include "render/GraphMemory.h"
#include "scene/Cls15.h"
#include "scene/Cls3.h"
#include "scene/TextureCache.h"
#include "tests/app/GraphCommandFixture.h"
#include "tests/support/RunFolder.h"
#include "tests/support/ScriptedFaults.h"
#include "tests/support/SparseFiles.h"

#include <QImage>
#include <QTemporaryDir>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::int64_t MiB = 1024 * 1024;

// A surface over -3..3 of 10 x 10 segments, textured with `file` when given.
std::shared_ptr<Cls9> Surface(std::int32_t id, const std::string& file = std::string()) {
    auto g = Cls9::Init(id, "s", GraphType::Surface3D, CoordType::Cartesian, "x", "y", "sin(x)*cos(y)", 10, 10, -3,
                        3, -3, 3, FillStyle::TopToBottom, 255, 0xFFFFFF, 0, 1, 1, Show::FilledSurface,
                        Smoothness::Smooth);
    g->FunForm = FunForm::Explicit;
    g->ShowTex = !file.empty();
    g->TexName = file;
    return g;
}

class TextureMemory : public GraphCommandFixture {
protected:
    TextureMemory() { SetDocumentCommands(nullptr); }

    std::string Path(const char* name) { return dir_.filePath(QString::fromLatin1(name)).toStdString(); }
    // A space document of these graphs written as a ".pgp" file.
    std::string Document(const char* name, const std::vector<std::shared_ptr<Cls9>>& graphs) {
        Cls8 scene;
        for (const auto& g : graphs) Add(scene, g);
        const std::string path = Path(name);
        EXPECT_EQ(SaveDocumentFile(QString::fromStdString(path), ComposeDocumentText(3, scene, Cls3{})),
                  SaveResult::Written);
        return path;
    }
    // A raw texture of 64 rows of `w` texels in squares of black and white,
    // its header saying `claimedW` texels a row.
    std::string Checks(const char* name, std::int32_t w = 64, std::int32_t claimedW = 64) {
        const std::string path = Path(name);
        std::ofstream out(path, std::ios::binary);
        for (std::int32_t v : {claimedW, std::int32_t(64)})
            for (int k = 0; k < 4; ++k) out.put(char((std::uint32_t(v) >> (8 * k)) & 0xff));
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < w; ++x) {
                const char c = ((x / 8 + y / 8) % 2 == 0) ? char(255) : char(0);
                out << c << c << c;
            }
        return path;
    }
    // What opening the document asks of memory, judged as the window judges
    // it (frmF1::ApplyDocument).
    std::int64_t AskedToOpen(const std::string& path) {
        std::optional<LoadedDocument> d = LoadDocument(path, Axes);
        EXPECT_TRUE(d);
        if (!d) return 0;
        GraphMemory next(d->Animation ? d->Animation->FrameCount : FrameCount);
        next.TakeDocument(d->DocumentKind, d->Axes);
        for (DocumentRow& row : d->Rows) {
            next.AddShown(*row.Graph);
            next.AddSampled(*row.Graph);
        }
        return MemoryAsked(GraphMemory(VisibleScene, FrameCount), next);
    }
    // The document held: a space document of a plain surface.
    void HoldDocument() {
        W().mnuFileNew3D_Click();
        Axes.TitleX = std::string("held");
        const auto g = Surface(4);
        Add(DocumentScene, g);
        W().AddTickedRow("held");
        GraphIDCounter = 4;
    }
    // What a user has of the document: its text, rows and ticks, the graph
    // objects in view.
    std::string Held() {
        std::string s = ComposeDocumentText(DocumentKind, VisibleScene, Axes) + "\n";
        for (int r = 0; r < W().RowCount(); ++r) s += W().RowText(r) + (W().List1->Ticked(r) ? " [x]\n" : " [ ]\n");
        for (const auto& e : VisibleScene.FunSurfs)
            s += e.key + " " + std::to_string(reinterpret_cast<std::uintptr_t>(e.graph.get())) + "\n";
        return s + "counter " + std::to_string(GraphIDCounter);
    }
    void ExpectMemoryMessage() {
        ASSERT_GE(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, "图形需要的内存超过了这台计算机可用的内存。");
        EXPECT_EQ(box.Last().title, "出错");
        EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
    }
    void Open(const std::string& path) {
        box.Clear();
        box.Answer(MsgAnswer::No); // the save question
        fileDialog.Choose(path);
        W().MenuItem("mnuFileOpen")->trigger();
    }
    QImage Picture() { return W().picDraw()->grabFramebuffer(); }
    // Pixels of the view that are nearly black: a surface of this light and
    // colours has none but for a black texture.
    int DarkPixels() {
        return PixelsWhere([](QRgb c) { return qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; });
    }

    QTemporaryDir dir_;
    CountingPictures pictures_;
};

// Four surfaces, each textured with a picture of its own as large as a raw
// texture may be (16384 x 16384: 1.75 GiB each to load) or a BMP Qt decodes
// (4096 x 4096), on a machine with 1 GiB for graphs: refused with the message
// before any picture is read or anything drawn, the document held kept. The
// same surfaces without textures open.
TEST_F(TextureMemory, TexturesThatDoNotFitAreRefusedBeforeAnyIsRead) {
    std::vector<std::shared_ptr<Cls9>> textured, plain;
    std::vector<std::string> files;
    for (const char* name : {"one.mot", "two.mot", "three.mot"})
        files.push_back(SparseRaw(Path(name), 16384, 16384));
    files.push_back(SparseBmp(Path("four.bmp"), 4096, 4096));
    for (std::int32_t id = 1; id <= 4; ++id) {
        textured.push_back(Surface(id, files[std::size_t(id - 1)]));
        plain.push_back(Surface(id));
    }
    const std::string document = Document("textured.pgp", textured);
    const std::string plainDocument = Document("plain.pgp", plain);
    Start();
    HoldDocument();
    const std::string before = Held();
    const QImage picture = Picture();
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(1024 * MiB));
    const std::int64_t charged = MemoryJudge::TotalCharged();
    Open(document);
    ExpectMemoryMessage();
    EXPECT_EQ(box.Count(), 2u); // the save question, then the message
    EXPECT_EQ(Held(), before);
    EXPECT_TRUE(Picture() == picture);
    // Nothing compiled, so no pixel read: the pictures' headers alone.
    EXPECT_EQ(pictures_.PixelReads(), 0);
    EXPECT_EQ(pictures_.sizeReads[files[3]], 1);
    EXPECT_LT(MemoryJudge::TotalCharged() - charged, MemoryJudge::Step); // the reading's rows alone
    for (const std::string& file : files) EXPECT_EQ(CachedTextureName(file), 0u) << file;

    Open(plainDocument);
    EXPECT_EQ(box.Count(), 1u); // the save question alone
    EXPECT_EQ(W().RowCount(), 4);
}

// The estimate counts a texture at what its load takes: with a byte less
// than the document asks, the message; with just that, the surface drawn
// with its texture. A texture whose file gives none (a header that says more
// than the file holds, sides that are no powers of two) asks for nothing and
// leaves the surface drawn plain, without a word.
TEST_F(TextureMemory, AJustFittingTextureDrawsAndOneThatGivesNoneAsksForNothing) {
    const std::string checks = Checks("checks.mot");
    const std::string document = Document("checks.pgp", {Surface(1, checks)});
    const std::string plainDocument = Document("plain.pgp", {Surface(1)});
    const std::string lyingDocument = Document("lying.pgp", {Surface(1, Checks("lying.mot", 63, 64))});
    const std::string oddDocument = Document("odd.pgp", {Surface(1, Checks("odd.mot", 60, 60))});
    Start();
    HoldDocument();
    const std::string before = Held();
    const std::int64_t asked = AskedToOpen(document);
    EXPECT_EQ(asked - AskedToOpen(plainDocument), TextureLoadMemory(checks).Peak());
    EXPECT_GT(TextureLoadMemory(checks).Peak(), 64 * 64 * 7);
    {
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(asked - 1));
        Open(document);
        ExpectMemoryMessage();
        EXPECT_EQ(Held(), before);
        EXPECT_EQ(CachedTextureName(checks), 0u);
    }
    {
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(asked));
        Open(document);
        EXPECT_EQ(box.Count(), 1u);
        ASSERT_EQ(W().RowCount(), 1);
        EXPECT_NE(CachedTextureName(checks), 0u);
    }
    // The texture's black squares on the surface.
    Picture().save(RunFile("textured_surface.png"));
    EXPECT_GT(DarkPixels(), 200);
    Open(plainDocument);
    EXPECT_EQ(DarkPixels(), 0);

    for (const std::string& path : {lyingDocument, oddDocument}) {
        SCOPED_TRACE(path);
        const std::int64_t plainAsked = AskedToOpen(plainDocument);
        EXPECT_EQ(AskedToOpen(path), plainAsked);
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(plainAsked));
        Open(path);
        EXPECT_EQ(box.Count(), 1u);
        ASSERT_EQ(W().RowCount(), 1);
        EXPECT_EQ(CachedTextureName(DocumentScene.FunSurfs.Item(1)->TexName), 0u);
        EXPECT_EQ(DarkPixels(), 0);
    }
}

// A texture the estimate let in but the machine no longer has when the view
// is compiled (its memory taken while the surfaces were sampled): the
// compile's judge stops it at its load's peak, before its pixels are read or
// anything of it is charged; the whole open is undone, the view shows the
// document held again and the message is said once. A raw file and a picture
// alike.
TEST_F(TextureMemory, ATextureTheJudgeStopsEndsInTheMessageAndTheUndo) {
    const std::string raw = SparseRaw(Path("big.mot"), 4096, 2048);
    const std::string bmp = SparseBmp(Path("big.bmp"), 2048, 2048);
    Start();
    HoldDocument();
    const std::string before = Held();
    const QImage picture = Picture();
    for (const std::string& file : {raw, bmp}) {
        SCOPED_TRACE(file);
        const std::string document = Document("big.pgp", {Surface(1, file), Surface(2, file)});
        const TextureLoad load = TextureLoadMemory(file);
        ASSERT_GT(load.Peak(), MemoryJudge::Step);
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(AskedToOpen(document)));
        ScriptedFaults faults;
        faults.sampleArray = [&memory, &load] {
            memory.Leave(load.Peak() - 1);
            return false;
        };
        const std::int64_t charged = MemoryJudge::TotalCharged();
        Open(document);
        ExpectMemoryMessage();
        EXPECT_EQ(box.Count(), 2u);
        EXPECT_EQ(Held(), before);
        EXPECT_TRUE(Picture() == picture);
        EXPECT_EQ(CachedTextureName(file), 0u);
        // The document's reading and the held view's lists, not the raw
        // file's texture.
        if (file == raw) {
            EXPECT_LT(MemoryJudge::TotalCharged() - charged, load.kept);
        }
    }
    EXPECT_EQ(pictures_.PixelReads(), 0);
}

// Pictures are read one at a time, each scaled and freed before the next:
// a document asks for what each texture keeps and for the largest load's
// passing memory once, not for every picture's decoding, and the compile
// charges what each keeps. Rows: photos each their own, one picture that 64
// surfaces share, pictures Qt's decoder refuses (asking for nothing, drawn
// plain). With a byte less than a document asks, the message before any
// picture is read; with what it asks, on a machine whose memory the drawing
// then fills, every texture drawn without a word.
TEST_F(TextureMemory, PicturesAreAskedForOneLoadAtATimeAndWhatEachKeeps) {
    std::vector<std::string> photos;
    for (int k = 1; k <= 10; ++k)
        photos.push_back(SparseBmp(Path(("photo" + std::to_string(k) + ".bmp").c_str()), 1200, 900));
    const std::vector<std::string> refused = {SparseBmp(Path("mono.bmp"), 12000, 12000, 1),
                                              ScreenGif(Path("wide.gif"), 8192, 4097)};
    struct Row {
        const char* what;
        std::vector<std::string> files; // one surface each
        bool drawn;                     // with their textures
    };
    const Row rows[] = {
        {"photos each their own", photos, true},
        {"one picture shared", std::vector<std::string>(64, photos[0]), true},
        {"pictures the decoder refuses", refused, false},
    };
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::shared_ptr<Cls9>> textured, plain;
        std::set<std::string> files;
        for (const std::string& file : row.files) {
            textured.push_back(Surface(std::int32_t(textured.size()) + 1, file));
            plain.push_back(Surface(std::int32_t(plain.size()) + 1));
            files.insert(file);
        }
        std::int64_t kept = 0, passing = 0;
        for (const std::string& file : files) {
            kept += TextureLoadMemory(file).kept;
            passing = std::max(passing, TextureLoadMemory(file).passing);
        }
        const std::string document = Document("textured.pgp", textured);
        W().DeleteAllGraphs();
        HoldDocument();
        const std::string before = Held();
        const std::int64_t asked = AskedToOpen(document);
        EXPECT_EQ(asked - AskedToOpen(Document("plain.pgp", plain)), kept + passing);
        if (row.drawn) {
            EXPECT_GT(passing, 16 * 1200 * 900);
            EXPECT_LT(kept, 12 * MiB);
        } else {
            EXPECT_EQ(kept + passing, 0);
        }
        {
            FakeAvailableMemory memory(FakeAvailableMemory::Leaving(asked - 1));
            Open(document);
            ExpectMemoryMessage();
            EXPECT_EQ(box.Count(), 2u); // the save question, then the message
            EXPECT_EQ(Held(), before);
            EXPECT_EQ(pictures_.PixelReads(), 0);
        }
        FakeAvailableMemory memory(FakeAvailableMemory::Leaving(asked));
        memory.DrawingTakesIt(FakeAvailableMemory::AvailableFor(asked) + MiB);
        Open(document);
        EXPECT_EQ(box.Count(), 1u); // the save question alone
        ASSERT_EQ(W().RowCount(), int(row.files.size()));
        for (const std::string& file : files) EXPECT_EQ(CachedTextureName(file) != 0, row.drawn) << file;
        // The black pictures on the surfaces, or the surfaces plain.
        if (row.drawn) {
            EXPECT_GT(DarkPixels(), 200);
        } else {
            EXPECT_EQ(DarkPixels(), 0);
        }
        // Each picture read once (a refused one gives nothing at once).
        for (const std::string& file : files) EXPECT_EQ(pictures_.pixelReads[file], 1) << file;
        pictures_.pixelReads.clear();
    }
}

// Two surfaces of one picture: it is counted once, and not again while it is
// uploaded. Their rows unticked and ticked again on a machine with 8 MiB for
// graphs: the second surface comes back while the first keeps the texture;
// once neither is in view the texture goes, and ticking one asks for it anew.
TEST_F(TextureMemory, ATextureUploadedAlreadyIsNotAskedForAgain) {
    const std::string file = SparseRaw(Path("shared.mot"), 4096, 1024); // 28 MiB to load
    const std::string document = Document("shared.pgp", {Surface(1, file), Surface(2, file)});
    const std::string plain = Document("plain.pgp", {Surface(1), Surface(2)});
    Start();
    EXPECT_EQ(AskedToOpen(document) - AskedToOpen(plain), TextureLoadMemory(file).Peak());
    Open(document);
    ASSERT_EQ(W().RowCount(), 2);
    ASSERT_NE(CachedTextureName(file), 0u);

    W().List1->SetTicked(1, false);
    EXPECT_NE(CachedTextureName(file), 0u);
    FakeAvailableMemory memory(FakeAvailableMemory::Leaving(8 * MiB));
    box.Clear();
    W().List1->SetTicked(1, true);
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_TRUE(W().List1->Ticked(1));
    EXPECT_EQ(VisibleScene.FunSurfs.Count(), 2);

    W().List1->SetTicked(0, false);
    W().List1->SetTicked(1, false);
    EXPECT_EQ(CachedTextureName(file), 0u);
    W().List1->SetTicked(0, true);
    ExpectMemoryMessage();
    EXPECT_FALSE(W().List1->Ticked(0));
}

} // namespace

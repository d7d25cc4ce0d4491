// The main window as a user meets it: start-up, the menu tree, the toolbars
// and their hints, the splitter bars, the model and projection buttons, the
// close, and errors of a handler. Messages, the document commands and the file
// association are scripted.
#include "app/CommandAvailability.h"
#include "app/CommandLine.h"
#include "app/DocumentCommands.h"
#include "app/frmF1.h"
#include "core/BusyWork.h"
#include "core/Errors.h"
#include "core/Globals.h"
#include "core/MemoryJudge.h"
#include "core/MessageService.h"
#include "core/ResultPane.h"
#include "dialogs/DialogForm.h"
#include "dialogs/FormControls.h"
#include "dialogs/frmF8.h"
#include "document/DocumentFile.h"
#include "graph/Cls9.h"
#include "platform/CheckListBox.h"
#include "platform/GlDrawingArea.h"
#include "platform/SplitterBar.h"
#include "platform/ToolStrip.h"
#include "scene/Cls3.h"
#include "scene/Cls4.h"
#include "scene/Cls8.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ScriptedDocuments.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/RecordingServices.h"
#include "tests/support/RunFolder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UnreadableNames.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// Splitter2's lowest position is checked as the drawing height less 3 * H, and the result pane's
// height there as 3 * H less two more twip amounts, so this constant sets both limits.
constexpr int H = 360; // toolbar height in twips

using MainWindowTest = MainWindowFixture;

// How many of the text box's lines, from the first, it shows whole.
int ShownLines(const QPlainTextEdit& box) {
    // Counts blocks, not wrapped lines: each block is judged by the rectangle of its first
    // character's line in viewport coordinates.
    int shown = 0;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        const QRect r = box.cursorRect(QTextCursor(b));
        // The first line that sticks out above the top or below the viewport's bottom ends the
        // count, so lines after a partly shown one are never counted.
        if (r.top() < 0 || r.bottom() > box.viewport()->height()) break;
        ++shown;
    }
    return shown;
}

// Start must turn each global set just below back to the value of a fresh plane document; starting
// from other values shows that the load step set them rather than left them as they were.
TEST_F(MainWindowTest, StartsWithoutArgumentsAsAnEmptyPlaneDocument) {
    // Values the load step must set, whatever they were.
    FrameCount = 3;
    FramesPerSecond = 4;
    GraphIDCounter = 7;
    IsEditing = true;
    AxesChanged = true;
    RotationMode = 2;
    ViewMaxX = 9;
    Axes.BetterFonts = true;
    // Start returns only once the window is exposed, its GL context exists and the command line
    // has been dealt with, so every check below sees a settled window.
    frmF1& w = Start();
    // The picture is saved for a person to look at; no check reads it.
    W().grab().save(RunFile("vexilon_mainwindow.png"));

    // An empty command line yields kind 1, the same kind the later tests expect when a named file
    // cannot be opened.
    EXPECT_EQ(DocumentKind, 1);
    EXPECT_EQ(FrameCount, 10);
    EXPECT_EQ(FramesPerSecond, 10);
    EXPECT_EQ(CurrentFrame, 1);
    EXPECT_EQ(w.PlayMode, 1);
    EXPECT_EQ(w.Timer1->interval(), 100);
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(GraphIDCounter, 0);
    EXPECT_FALSE(IsEditing);
    EXPECT_FALSE(AxesChanged);
    EXPECT_EQ(RotationMode, 0);
    EXPECT_EQ(ViewMaxX, 500);
    EXPECT_TRUE(Axes.Show);
    EXPECT_FALSE(Axes.BetterFonts);
    EXPECT_FALSE(w.TrackballActive);
    EXPECT_EQ(w.ViewQuat, (Vec4{0, 0, 0, 1}));
    // Start-up records the file association exactly once.
    EXPECT_EQ(association.writes, 1);
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_TRUE(documents.opened.empty());
    // No rows and an index of -1 mean that no row is current.
    EXPECT_EQ(w.List1->ListCount(), 0);
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_TRUE(w.Result->isReadOnly());
    EXPECT_EQ(Panel(), "");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Vexilon"));

    // The designed layout: two toolbars of 360 twips, the left column 5220
    // wide, the horizontal bar where the result pane below it shows eight
    // lines of its font.
    Result().SetText("");
    {
        // Lines as a drawing writes them, within its judged compile.
        const MemoryJudge judge;
        // Twelve lines is more than the pane can show, so ShownLines measures the pane's height
        // and not the length of the text.
        for (int k = 1; k <= 12; ++k) AppendResultLine("    根: x=" + std::to_string(k) + ",y=0");
    }
    QCoreApplication::processEvents();
    // One line of slack is allowed above the eight designed lines.
    EXPECT_GE(ShownLines(*w.Result), 8);
    EXPECT_LE(ShownLines(*w.Result), 9);
    Result().SetText("");
    // These figures agree with 15 twips a pixel: 5220 / 15 = 348 for the list, 360 / 15 = 24 for
    // each toolbar, and the drawing area at 352 sits 4 pixels (60 twips) right of the list, where
    // the vertical bar lies.
    EXPECT_EQ(w.SplitterLeft(), 5220);
    EXPECT_EQ(w.Toolbar1->geometry(), QRect(0, 0, w.centralWidget()->width(), 24));
    EXPECT_EQ(w.Toolbar2->y(), 24);
    EXPECT_EQ(w.List1->geometry().topLeft(), QPoint(0, 48));
    EXPECT_EQ(w.List1->width(), 348);
    EXPECT_EQ(w.picDraw()->x(), 352);
    EXPECT_EQ(w.Toolbar3->x() + w.Toolbar3->width(), w.centralWidget()->width());
    EXPECT_EQ(w.StatusBar1->y() + w.StatusBar1->height(), w.centralWidget()->height());
}

TEST_F(MainWindowTest, CommandLineDocumentOrPlaneDocument) {
    // The blank in the file name checks that a path with spaces reaches the reader as one
    // argument; QTemporaryFile fills in the XXXXXX.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/vexilon doc XXXXXX.pgp"));
    ASSERT_TRUE(file.open());
    // One byte makes the file an existing, readable regular file, so only the scripted reader
    // decides whether it opens.
    file.write("x");
    file.close();
    const std::string readable = ToStdString(file.fileName());

    struct Case {
        const char* what;
        std::string path;
        int openAnswer;            // -1: the seam is not asked
        std::string message;       // the window's own message, if any
        std::int32_t kind;
    };
    // The first two cases fail before the reader is asked, with the window's own message; the
    // third reaches the reader, which refuses, and nothing is said; only the fourth runs onOpen
    // and so ends as kind 3.
    const Case cases[] = {
        {"missing file, blanks kept", "/no/such dir/a b.pgp", -1,
         "无法打开文件：/no/such dir/a b.pgp" + CrLf + "文件夹不存在。", 1},
        {"a folder", "/tmp", -1, "无法打开文件：/tmp" + CrLf + "这是文件夹，不是文件。", 1},
        {"refused by the reader", readable, 0, "", 1},
        {"opened", readable, 1, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.Clear();
        documents.opened.clear();
        // Zeroing the kind before each start means the expected kind can only come from this
        // start.
        DocumentKind = 0;
        // The scripted answer is set only for cases that reach the reader.
        if (c.openAnswer >= 0) documents.AnswerOpen(c.openAnswer == 1);
        // What the reader does with a space document.
        documents.onOpen = [](frmF1&) { DocumentKind = 3; };
        // Each Start drops the previous case's window before it builds a new one.
        Start(ToQString(c.path));
        if (c.message.empty()) {
            EXPECT_EQ(box.Count(), 0u);
        } else {
            ASSERT_EQ(box.Count(), 1u);
            EXPECT_EQ(box.Last().text, c.message);
            EXPECT_EQ(box.Last().title, "出错");
            EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
        }
        // In the refused and opened cases the reader receives the path exactly as written, blanks
        // included.
        if (c.openAnswer < 0) EXPECT_TRUE(documents.opened.empty());
        else EXPECT_EQ(documents.opened, std::vector<std::string>{c.path});
        EXPECT_EQ(DocumentKind, c.kind);
    }
}

// A command line that names no readable regular file: the message says why,
// the reader is not asked, and the window starts an empty plane document; a
// FIFO is never waited on.
TEST_F(MainWindowTest, ACommandLineNameThatIsNoReadableFileSaysWhy) {
    UnreadableNames names;
    for (const UnreadableName& row : names.Rows()) {
        SCOPED_TRACE(row.what);
        box.Clear();
        documents.opened.clear();
        DocumentKind = 0;
        // When OpenAsTheRowAsks returns false the row is passed over with no checks; otherwise its
        // lambda starts the window with the row's raw path bytes as the command line.
        if (!OpenAsTheRowAsks(row.what, row.asAnotherUser, [&] { StartWithBytes(row.path); })) continue;
        ASSERT_EQ(box.Count(), 1u);
        // The message names the path as given, then, on a new line, the row's own cause.
        EXPECT_EQ(box.Last().text, "无法打开文件：" + row.path + CrLf + row.cause);
        EXPECT_EQ(box.Last().title, "出错");
        EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
        EXPECT_TRUE(documents.opened.empty());
        EXPECT_EQ(DocumentKind, 1);
    }
    // Checked once after all the rows: no start was left waiting to open a FIFO.
    EXPECT_FALSE(names.BlockedOnFifo());
}

// A file name that is not UTF-8 arrives as the system's bytes and opens; one
// that names nothing shows them with U+FFFD for what is not text.
TEST_F(MainWindowTest, ACommandLineNameThatIsNotUtf8Opens) {
    // With no document commands set, the opening is judged by its effects on the kind and the row
    // count and not by documents.opened.
    SetDocumentCommands(nullptr);
    TempFolder folder;
    const std::string valid = folder.File("lesson.pgp");
    const std::string odd = folder.File("\xBF\xCE \xB1\xED.pgp"); // "课 表" in GBK
    Cls8 scene;
    Add(scene, Cls9::Init(1, "P", GraphType::Point, CoordType::Cartesian, "1", "2", "3", 1, 1, 0, 0, 0, 0,
                          FillStyle::OneColor, 0, 0, 0, 1, 0, Show::FilledSurface, Smoothness::Smooth));
    // A kind-3 document holding one point graph is written under a plain name first.
    ASSERT_EQ(SaveDocumentFile(QString::fromStdString(valid), ComposeDocumentText(3, scene, Cls3{})),
              SaveResult::Written);
    // Renaming at the system level leaves exactly the odd bytes as the name on disk.
    ASSERT_EQ(::rename(valid.c_str(), odd.c_str()), 0);

    StartWithBytes(odd);
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_EQ(DocumentKind, 3);
    // One row, for the single saved graph, shows that the file was read through its byte name.
    EXPECT_EQ(W().RowCount(), 1);

    W().DeleteAllGraphs(); // no save question when the window goes
    box.Clear();
    // One byte more names a file that is not there; in the message each byte that is not text
    // becomes one U+FFFD (four here), while the blank and the ASCII parts are kept.
    StartWithBytes(odd + "x");
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, "无法打开文件：" + folder.Path() + "/\uFFFD\uFFFD \uFFFD\uFFFD.pgpx" + CrLf +
                                   "文件不存在。");
    EXPECT_EQ(DocumentKind, 1);
}

// CommandLineText drops the program name and joins the remaining arguments with single blanks,
// copying their bytes as they are; with no arguments it returns an empty string.
TEST(CommandLineText, TheArgumentsJoinedByBlanksKeepTheirBytes) {
    const char* const none[] = {"vexilon"};
    const char* const one[] = {"vexilon", "/tmp/a b.pgp"};
    const char* const split[] = {"vexilon", "/tmp/课", "\xBF\xCE.pgp"};
    EXPECT_EQ(CommandLineText(1, none), "");
    EXPECT_EQ(CommandLineText(2, one), "/tmp/a b.pgp");
    // The two arguments join into one path with a blank, and the non-UTF-8 byte passes through
    // unchanged.
    EXPECT_EQ(CommandLineText(3, split), "/tmp/课 \xBF\xCE.pgp");
}

// The commands of the availability table whose state is not the plane
// document's (playback among them, off in every kind).
std::vector<std::string> OutsideThePlaneSet(frmF1& w) {
    // The result names every command whose enabled state differs from the Set2D column of its
    // availability row; an empty result means the window matches the plane document everywhere.
    std::vector<std::string> outside;
    for (const MenuAvailability& r : MenuItemAvailability())
        if (w.MenuItem(r.menuItem)->isEnabled() != r.on[Set2D]) outside.emplace_back(r.menuItem);
    // Toolbar rows number their toolbars from 1 and cover the buttons first to last inclusive,
    // hence toolbar - 1 and <=.
    ToolStrip* strips[3] = {w.Toolbar1, w.Toolbar2, w.Toolbar3};
    for (const ButtonAvailability& r : ToolbarAvailability())
        for (int i = r.first; i <= r.last; ++i)
            if (strips[r.toolbar - 1]->IsButtonEnabled(i) != r.on[Set2D])
                outside.push_back("Toolbar" + std::to_string(r.toolbar) + " " + std::to_string(i));
    return outside;
}

// Whether the wait cursor was up when the main window was first exposed, and
// the commands it offered then (installed on the application, so that it
// sees the window from its start).
class FirstExposure : public QObject {
public:
    // This holds a reference to the unique_ptr and not to the window, because the filter is
    // installed before Start creates the window; through the reference it sees whichever window
    // currently exists.
    explicit FirstExposure(const std::unique_ptr<frmF1>& window) : window_(window) {}
    bool seen = false, waitCursor = false;
    std::vector<std::string> outsideThePlaneSet;
    // Only the first Expose event on the window's own QWindow that leaves it exposed is recorded;
    // events for other objects, and any that come later, are ignored.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen && event->type() == QEvent::Expose && window_ && watched == window_->windowHandle() &&
            window_->windowHandle()->isExposed()) {
            seen = true;
            // overrideCursor returns null when no cursor is overriding, hence the check before
            // shape().
            waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            outsideThePlaneSet = OutsideThePlaneSet(*window_);
        }
        // Returning false lets every event go on to its target unchanged.
        return false;
    }

private:
    const std::unique_ptr<frmF1>& window_;
};

// Started as `vexilon FILE`, as a file manager starts it: the window is
// shown, exposed and under the wait cursor (from its first exposure) before
// the first graph of the document is sampled (a document may take long to
// sample), and the document is opened all the same. While it waits, the
// window offers what an empty plane document offers, playback off.
TEST_F(MainWindowTest, TheCommandLinesDocumentIsSampledOnceTheWindowShows) {
    SetDocumentCommands(nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two surfaces.pgp"));
    Cls8 scene;
    // Two explicit 30-by-30 surfaces give the start-up real sampling work, during which the busy
    // observer below can look at the window.
    for (std::int32_t id = 1; id <= 2; ++id) {
        auto g = Cls9::Init(id, "s", GraphType::Surface3D, CoordType::Cartesian, "x", "y", "x*y", 30, 30, -1, 1, -1,
                            1, FillStyle::TopToBottom, 255, 0xFF0000, 0, 1, 1, Show::FilledSurface,
                            Smoothness::Smooth);
        g->FunForm = FunForm::Explicit;
        Add(scene, g);
    }
    ASSERT_EQ(SaveDocumentFile(path, ComposeDocumentText(3, scene, Cls3{})), SaveResult::Written);
    bool sampled = false, shown = false, exposed = false, waitCursor = false;
    // The filter is built while window_ is still empty; it reads the window through the reference
    // once Start has made it.
    FirstExposure exposure(window_);
    qApp->installEventFilter(&exposure);
    // Only the first start of a Sampling job is recorded; the observer ignores ends, other kinds
    // of work and later samplings.
    SetBusyWorkObserver([&](std::string_view what, bool starting) {
        if (!starting || what != BusyWorkKind::Sampling || sampled) return;
        sampled = true;
        // Because the window is shown and exposed before sampling starts, the user sees the window
        // while a slow document is still being prepared.
        shown = window_ && window_->isVisible();
        exposed = window_ && window_->windowHandle() && window_->windowHandle()->isExposed();
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    Start(path);
    // The filter lives on this test's stack, so it comes off the application before the test ends.
    qApp->removeEventFilter(&exposure);
    EXPECT_TRUE(exposure.seen);
    EXPECT_TRUE(exposure.waitCursor);
    // At first exposure the availability already equals the plane document's, playback included.
    EXPECT_EQ(exposure.outsideThePlaneSet, std::vector<std::string>{});
    EXPECT_TRUE(sampled);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(exposed);
    EXPECT_TRUE(waitCursor);
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_EQ(DocumentKind, 3);
    EXPECT_EQ(W().RowCount(), 2);
    // Both graphs reach the visible scene as function surfaces, so the document was sampled in
    // full after the wait.
    EXPECT_EQ(VisibleScene.FunSurfs.Count(), 2);
    // The cursor is the window's own again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The busy state ends together with the sampling.
    EXPECT_FALSE(IsBusy());
}

// The menu tree as the menu bar and the two hidden popups show it: level,
// control name, caption and shortcut, separators as "-".
TEST_F(MainWindowTest, MenuTree) {
    // Each line reads level, object name, text and shortcut; the top-level lines of the two popups
    // have their title after the name.
    const std::vector<std::string> expected{
        "0 File 文件",
        "1 mnuFileNew 新建",
        "2 mnuFileNew2D 二维图形",
        "2 mnuFileNew25D 二维半图形",
        "2 mnuFileNew3D 三维图形",
        "2 mnuFileSpe 特殊图形",
        "1 mnuFileOpen 打开... Ctrl+O",
        "1 mnuFileSave 保存 Ctrl+S",
        "1 mnuFileSaveAs 另存为...",
        "1 -",
        "1 mnuFileSaveAVI 保存动画为AVI文件",
        "1 -",
        "1 mnuFilePrint 打印... Ctrl+P",
        "1 -",
        "1 mnuFileExit 退出 Ctrl+X",
        "0 mnuEdit 编辑",
        "1 mnuEditCut 剪切",
        "1 mnuEditCopy 复制",
        "1 mnuEditCopyAs 按位图复制",
        "1 mnuEditPaste 粘贴",
        "1 -",
        "1 mnuEditDelete 删除",
        "1 mnuEditDelAll 全部删除",
        "0 mnuView 视图",
        "1 mnuViewMove 平移 F7",
        "1 mnuViewZoom 缩小或放大 F8",
        "1 mnuViewFit 缩放到合适大小",
        "1 mnuViewRotX 绕X轴旋转",
        "1 mnuViewRotY 绕Y轴旋转",
        "1 mnuViewRotZ 绕Z轴旋转",
        "1 mnuViewRotate 任意旋转",
        "1 -",
        "1 mnuViewFront 前视图",
        "1 mnuViewRight 右视图",
        "1 mnuViewTop 上视图",
        "1 mnuViewISO ISO视图",
        "1 -",
        "1 mnuViewSet 设置...",
        "0 mnuDraw 绘制",
        "1 mnuDrawPoint 点",
        "1 mnuDrawFun2D 二维函数图形",
        "2 mnuDraw2DCart 直角坐标",
        "2 mnuDraw2DPolar 极坐标",
        "1 mnuDraw25d 二维半函数图形",
        "2 mnuDraw25DCart 直角坐标",
        "2 mnuDraw25DPolar 极坐标",
        "1 mnuDrawFun3D 三维函数图形",
        "2 mnuDraw3DCart 直角坐标",
        "2 mnuDraw3DCyl 柱面坐标",
        "2 mnuDraw3DSph 球面坐标",
        "1 mnuDrawTab 表数据图形",
        "2 mnuDrawTab2D 二维",
        "2 mnuDrawTab25D 二维半",
        "2 mnuDrawTab3D 三维",
        "1 mnuDrawSpe 特殊图形",
        "2 mnuDrawStep 阶梯图",
        "2 mnuDrawHcg 火柴杆图",
        "1 mnuDrawAdv 高级图形",
        "2 mnuDrawColor 色谱图",
        "2 mnuDrawCon 等值线图",
        "2 mnuDrawVector 矢量图",
        "1 mnuDrawIP 相交",
        "1 mnuDrawRV 旋转曲面",
        "1 mnuDrawVec 矢量",
        "2 mnuDrawVecGraph 矢量及其属性",
        "2 mnuDrawVecOp 矢量运算",
        "1 mnuDrawLimit 极限",
        "1 mnuDrawSeries 级数",
        "1 mnuDrawODE 常微分方程",
        "1 -",
        "1 mnuDrawAxis 坐标系...",
        "1 mnuDrawLight 光照...",
        "0 mnuAni 动画",
        "1 mnuAniPoint 点动画",
        "1 mnuAni2DCur 二维动画",
        "2 mnuAniCur2DCart 直角坐标",
        "2 mnuAniCur2DPol 极坐标",
        "1 mnuAniCur25D 二维半动画",
        "2 mnuAni25DCurCart 直角坐标",
        "2 mnuAni25DCurPol 极坐标",
        "1 mnuAniSur 三维动画",
        "2 mnuAniSurCart 直角坐标",
        "2 mnuAniSurCyl 柱面坐标",
        "2 mnuAniSurSph 球面坐标",
        "1 -",
        "1 mnuAniStartb 开始",
        "1 mnuAniPause 暂停",
        "1 mnuAniStop 停止",
        "1 mnuAniFirst 第一帧",
        "1 mnuAniPre 前一帧",
        "1 mnuAniNext 后一帧",
        "1 mnuAniLast 最后一帧",
        "1 -",
        "1 mnuAniNormal 正常模式",
        "1 mnuAniRev 反向模式",
        "1 mnuAniRepeat 正向循环模式",
        "1 mnuAniRevRepeat 反向循环模式",
        "1 -",
        "1 mnuAniOpt 选项...",
        "0 mnuTool 工具",
        "1 mnuToolCal 表达式计算器",
        "0 mnuDemo 演示",
        "0 mnuHelp 帮助",
        "1 mnuHelpCon 内容...",
        "1 -",
        "1 mnuHelpHome 主页",
        "1 mnuHelpCus 支持",
        "1 -",
        "1 mnuHelpAbout 关于...",
        "0 FunEdit FunEdit",
        "1 mnuFunEdit 编辑...",
        "1 mnuFunCut 剪切",
        "1 mnuFunCopy 复制",
        "1 mnuFunDelete 删除",
        "0 GraphEdit GraphEdit",
        "1 mnuGraphPaste 粘贴",
        "1 mnuGraphCopyAs 按位图复制",
        "1 mnuGraphDelAll 全部删除",
        "1 -",
        "1 mnuGraphAxis 坐标系...",
        "1 mnuGraphLight 光照...",
    };
    frmF1& w = Start();
    std::vector<std::string> shown;
    // A std::function is used so that the lambda can call itself for submenus, one level deeper
    // each time.
    std::function<void(QMenu*, int)> walk = [&](QMenu* m, int level) {
        for (QAction* a : m->actions()) {
            QString line = QString::number(level);
            if (a->isSeparator()) {
                shown.push_back(ToStdString(line + QStringLiteral(" -")));
                continue;
            }
            line += QLatin1Char(' ') + a->objectName() + QLatin1Char(' ') + a->text();
            // PortableText gives the same shortcut text on every platform, for example Ctrl+O.
            if (!a->shortcut().isEmpty()) line += QLatin1Char(' ') + a->shortcut().toString(QKeySequence::PortableText);
            shown.push_back(ToStdString(line));
            if (a->menu()) walk(a->menu(), level + 1);
        }
    };
    for (QAction* top : w.menuBar()->actions()) {
        // Top-level entries are listed without shortcut; the demo menu's own entries are left out
        // of the walk.
        shown.push_back("0 " + ToStdString(top->objectName()) + " " + ToStdString(top->text()));
        // The entries of 演示 are checked by the sample documents' tests.
        if (top->objectName() != QStringLiteral("mnuDemo")) walk(top->menu(), 1);
    }
    // Both popups must exist, be hidden and have no entry on the menu bar; they are listed after
    // the bar's menus.
    for (QMenu* popup : {w.FunEdit, w.GraphEdit}) {
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_FALSE(w.menuBar()->actions().contains(popup->menuAction()));
        shown.push_back("0 " + ToStdString(popup->objectName()) + " " + ToStdString(popup->title()));
        walk(popup, 1);
    }
    EXPECT_EQ(shown, expected);
}

// Ctrl+X is the Exit shortcut; with focus in the read-only result pane it must still close the
// window.
TEST_F(MainWindowTest, CtrlXExitsAlsoFromTheResultPane) {
    frmF1& w = Start();
    w.activateWindow();
    w.Result->setFocus();
    // Focus arrives asynchronously once the window is activated, so the test waits for it before
    // sending the key.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Result->hasFocus(); }, 2000));
    QTest::keyClick(w.Result, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
    // An empty document closes without the save question, so no message is shown.
    EXPECT_EQ(box.Count(), 0u);
}

// One row per button that is not a separator, keyed by its toolbar (1 to 3) and its 1-based index.
struct ToolButton {
    int toolbar;
    int index;
    const char* key;
    const char* tooltip;
    const char* hint;
    const char* menuItem; // nullptr: the button acts by itself
};
// Indexes missing from this table are the separators; the Toolbars test relies on that.
const ToolButton Buttons[] = {
    {1, 2, "barNew2D", "创建新的二维图形", "创建新的二维图形", "mnuFileNew2D"},
    {1, 3, "barNew25D", "创建新的二维半图形", "创建新的二维半图形", "mnuFileNew25D"},
    {1, 4, "barNew3D", "创建新的三维图形", "创建新的三维图形", "mnuFileNew3D"},
    {1, 5, "barNewSpe", "创建新的特殊图形", "创建新的特殊图形", "mnuFileSpe"},
    {1, 7, "barOpen", "打开", "打开", "mnuFileOpen"},
    {1, 8, "barSave", "保存", "保存", "mnuFileSave"},
    {1, 9, "barSaveAs", "另存为", "另存为", "mnuFileSaveAs"},
    {1, 11, "barPrint", "打印", "打印", "mnuFilePrint"},
    {1, 13, "barCut", "剪切", "剪切", "mnuEditCut"},
    {1, 14, "barCopy", "复制", "复制", "mnuEditCopy"},
    {1, 15, "barCopyAs", "按位图复制", "按位图复制", "mnuEditCopyAs"},
    {1, 16, "barPaste", "粘贴", "粘贴", "mnuEditPaste"},
    {1, 17, "varDel", "删除", "删除", "mnuEditDelete"},
    {1, 19, "barHelp", "帮助", "帮助", "mnuHelpCon"},
    {1, 22, "barAnimPoints", "添加新的点动画", "添加点动画", "mnuAniPoint"},
    {1, 23, "barAnim2DCart", "添加新的二维直角坐标函数图形动画", "添加二维直角坐标函数图形动画", "mnuAniCur2DCart"},
    {1, 24, "barAnim2DPolar", "添加新的二维极坐标函数图形动画", "添加二维极坐标函数图形动画", "mnuAniCur2DPol"},
    {1, 26, "barAnim25DCart", "添加新的二维半直角坐标函数图形动画", "添加二维半直角坐标函数图形动画", "mnuAni25DCurCart"},
    {1, 27, "barAnim25DPolar", "添加新的二维半极坐标函数图形动画", "添加二维半极坐标函数图形动画", "mnuAni25DCurPol"},
    {1, 29, "barAnim3DCart", "添加新的三维直角坐标函数图形动画", "添加三维直角坐标函数图形动画", "mnuAniSurCart"},
    {1, 30, "barAnim3DCyl", "添加新的三维柱面坐标函数图形动画", "添加三维柱面坐标函数图形动画", "mnuAniSurCyl"},
    {1, 31, "barAnim3DSph", "添加新的三维球面坐标函数图形动画", "添加三维球面坐标函数图形动画", "mnuAniSurSph"},
    {1, 33, "barAnimStart", "开始", "开始", "mnuAniStartb"},
    {1, 34, "barAnimPause", "暂停", "暂停", "mnuAniPause"},
    {1, 35, "barAnimStop", "停止", "停止", "mnuAniStop"},
    {1, 36, "barAnimFirst", "第一帧", "第一帧", "mnuAniFirst"},
    {1, 37, "barAnimPre", "前一帧", "前一帧", "mnuAniPre"},
    {1, 38, "barAnimNext", "后一帧", "后一帧", "mnuAniNext"},
    {1, 39, "barAnimLast", "最后一帧", "最后一帧", "mnuAniLast"},
    {1, 40, "barAnimNormal", "正常模式", "正常模式", "mnuAniNormal"},
    {1, 41, "barAnimRev", "反向模式", "反向模式", "mnuAniRev"},
    {1, 42, "barAnimNormalRepeat", "正向循环模式", "正向循环模式", "mnuAniRepeat"},
    {1, 43, "barAnimRevRepeat", "反向循环模式", "反向循环模式", "mnuAniRevRepeat"},
    {2, 2, "barPoints", "添加点", "添加点", "mnuDrawPoint"},
    {2, 3, "barFun2DCart", "添加二维直角坐标函数图形", "添加二维直角坐标函数图形", "mnuDraw2DCart"},
    {2, 4, "barFun2DPolar", "添加二维极坐标函数图形", "添加二维极坐标函数图形", "mnuDraw2DPolar"},
    {2, 6, "barFun25DCart", "添加二维半直角坐标函数图形", "添加二维半直角坐标函数图形", "mnuDraw25DCart"},
    {2, 7, "barFun25DPolar", "添加二维半极坐标函数图形", "添加二维半极坐标函数图形", "mnuDraw25DPolar"},
    {2, 9, "barFun3DCart", "添加三维直角坐标函数图形", "添加三维直角坐标函数图形", "mnuDraw3DCart"},
    {2, 10, "barFun3DCyl", "添加三维柱面坐标函数图形", "添加三维柱面坐标函数图形", "mnuDraw3DCyl"},
    {2, 11, "barFun3DSph", "添加三维球面坐标函数图形", "添加三维球面坐标函数图形", "mnuDraw3DSph"},
    {2, 13, "barColormap", "添加色谱图", "添加色谱图", "mnuDrawColor"},
    {2, 14, "barContour", "添加等值线图", "添加等值线图", "mnuDrawCon"},
    {2, 15, "barVectorPlot", "添加矢量图", "添加矢量图", "mnuDrawVector"},
    {2, 17, "barTab2", "添加二维表数据图形", "添加二维表数据图形", "mnuDrawTab2D"},
    {2, 18, "barTab25", "添加二维半表数据图形", "添加二维半表数据图形", "mnuDrawTab25D"},
    {2, 19, "barTab3", "添加三维表数据图形", "添加三维表数据图形", "mnuDrawTab3D"},
    {2, 21, "barInter", "相交", "二维曲线相交", "mnuDrawIP"},
    {2, 22, "barLimit", "极限", "极限的图形", "mnuDrawLimit"},
    {2, 23, "barODE", "常微分方程", "常微分方程的图形", "mnuDrawODE"},
    {2, 24, "barSeries", "级数", "级数的图形", "mnuDrawSeries"},
    {2, 26, "barStep", "添加阶梯图", "添加阶梯图", "mnuDrawStep"},
    {2, 27, "barStem", "添加火柴杆图", "添加火柴杆图", "mnuDrawHcg"},
    {2, 29, "barSurByRot", "旋转曲面", "旋转曲面", "mnuDrawRV"},
    {2, 30, "barVect", "三维矢量", "三维矢量的图形表示", "mnuDrawVecGraph"},
    {2, 31, "barVectOp", "三维矢量运算", "三维矢量运算的图形表示", "mnuDrawVecOp"},
    {2, 33, "barCoord", "坐标系", "设置坐标系属性", "mnuDrawAxis"},
    {2, 34, "barLight", "光照", "设置光照属性", "mnuDrawLight"},
    {3, 1, "barViewFront", "前视图", "前视图", "mnuViewFront"},
    {3, 2, "barViewRight", "右视图", "右视图", "mnuViewRight"},
    {3, 3, "barViewTop", "上视图", "上视图", "mnuViewTop"},
    {3, 4, "barViewISO", "ISO视图", "ISO视图", "mnuViewISO"},
    {3, 6, "barViewOrtho", "正交投影", "正交投影", nullptr},
    {3, 7, "barViewPer", "透视投影", "透视投影", nullptr},
    {3, 9, "barMove", "平移", "平移", "mnuViewMove"},
    {3, 10, "barZoom", "缩小或放大", "缩小或放大", "mnuViewZoom"},
    {3, 11, "barZoomAll", "缩放到合适大小", "缩放到合适大小", "mnuViewFit"},
    {3, 12, "barRotX", "绕X轴旋转", "绕X轴旋转", "mnuViewRotX"},
    {3, 13, "barRotY", "绕Y轴旋转", "绕Y轴旋转", "mnuViewRotY"},
    {3, 14, "barRotZ", "绕Z轴旋转", "绕Z轴旋转", "mnuViewRotZ"},
    {3, 15, "barTrackBall", "任意旋转", "任意旋转", "mnuViewRotate"},
    {3, 17, "barModelPoint", "顶点模型", "顶点模型", nullptr},
    {3, 18, "barModelGrid", "线框模型", "线框模型", nullptr},
    {3, 19, "barModelSur", "曲面模型", "曲面模型", nullptr},
    {3, 21, "bar3DFlat", "刻面", "刻面", nullptr},
    {3, 22, "bar3DSmooth", "较平滑", "较平滑", nullptr},
    {3, 23, "bar3DSmoothest", "平滑", "平滑", nullptr},
};

// Every button: its index, key, tooltip and hint, and the menu item whose
// handler its click runs; separators fill the other indexes and do nothing.
TEST_F(MainWindowTest, Toolbars) {
    // The button counts of the three toolbars, separators included.
    frmF1& w = Start();
    const int counts[3] = {43, 34, 23};
    const QList<QAction*> items = w.findChildren<QAction*>();
    int triggered = 0;
    // Every QAction under the window bumps one shared counter, so a click can be shown to run
    // exactly one action, or none at all.
    for (QAction* a : items) QObject::connect(a, &QAction::triggered, [&] { ++triggered; });
    // A command that opens a dialog finds it closed as soon as it is shown.
    QTimer closer;
    // A zero-interval timer fires each time the event loop turns, a dialog's own loop included, so
    // any form a handler shows is unloaded and the handler returns.
    QObject::connect(&closer, &QTimer::timeout, [] {
        for (FormBase* f : FormBase::LoadedForms())
            if (f->isVisible()) f->Unload();
    });
    closer.start(0);

    for (int t = 1; t <= 3; ++t) {
        ASSERT_EQ(Strip(t)->Count(), counts[t - 1]);
        for (int i = 1; i <= counts[t - 1]; ++i) {
            SCOPED_TRACE("Toolbar" + std::to_string(t) + " button " + std::to_string(i));
            const ToolButton* b = nullptr;
            // A linear search; when no row matches, b stays null and the index must be a
            // separator.
            for (const ToolButton& row : Buttons)
                if (row.toolbar == t && row.index == i) b = &row;
            const QPoint centre = Strip(t)->ButtonRect(i).center();
            // The pointer is moved over the button before the checks, so the status panel already
            // shows that button's hint.
            MoveOver(Strip(t), centre);
            triggered = 0;
            if (!b) {
                EXPECT_TRUE(Strip(t)->IsSeparator(i));
                // A separator shows the ready text and its click runs no action.
                EXPECT_EQ(Panel(), "就绪");
                Click(t, i);
                EXPECT_EQ(triggered, 0);
                continue;
            }
            EXPECT_FALSE(Strip(t)->IsSeparator(i));
            EXPECT_EQ(ToStdString(Strip(t)->Key(i)), b->key);
            EXPECT_EQ(ToStdString(Strip(t)->ToolTipText(i)), b->tooltip);
            EXPECT_EQ(Panel(), b->hint);
            // Projection, model and smoothness buttons act on their own; their clicks are covered
            // by other tests.
            if (!b->menuItem) continue;
            // The button runs the menu item's handler, enabled or not.
            Strip(t)->SetButtonEnabled(i, true);
            // The spy proves the click reached this particular menu item, and the shared counter
            // proves no other action ran.
            QSignalSpy spy(w.MenuItem(b->menuItem), &QAction::triggered);
            Click(t, i);
            EXPECT_EQ(spy.count(), 1);
            EXPECT_EQ(triggered, 1);
        }
    }
    // A disabled button reports no click.
    w.Toolbar1->SetButtonEnabled(2, false);
    triggered = 0;
    Click(1, 2);
    EXPECT_EQ(triggered, 0);
    // The disabled click neither ran the item nor closed the window.
    EXPECT_TRUE(w.isVisible());
}

TEST_F(MainWindowTest, StatusHints) {
    frmF1& w = Start();
    ToolStrip* t1 = w.Toolbar1;
    const QRect b5 = t1->ButtonRect(5);
    // Before the pointer has moved over a toolbar the panel is empty, not the ready text.
    EXPECT_EQ(Panel(), "");

    MoveOver(t1, b5.center());
    EXPECT_EQ(Panel(), "创建新的特殊图形");
    // On the edge between two buttons: neither contains it.
    MoveOver(t1, QPoint(t1->ButtonRect(4).left(), b5.center().y()));
    EXPECT_EQ(Panel(), "就绪");
    MoveOver(t1, QPoint(t1->ButtonRect(4).left() + 1, b5.center().y()));
    EXPECT_EQ(Panel(), "创建新的三维图形");
    // A separator, and the free part beyond the last button.
    MoveOver(t1, t1->ButtonRect(6).center());
    EXPECT_EQ(Panel(), "就绪");
    MoveOver(t1, b5.center());
    // Moving over button 5 first means the ready text that follows comes from the empty part
    // beyond button 43.
    MoveOver(t1, QPoint(t1->ButtonRect(43).right() + 20, b5.center().y()));
    EXPECT_EQ(Panel(), "就绪");
    // Outside the toolbar's thickness (the pointer held down and dragged off
    // it, or on its edge) nothing is written, whatever button lies at that x.
    MoveOver(t1, b5.center());
    Send(t1, QEvent::MouseButtonPress, b5.center(), Qt::LeftButton, Qt::LeftButton);
    // The press on button 5 holds the button down; moving below the strip or onto its top edge, y
    // = 0, leaves button 5's hint in place.
    MoveOver(t1, QPoint(t1->ButtonRect(2).center().x(), t1->height() + 30), Qt::LeftButton);
    EXPECT_EQ(Panel(), "创建新的特殊图形");
    MoveOver(t1, QPoint(t1->ButtonRect(2).center().x(), 0), Qt::LeftButton);
    EXPECT_EQ(Panel(), "创建新的特殊图形");
    // The release is sent outside the strip, so it lands on no button.
    Send(t1, QEvent::MouseButtonRelease, QPoint(0, t1->height() + 30), Qt::LeftButton, Qt::NoButton);
    // A disabled button shows its hint; tooltip and hint may differ.
    t1->SetButtonEnabled(22, false);
    MoveOver(t1, t1->ButtonRect(22).center());
    EXPECT_EQ(Panel(), "添加点动画");

    ToolStrip* t2 = w.Toolbar2;
    MoveOver(t2, t2->ButtonRect(21).center());
    EXPECT_EQ(Panel(), "二维曲线相交");
    MoveOver(t2, t2->ButtonRect(33).center());
    EXPECT_EQ(Panel(), "设置坐标系属性");
    // y = -1 is above Toolbar2, so the hint of button 33 stays.
    MoveOver(t2, QPoint(t2->ButtonRect(21).center().x(), -1));
    EXPECT_EQ(Panel(), "设置坐标系属性");

    // The upright toolbar: along y, its thickness across x.
    ToolStrip* t3 = w.Toolbar3;
    MoveOver(t3, t3->ButtonRect(18).center());
    EXPECT_EQ(Panel(), "线框模型");
    // As on Toolbar1, the edge pixel, here the button's top, lies in no button.
    MoveOver(t3, QPoint(t3->ButtonRect(18).center().x(), t3->ButtonRect(18).top()));
    EXPECT_EQ(Panel(), "就绪");
    MoveOver(t3, t3->ButtonRect(7).center());
    // x = -4 lies outside the upright toolbar's thickness, so button 7's hint stays even though
    // the y lies over button 1.
    MoveOver(t3, QPoint(-4, t3->ButtonRect(1).center().y()));
    EXPECT_EQ(Panel(), "透视投影");
    // Below the last button, within the toolbar's thickness, the panel shows the ready text.
    MoveOver(t3, QPoint(t3->ButtonRect(1).center().x(), t3->ButtonRect(23).bottom() + 30));
    EXPECT_EQ(Panel(), "就绪");
}

TEST_F(MainWindowTest, SplittersClampAndResizingKeepsThem) {
    frmF1& w = Start();
    // The window's central size in twips, the unit of SplitterLeft and Splitter2Top.
    const int width = w.centralWidget()->width() * TwipsPerPixel;
    const int height = w.centralWidget()->height() * TwipsPerPixel;

    // While dragged, only the bar moves.
    Send(w.Splitter, QEvent::MouseButtonPress, QPoint(1, 50), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(w.SplitterDrag);
    EXPECT_TRUE(w.Splitter->IsShadowed());
    // While dragging, the bar follows the pointer even to a negative x, and the list keeps its
    // width until the release.
    MoveOver(w.Splitter, QPoint(-1000, 50), Qt::LeftButton);
    EXPECT_LT(w.Splitter->x(), 0);
    EXPECT_EQ(w.List1->width(), 348);
    Send(w.Splitter, QEvent::MouseButtonRelease, QPoint(0, 50), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(w.SplitterDrag);
    EXPECT_FALSE(w.Splitter->IsShadowed());
    // On release the left column is clamped to its lower limit of 1000 twips, and the list, the
    // result pane and the drawing area are laid out from that value.
    EXPECT_EQ(w.SplitterLeft(), 1000);
    EXPECT_EQ(w.Splitter->x(), TwipsToPixels(1000));
    EXPECT_EQ(w.List1->width(), TwipsToPixels(1000));
    EXPECT_EQ(w.Result->width(), TwipsToPixels(1000));
    // The drawing area starts 60 twips right of the column, past the bar.
    EXPECT_EQ(w.picDraw()->x(), TwipsToPixels(1060));

    Drag(w.Splitter, QPoint(1, 50), QPoint(2000, 50));
    // The upper limit leaves 1000 twips for the drawing area.
    EXPECT_EQ(w.SplitterLeft(), width - 1000);

    Drag(w.Splitter2, QPoint(50, 1), QPoint(50, -1000));
    // Splitter2's lower limit is 2000 twips; the result pane begins 40 twips below the bar.
    EXPECT_EQ(w.Splitter2Top(), 2000);
    EXPECT_EQ(w.Result->y(), TwipsToPixels(2040));
    Drag(w.Splitter2, QPoint(50, 1), QPoint(50, 2000));
    // Its upper limit keeps three toolbar heights (3 * H = 1080 twips) below the bar.
    EXPECT_EQ(w.Splitter2Top(), height - 3 * H);

    // Somewhere in between, then the window shrinks and grows: the bars stay,
    // the drawing area and the result pane take up the change.
    Drag(w.Splitter, QPoint(1, 50), QPoint(-500, 50));
    const int left = w.SplitterLeft();
    // The bar lands 500 pixels to the left of its upper limit, which lies strictly between the two
    // limits.
    ASSERT_EQ(left, width - 1000 - 500 * TwipsPerPixel);
    Drag(w.Splitter2, QPoint(50, 1), QPoint(50, -150));
    const int top = w.Splitter2Top();
    const QRect area = w.picDraw()->geometry();
    // After each resize the bars keep their twip positions and the drawing area takes the whole
    // change in width.
    for (QSize size : {QSize(900, 600), QSize(1100, 750)}) {
        w.resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.SplitterLeft(), left);
        EXPECT_EQ(w.Splitter2Top(), top);
        EXPECT_EQ(w.List1->width(), TwipsToPixels(left));
        EXPECT_EQ(w.Splitter2->y(), TwipsToPixels(top));
        EXPECT_EQ(w.picDraw()->x(), area.x());
        // The drawing area's width changes exactly as much as the central widget's width changed
        // from its starting width.
        EXPECT_EQ(w.picDraw()->width() - area.width(), w.centralWidget()->width() - width / TwipsPerPixel);
    }

    // A window too narrow for both limits: the upper one wins.
    w.resize(120, 700);
    QCoreApplication::processEvents();
    const int narrow = w.centralWidget()->width() * TwipsPerPixel;
    // At this width the upper limit, narrow - 1000, is below the lower limit of 1000, so the two
    // limits conflict.
    ASSERT_LT(narrow - 1000, 1000);
    Drag(w.Splitter, QPoint(1, 50), QPoint(-500, 50));
    // The clamp applies the upper limit last, so the left column lands on narrow - 1000 even
    // though that is below 1000.
    EXPECT_EQ(w.SplitterLeft(), narrow - 1000);
    // Even here the drawing area's width is never negative.
    EXPECT_GE(w.picDraw()->width(), 0);
    w.resize(1000, 200);
    QCoreApplication::processEvents();
    const int low = w.centralWidget()->height() * TwipsPerPixel;
    // In the same way the window's height puts Splitter2's upper limit below its lower limit of
    // 2000, and the upper limit wins.
    ASSERT_LT(low - 3 * H, 2000);
    Drag(w.Splitter2, QPoint(50, 1), QPoint(50, -500));
    EXPECT_EQ(w.Splitter2Top(), low - 3 * H);
    // At this position the result pane is 3 * H - 60 - 315 = 705 twips high.
    EXPECT_EQ(w.Result->height(), TwipsToPixels(3 * H - 60 - 315));
}

TEST_F(MainWindowTest, ModelButtonsActOnTheTickedCurrentRow) {
    frmF1& w = Start();
    // A 3D document, in which the model buttons apply.
    w.mnuFileNew3D_Click();
    // An unticked row with nothing in view: no message, nothing changes.
    auto lone = Point(1, 0, 0);
    // The only row is unticked, so no graph is in view; Click(3, 18) (wireframe) then changes
    // nothing and says nothing.
    w.List1->SetTicked(0, false);
    ASSERT_EQ(VisibleScene.FunSurfs.Count(), 0);
    w.List1->SetListIndex(0);
    Click(3, 18);
    EXPECT_EQ(box.Count(), 0u);
    // Show 3 is the value the graph was built with, so the graph kept it.
    EXPECT_EQ(lone->Show, 3);

    // Two graphs in view, the current row on the second: only it changes.
    w.DeleteAllGraphs();
    auto first = Point(1, -1, 0);
    auto second = Point(2, 1, 0);
    w.List1->SetListIndex(1);
    // Wireframe sets only the current row's graph to Show 2.
    Click(3, 18);
    EXPECT_EQ(second->Show, 2);
    EXPECT_EQ(first->Show, 3);
    // Button 21 (facets) sets smoothness 1 on the current graph alone; the first keeps 3.
    Click(3, 21);
    EXPECT_EQ(second->Smoothness, 1);
    EXPECT_EQ(first->Smoothness, 3);
    EXPECT_EQ(box.Count(), 0u);

    // The current row unticked while another graph is in view, or no
    // current row: the message, and nothing changes.
    w.List1->SetTicked(1, false);
    // Row 1 now unticked and -1 (no current row) both get the same warning from the vertex-model
    // button, and neither graph changes.
    for (int row : {1, -1}) {
        w.List1->SetListIndex(row);
        box.Clear();
        Click(3, 17);
        ASSERT_EQ(box.Count(), 1u);
        EXPECT_EQ(box.Last().text, "请首先选定一个函数项。");
        EXPECT_EQ(box.Last().title, "注意");
        EXPECT_EQ(box.Last().icon, MsgIcon::Exclamation);
        EXPECT_EQ(box.Last().buttons, MsgButtons::OK);
        EXPECT_EQ(first->Show, 3);
        EXPECT_EQ(second->Show, 2);
    }
}

TEST_F(MainWindowTest, ProjectionButtonsRedrawTheCurrentFrame) {
    frmF1& w = Start();
    w.mnuFileNew3D_Click();
    int paints = 0;
    // The existing paint handler is wrapped so the test can count repaints, and it is put back at
    // the end.
    const std::function<void()> paint = w.picDraw()->onPaint;
    w.picDraw()->onPaint = [&] {
        paint();
        ++paints;
    };
    // A frame other than the first, so a redraw that reset the frame would be seen.
    CurrentFrame = 4;
    // Perspective gives ProjectType 2 and orthographic 1; orthographic is clicked twice to show
    // that choosing the projection already in use still redraws.
    for (auto [button, type] : {std::pair{7, 2}, std::pair{6, 1}, std::pair{6, 1}}) {
        paints = 0;
        Click(3, button);
        EXPECT_EQ(Camera.ProjectType, type);
        // The repaint comes later through the event loop, hence the wait.
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints > 0; }, 2000));
        EXPECT_EQ(CurrentFrame, 4);
    }
    w.picDraw()->onPaint = paint;
}

TEST_F(MainWindowTest, CloseAsksOnlyWithGraphsAndStaysOpenWhenTheSaveDidNotHappen) {
    // An empty document closes without a question.
    frmF1& empty = Start();
    // close() returns true when the window accepted the close.
    EXPECT_TRUE(empty.close());
    EXPECT_FALSE(empty.isVisible());
    EXPECT_EQ(box.Count(), 0u);
    EXPECT_EQ(documents.saves, 0);

    // With graphs: Yes and a save that did not happen keep the window, its
    // dialogs and a drawing that still draws.
    frmF1& w = Start();
    Point(1, 0, 0);
    w.Rebuild();
    // A dialog loaded before the close, so the test can see whether a refused close leaves it
    // loaded.
    frmF8& light = frmF8::Get();
    light.show();
    box.Answer(MsgAnswer::Yes);
    // A Yes answer followed by a save that did not happen cancels the close.
    documents.AnswerSave(false);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, "是否保存当前图形？");
    EXPECT_EQ(box.Last().title, "注意");
    EXPECT_EQ(box.Last().icon, MsgIcon::Exclamation);
    EXPECT_EQ(box.Last().buttons, MsgButtons::YesNo);
    EXPECT_EQ(documents.saves, 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(frmF8::Loaded());
    w.Redraw();
    // The red 12-pixel point still draws after the refused close, so the GL context and the scene
    // are intact.
    EXPECT_GT(RedPixels(), 20);

    // No closes, unloading the open dialog first.
    box.Answer(MsgAnswer::No);
    // No closes without saving; the dialog is unloaded first and saves stays at 1.
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(frmF8::Loaded());
    EXPECT_TRUE(FormBase::LoadedForms().empty());
    EXPECT_TRUE(w.UnloadRequested);
    EXPECT_EQ(documents.saves, 1);

    // Yes and a save that wrote the document closes.
    DocumentScene = Cls8();
    VisibleScene = Cls8();
    frmF1& saved = Start();
    Point(1, 0, 0);
    box.Answer(MsgAnswer::Yes);
    documents.AnswerSave(true);
    EXPECT_TRUE(saved.close());
    // The written save lets the close go ahead, and it is the second save request of the test.
    EXPECT_EQ(documents.saves, 2);
}

TEST_F(MainWindowTest, AHandlerErrorIsShownAndTheWindowGoesOn) {
    frmF1& w = Start();
    w.mnuFileNew3D_Click();
    // A ticked current row whose graph is missing from the document: the
    // model button's lookup raises the subscript error.
    auto g = Point(1, 0, 0);
    // With the document's surfaces cleared, the ticked row's graph is found only in the visible
    // scene, so the lookup of button 19 (surface model) fails.
    DocumentScene.FunSurfs.Clear();
    w.List1->SetListIndex(0);
    Click(3, 19);
    // The handler's error is shown as a single critical message instead of escaping the click.
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().text, "下标越界");
    EXPECT_EQ(box.Last().title, "出错");
    EXPECT_EQ(box.Last().icon, MsgIcon::Critical);
    // The window goes on.
    Click(3, 7);
    EXPECT_EQ(Camera.ProjectType, 2);
    EXPECT_TRUE(w.isVisible());
}

// At the window's designed size the result pane shows a drawing's first
// eight lines, and shows them as text, not selected.
TEST_F(MainWindowTest, TheResultPaneShowsEightLinesAtTheDesignedSizeNoneSelected) {
    // A temporary default window gives the designed size; the window under test is then started at
    // exactly that size.
    const QSize designed = frmF1().size();
    frmF1& w = Start(QString(), designed);
    ASSERT_EQ(w.size(), designed);
    // sin(x) on [-10, 10]: the function's line and its seven roots.
    auto g = Cls9::Init(1, "y=sin(x)", GraphType::Function2D, CoordType::PlaneCartesian, "0", "x", "sin(x)", 1, 101,
                        0, 0, -10, 10, FillStyle::OneColor, 0, 0, RGB(0, 0, 255), 1, 1, Show::FilledSurface,
                        Smoothness::Smooth);
    g->FunForm = FunForm::Explicit;
    g->Show2DCurve = true;
    g->ShowRoot = true;
    g->RootColor = RGB(255, 0, 0);
    g->RootSize = 3;
    // The points are sampled before the graph is added, so Rebuild has roots to report.
    ASSERT_TRUE(g->GetPoints());
    Add(DocumentScene, g);
    Add(VisibleScene, g);
    w.AddTickedRow("y=sin(x)");
    w.Rebuild();
    QCoreApplication::processEvents();
    // The function line and seven root lines make eight blocks, and the final newline leaves an
    // empty ninth.
    ASSERT_GE(w.Result->document()->blockCount(), 9) << ToStdString(w.Result->toPlainText());

    // Eight whole lines are visible at the designed size, this time from a real drawing.
    EXPECT_GE(ShownLines(*w.Result), 8);
    EXPECT_FALSE(w.Result->textCursor().hasSelection());
    // The cursor sits at the start with nothing selected, so the pane opens at its first line.
    EXPECT_EQ(w.Result->textCursor().position(), 0);
    // The grab is converted to RGB32 so that its pixels compare exactly with the palette's
    // highlight colour.
    const QImage pane = w.Result->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb highlight = w.Result->palette().color(QPalette::Highlight).rgb();
    int highlighted = 0;
    for (int y = 0; y < pane.height(); ++y)
        for (int x = 0; x < pane.width(); ++x) highlighted += pane.pixel(x, y) == highlight;
    // No pixel in the highlight colour means no selection is painted, whatever the cursor reports.
    EXPECT_EQ(highlighted, 0);
}

TEST_F(MainWindowTest, ADrawnGraphsLinesShowInTheResultPane) {
    frmF1& w = Start();
    auto g = Cls9::Init(1, "y=sin(x)", GraphType::Function2D, CoordType::PlaneCartesian, "0", "x", "sin(x)", 1, 100,
                        0, 0, -3, 3, FillStyle::OneColor, 0, 0, RGB(0, 0, 255), 1, 1, Show::FilledSurface,
                        Smoothness::Smooth);
    g->FunForm = FunForm::Explicit;
    g->Show2DCurve = true;
    ASSERT_TRUE(g->GetPoints());
    Add(DocumentScene, g);
    Add(VisibleScene, g);
    w.AddTickedRow("y=sin(x)");
    w.Rebuild();
    // The widget holds the drawn function's single line ending in \n, while Result()'s own text
    // ends the same line with \r\n.
    EXPECT_EQ(ToStdString(w.Result->toPlainText()), "函数 y=sin(x)\n");
    EXPECT_EQ(Result().Text(), "函数 y=sin(x)\r\n");
}

} // namespace

// The main window's result pane: lines a drawing writes are added at the end
// of the box, never by setting the whole text again (a graph with thousands
// of roots would otherwise rewrite the box thousands of times).
#include "app/ResultBox.h"
#include "core/MemoryJudge.h"
#include "core/ResultPane.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Selects from `from` to `to` in the box, copies, and gives what the
// clipboard holds.
QString CopySelection(QPlainTextEdit& edit, int from, int to) {
    QTextCursor cursor(edit.document());
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    QGuiApplication::clipboard()->clear();
    edit.copy();
    return QGuiApplication::clipboard()->text();
}

struct Change {
    int position, removed, added;
};

TEST(ResultBox, LinesAreAddedAtTheEndOfTheBoxAndItsCursorStaysAtTheStart) {
    // Lines as a drawing writes them, within its judged compile.
    const MemoryJudge judge;
    QPlainTextEdit edit;
    edit.setReadOnly(true);
    ResultBox box(&edit);
    ResultPane* before = &Result();
    SetResultPane(&box);

    box.SetText("函数 y=0\r\n");
    std::vector<Change> changes;
    QObject::connect(edit.document(), &QTextDocument::contentsChange,
                     [&](int position, int removed, int added) { changes.push_back({position, removed, added}); });
    const int headLength = int(edit.toPlainText().size());
    AppendResultLine("    根: x=0,y=0");
    AppendResultLine("");
    SetResultPane(before);

    EXPECT_EQ(box.Text(), "函数 y=0\r\n    根: x=0,y=0\r\n\r\n");
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("函数 y=0\n    根: x=0,y=0\n\n"));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].position, headLength);
    EXPECT_EQ(changes[0].removed, 0);
    EXPECT_EQ(changes[1].removed, 0);
    EXPECT_EQ(edit.textCursor().position(), 0);
    EXPECT_FALSE(edit.document()->isUndoAvailable());

    // Setting the text still replaces it; a CrLf split across two appends is one line end.
    box.SetText("x\r");
    box.AppendText("\ny\r\n");
    EXPECT_EQ(box.Text(), "x\r\ny\r\n");
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("x\ny\n"));
}

// A line of more than 4096 characters is shown as its first 4096 and "…" (a
// whole megabyte would take the box minutes to lay out); the pane's text keeps
// it whole, and the lines around it are shown as they are.
TEST(ResultBox, ALongLineIsShownCut) {
    const std::string megabyte = "函数 y=x" + std::string(1000000, 'x');
    const QString shownHead = QString::fromUtf8(megabyte.substr(0, 4096 + 6).c_str()).left(4096) + QChar(0x2026);
    const struct {
        const char* what;
        std::vector<std::string> appends;   // the first one set, the others appended
        QString shown;
    } cases[] = {
        {"a megabyte, then a short line", {megabyte + "\r\n", "    根: x=0\r\n"}, shownHead + "\n    根: x=0\n"},
        {"a short line, then a megabyte", {"    根: x=0\r\n", megabyte + "\r\n"}, "    根: x=0\n" + shownHead + "\n"},
        {"4096 characters", {std::string(4096, 'a') + "\r\n"}, QString(4096, 'a') + "\n"},
        {"4097 characters", {std::string(4097, 'a')}, QString(4096, 'a') + QChar(0x2026)},
        {"a long line over two appends", {"b\r\n" + std::string(3000, 'a'), std::string(3000, 'a') + "\r\nc"},
         "b\n" + QString(4096, 'a') + QChar(0x2026) + "\nc"},
        {"a character of two halves at the cut", {std::string(4095, 'a') + "😀" + std::string(10, 'a')},
         QString(4095, 'a') + QChar(0x2026)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QPlainTextEdit edit;
        ResultBox box(&edit);
        std::string whole;
        for (const std::string& text : c.appends) {
            if (whole.empty())
                box.SetText(text);
            else
                box.AppendText(text);
            whole += text;
        }
        EXPECT_EQ(box.Text(), whole);
        EXPECT_EQ(edit.toPlainText(), c.shown);
    }
}

// A copy of a selection that takes in a cut line's "…" gives the line's whole
// rest; a selection within the shown part of a line, or of short lines, is
// copied as shown.
TEST(ResultBox, ACopyTakesACutLineWhole) {
    const QString longLine = QStringLiteral("函数 y=") + QString(9000, QLatin1Char('x')) + QStringLiteral("+1");
    const std::string text = "a\r\n" + longLine.toStdString() + "\r\nb\r\n";
    const int lineStart = 2;                                  // after "a\n"
    const int ellipsis = lineStart + 4096;                    // where the "…" is shown
    const int nextLine = ellipsis + 2;                        // after "…\n"
    const struct {
        const char* what;
        int from, to;
        QString copied;
    } cases[] = {
        {"everything", 0, nextLine + 2, "a\n" + longLine + "\nb\n"},
        {"the cut line from its middle to the next line", lineStart + 10, nextLine + 1,
         longLine.mid(10) + "\nb"},
        {"only the \"…\"", ellipsis, ellipsis + 1, longLine.mid(4096)},
        {"within the shown part", lineStart + 3, lineStart + 7, longLine.mid(3, 4)},
        {"short lines only", nextLine, nextLine + 2, "b\n"},
        {"a line end before the cut line", 1, lineStart + 2, "\n" + longLine.left(2)},
    };
    ResultEdit edit;
    edit.setReadOnly(true);
    ResultBox box(&edit);
    box.SetText(text);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CopySelection(edit, c.from, c.to), c.copied);
    }
}

// Several cut lines, each a text of its own: a copied selection that takes in
// a cut line's "…" gives that line's hidden rest as well, wherever in the
// line (or before it) the selection starts; one that ends before the "…"
// gives only what it shows. The rest of a line whose cut leaves a character
// of two halves whole (its "…" after 4095 characters) comes out alike.
TEST(ResultBox, ACopyThatTakesInTheEllipsisOfACutLineGivesItsHiddenRest) {
    const auto cutLine = [](const QString& head, QChar fill, int count) {
        return head + QString(count, fill) + QStringLiteral("+end of ") + head;
    };
    const QString first = cutLine(QStringLiteral("函数 y="), QLatin1Char('x'), 5000);
    const QString second = cutLine(QStringLiteral("    根: x="), QLatin1Char('7'), 6000);
    // 4095 characters, then a character of two halves where the cut falls.
    const QString third = QString(4095, QLatin1Char('z')) + QString::fromUtf8("\xF0\x9F\x98\x80") +
                          QString(100, QLatin1Char('w'));
    const std::string text = "a\r\n" + first.toStdString() + "\r\nb\r\n" + second.toStdString() + "\r\n" +
                             third.toStdString() + "\r\nc";
    // Where each line starts in the box and where its "…" is shown.
    const int firstAt = 2, firstCut = firstAt + 4096;
    const int secondAt = firstCut + 1 + 1 + 2, secondCut = secondAt + 4096;
    const int thirdAt = secondCut + 2, thirdCut = thirdAt + 4095;
    const int lastAt = thirdCut + 2;
    const struct {
        const char* what;
        int from, to;
        QString copied;
    } cases[] = {
        {"from the line's start through its \"…\"", firstAt, firstCut + 1, first},
        {"from the middle of the line through its \"…\"", firstAt + 10, firstCut + 1, first.mid(10)},
        {"from just before the \"…\" through it", firstCut - 1, firstCut + 1, first.mid(4095)},
        {"from a line before it through its \"…\"", 1, firstCut + 1, "\n" + first},
        {"from the middle of the line to its end before the \"…\"", firstAt + 10, firstCut, first.mid(10, 4086)},
        {"the line shown without its \"…\"", firstAt, firstCut, first.left(4096)},
        {"from the middle of one cut line through the next ones", firstAt + 5, lastAt + 1,
         first.mid(5) + "\nb\n" + second + "\n" + third + "\nc"},
        {"from the middle of one cut line to before the next one's \"…\"", firstAt + 5, secondAt + 20,
         first.mid(5) + "\nb\n" + second.left(20)},
        {"from the middle of a cut line through the next one's \"…\"", secondAt + 4000, thirdCut + 1,
         second.mid(4000) + "\n" + third},
        {"within a line cut before a character of two halves, to before its \"…\"", thirdAt + 3, thirdCut,
         third.mid(3, 4092)},
        {"the \"…\" of a line cut before a character of two halves", thirdCut, thirdCut + 1, third.mid(4095)},
    };
    ResultEdit edit;
    edit.setReadOnly(true);
    ResultBox box(&edit);
    box.SetText(text);
    ASSERT_EQ(edit.document()->findBlock(thirdCut).text().size(), 4096);
    ASSERT_EQ(edit.document()->characterAt(firstCut), QChar(0x2026));
    ASSERT_EQ(edit.document()->characterAt(secondCut), QChar(0x2026));
    ASSERT_EQ(edit.document()->characterAt(thirdCut), QChar(0x2026));
    ASSERT_EQ(edit.document()->characterAt(lastAt), QLatin1Char('c'));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString copied = CopySelection(edit, c.from, c.to);
        EXPECT_EQ(copied.size(), c.copied.size());
        EXPECT_TRUE(copied == c.copied) << copied.left(40).toStdString() << "…" << copied.right(40).toStdString();
    }
}

} // namespace

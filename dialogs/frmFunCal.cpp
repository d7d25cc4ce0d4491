/*
 * Evaluates an expression that is typed in or built from a keypad and a list of function
 * templates, and shows its value in the result box. The key buttons and the Insert command put
 * text into the expression box at the caret through InsertText. Calculate first clears the result,
 * then filters the expression and writes the cleaned text back into the box. It then compiles the
 * text to postfix with a Cls6 engine and evaluates it while the engine's message mode is on. Reset
 * clears both boxes, Backspace deletes the character before the caret, and Cancel unloads the
 * dialog.
 */
#include "dialogs/frmFunCal.h"

#include "core/Errors.h"
#include "core/Globals.h"
#include "core/MessageService.h"
#include "core/NumberText.h"
#include "dialogs/FormControls.h"
#include "math/Cls6.h"
#include "math/Module1.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <string>

namespace {

// The keypad: each button inserts its text. Left, top in twips.
struct Key {
    // The index is both the button's slot in Command and the number in its object name, so key and
    // command indices must not collide.
    int index;
    const char* text;
    int left, top, width;
};
constexpr int KeyWidth = 555, KeyHeight = 435;
// Columns lie 615 twips apart: Col(4) = 1815 + 4 * 615 = 4275, so the last key ends at 4830, left
// of CommandLeft (4995).
constexpr int Col(int k) { return 1815 + k * 615; }
// Rows lie 495 twips apart; the five commands also use Row(0) to Row(4), so the last one runs from
// 3090 down to 3525.
constexpr int Row(int k) { return 1110 + k * 495; }
// The "0" key spans two columns: its width is 615 + 555 = 1170 twips.
constexpr Key Keys[] = {
    {7, "7", Col(0), Row(0), KeyWidth},  {8, "8", Col(1), Row(0), KeyWidth},
    {9, "9", Col(2), Row(0), KeyWidth},  {13, "+", Col(3), Row(0), KeyWidth},
    {24, "(", Col(4), Row(0), KeyWidth}, {4, "4", Col(0), Row(1), KeyWidth},
    {5, "5", Col(1), Row(1), KeyWidth},  {6, "6", Col(2), Row(1), KeyWidth},
    {14, "-", Col(3), Row(1), KeyWidth}, {23, ")", Col(4), Row(1), KeyWidth},
    {1, "1", Col(0), Row(2), KeyWidth},  {2, "2", Col(1), Row(2), KeyWidth},
    {3, "3", Col(2), Row(2), KeyWidth},  {15, "*", Col(3), Row(2), KeyWidth},
    {12, "^", Col(4), Row(2), KeyWidth}, {10, "0", Col(0), Row(3), Col(1) - Col(0) + KeyWidth},
    {11, ".", Col(2), Row(3), KeyWidth}, {16, "/", Col(3), Row(3), KeyWidth},
    {22, ",", Col(4), Row(3), KeyWidth},
};

// The commands in the column right of the keypad.
struct CommandButton {
    int index;
    const char* caption;
};
constexpr int CommandLeft = 4995, CommandWidth = 1170;
constexpr CommandButton Commands[] = {
    {17, "插入"}, {18, "计算"}, {19, "重置"}, {21, "后退删除"}, {20, "取消"},
};

// Each template is inserted whole, and InsertText leaves the caret after its closing parenthesis.
const char* const Templates[] = {
    "abs()",  "int()",   "exp()",    "log()",   "sqr()",   "rnd()",   "sin()",
    "cos()",  "tan()",   "ctan()",   "sec()",   "csec()",  "asin()",  "acos()",
    "atan()", "actan()", "asec()",   "acsec()", "sinh()",  "cosh()",  "tanh()",
    "ctanh()", "asinh()", "acosh()", "atanh()", "asech()", "acsech()", "actanh()",
};

// An index not found in Keys gives the empty text, so the key inserts nothing.
const char* KeyText(int index) {
    for (const Key& k : Keys)
        if (k.index == index) return k.text;
    return "";
}

// Switches the engine's message mode off on every way out of an evaluation.
class MessageModeOn {
public:
    // The destructor sets the flag to false rather than restoring the value it had before.
    MessageModeOn() { ShowMathErrors = true; }
    ~MessageModeOn() { ShowMathErrors = false; }
    MessageModeOn(const MessageModeOn&) = delete;
    MessageModeOn& operator=(const MessageModeOn&) = delete;
};

} // namespace

frmFunCal::frmFunCal() {
    setObjectName(QStringLiteral("frmFunCal"));
    setWindowTitle(ToQString("表达式计算器"));
    SizeTwips(this, 6285, 4380);

    Label1 = NewLabel(this, "Label1", "表达式");
    PlaceTwips(Label1, 120, 120, 1575, 255);
    Text1 = NewText(this, "Text1");
    PlaceTwips(Text1, 120, 390, 6045, 315);
    Label2 = NewLabel(this, "Label2", "函数");
    PlaceTwips(Label2, 120, 840, 1575, 255);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    PlaceTwips(List1, 120, 1110, 1575, 2415);
    Label3 = NewLabel(this, "Label3", "结果");
    PlaceTwips(Label3, 120, 3630, 1575, 255);
    Text2 = NewText(this, "Text2");
    PlaceTwips(Text2, 120, 3900, 6045, 315);

    for (const Key& k : Keys) {
        const std::string name = "Command" + std::to_string(k.index);
        QPushButton* b = NewButton(this, name.c_str(), k.text);
        PlaceTwips(b, k.left, k.top, k.width, KeyHeight);
        Command[static_cast<std::size_t>(k.index)] = b;
        const int index = k.index;
        connect(b, &QPushButton::clicked, this, Guarded([this, index] { Keypad_Click(index); }));
    }
    // The command buttons are only placed and stored here; their handlers are connected further
    // down.
    int row = 0;
    for (const CommandButton& c : Commands) {
        const std::string name = "Command" + std::to_string(c.index);
        QPushButton* b = NewButton(this, name.c_str(), c.caption);
        PlaceTwips(b, CommandLeft, Row(row++), CommandWidth, KeyHeight);
        Command[static_cast<std::size_t>(c.index)] = b;
    }
    // Enter in the expression box presses no button.
    for (QPushButton* b : Command)
        if (b != nullptr) b->setAutoDefault(false);

    connect(Command[17], &QPushButton::clicked, this, Guarded([this] { Command17_Click(); }));
    connect(Command[18], &QPushButton::clicked, this, Guarded([this] { Command18_Click(); }));
    connect(Command[19], &QPushButton::clicked, this, Guarded([this] { Command19_Click(); }));
    connect(Command[20], &QPushButton::clicked, this, Guarded([this] { Command20_Click(); }));
    connect(Command[21], &QPushButton::clicked, this, Guarded([this] { Command21_Click(); }));
    Form_Load();
}

void frmFunCal::Form_Load() {
    for (const char* t : Templates) List1->addItem(ToQString(t));
}

// With a selection, the insertion point is the selection's start and the selected text is not
// replaced. Example: in "abc" with "bc" selected, key "7" gives "a7bc" with the caret at 2.
int frmFunCal::CaretPosition() const {
    return Text1->hasSelectedText() ? Text1->selectionStart() : Text1->cursorPosition();
}

void frmFunCal::InsertText(const std::string& s) {
    const int c = CaretPosition();
    const QString text = Text1->text();
    const QString inserted = ToQString(s);
    Text1->setText(text.left(c) + inserted + text.mid(c));
    Text1->setFocus();
    Text1->setCursorPosition(c + static_cast<int>(inserted.size()));
}

void frmFunCal::Keypad_Click(int index) { InsertText(KeyText(index)); }

// With no template selected, the empty text is inserted: the expression is unchanged, but the box
// takes the focus.
void frmFunCal::Command17_Click() {
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    InsertText(selected.isEmpty() ? std::string() : ToStdString(selected.front()->text()));
}

void frmFunCal::Command18_Click() {
    const MessageModeOn mode;
    // The result shows only this expression's value: every refusal (the
    // filter, the compiler, a mathematical failure) leaves it empty.
    Text2->clear();

    std::string clean;
    if (!CheckExpression(TextOf(Text1), clean)) {
        MsgBox("存在非法表达式。", MsgIcon::Exclamation, ErrorTitle);
        return;
    }
    // The box shows the expression exactly as it will be compiled.
    SetText(Text1, clean);

    Cls6 engine;
    std::string postfix;
    if (engine.InfixToPostfix(clean, postfix) != 0) return; // the compiler showed its message

    // The result is shown only when the evaluation succeeds, so this start value is never
    // displayed.
    float result = 0;
    bool evaluated = false;
    try {
        evaluated = engine.DoEvaluate(postfix, true, result, 1, 1, 0, 0, 0, 0, 0, 0, 0);
    } catch (const MathFault& fault) {
        // A value beyond the number range (or another fault no guard caught) is
        // reported like the guarded failures.
        MsgBox(MathFaultMessage(fault.GetKind()), MsgIcon::Critical, ErrorTitle);
        return;
    } catch (const RaisedError&) {
        return;
    }
    // A False (its failure reported) or a silent end computed no value, so
    // neither UndefinedValue nor the last answer may stand as this
    // expression's value.
    if (evaluated && !engine.LastEvaluationSilent()) SetText(Text2, SingleText(result));
}

void frmFunCal::Command19_Click() {
    Text1->clear();
    Text2->clear();
}

void frmFunCal::Command20_Click() { Unload(); }

// This deletes the character before the caret, or before the selection's start when text is
// selected. Example: in "sin()" with the caret at 5, it gives "sin(" with the caret at 4; a caret
// at 0 only takes the focus.
void frmFunCal::Command21_Click() {
    const int c = CaretPosition();
    Text1->setFocus();
    if (c < 1) return;
    Text1->setText(Text1->text().remove(c - 1, 1));
    Text1->setCursorPosition(c - 1);
}

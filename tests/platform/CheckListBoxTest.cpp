// The graph list's rows: a row longer than anyone reads is shown cut, so the
// list does not lay out a megabyte each time it measures its rows; the row's
// text stays whole. The guard that holds the tick handling off while the
// program ticks rows itself.
#include "platform/CheckListBox.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(CheckListBox, ALongRowIsShownCutAndKeptWhole) {
    const std::string megabyte = "二维曲线  y=x" + std::string(1000000, 'x');
    const struct {
        std::string text;
        QString shown;
    } cases[] = {
        {"二维曲线  y=x^2", QStringLiteral("二维曲线  y=x^2")},
        {std::string(4096, 'a'), QString(4096, 'a')},
        {std::string(4097, 'a'), QString(4096, 'a') + QChar(0x2026)},
        {megabyte, QString::fromStdString(megabyte).left(4096) + QChar(0x2026)},
    };
    CheckListBox list;
    int reports = 0;
    list.onItemCheck = [&](int) { ++reports; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        list.AddItem(c.text);
        const int row = list.ListCount() - 1;
        EXPECT_EQ(list.ItemText(row), c.text);
        EXPECT_EQ(list.item(row)->text(), c.shown);
        // A new text for the row replaces both.
        list.SetItemText(row, "short");
        EXPECT_EQ(list.ItemText(row), "short");
        EXPECT_EQ(list.item(row)->text(), QStringLiteral("short"));
        list.SetItemText(row, c.text);
        EXPECT_EQ(list.ItemText(row), c.text);
        EXPECT_EQ(list.item(row)->text(), c.shown);
    }
    EXPECT_EQ(reports, 0);
}

// While a guard lives no tick reaches the handler and the list holds no
// handler; once the last of nested guards ends, the handler the list had
// reports again, the same one, row by row.
TEST(CheckListBox, TickHandlingOffHoldsTheHandlerAndPutsItBack) {
    CheckListBox list;
    for (const char* row : {"a", "b", "c"}) list.AddItem(row);
    std::vector<int> reported;
    list.onItemCheck = [&](int row) { reported.push_back(row); };
    // Toggles row `row` and answers the rows reported meanwhile.
    const auto toggle = [&](int row) {
        reported.clear();
        list.SetTicked(row, !list.Ticked(row));
        return reported;
    };
    const std::vector<int> none;
    ASSERT_EQ(toggle(0), std::vector<int>{0});
    {
        const TickHandlingOff outer(list);
        EXPECT_FALSE(list.onItemCheck);
        EXPECT_EQ(toggle(1), none);
        {
            const TickHandlingOff inner(list);
            EXPECT_FALSE(list.onItemCheck);
            EXPECT_EQ(toggle(2), none);
        }
        // The inner guard puts back what it found: nothing, the outer one still holds.
        EXPECT_FALSE(list.onItemCheck);
        EXPECT_EQ(toggle(0), none);
    }
    ASSERT_TRUE(list.onItemCheck);
    EXPECT_EQ(toggle(1), std::vector<int>{1});
    EXPECT_EQ(toggle(2), std::vector<int>{2});
    // The ticks changed under the guards stay as set.
    EXPECT_FALSE(list.Ticked(0));
    EXPECT_FALSE(list.Ticked(1));
    EXPECT_FALSE(list.Ticked(2));

    // Guards one after the other each hold and restore.
    for (int round = 0; round < 2; ++round) {
        std::optional<TickHandlingOff> off(std::in_place, list);
        EXPECT_EQ(toggle(0), none) << round;
        off.reset();
        EXPECT_EQ(toggle(0), std::vector<int>{0}) << round;
    }
}

} // namespace

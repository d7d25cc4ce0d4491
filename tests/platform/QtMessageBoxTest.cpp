// The message box as the program shows it: a refused save's cause stands on a
// line of its own under the message.
#include "core/FileErrorText.h"
#include "core/MessageService.h"
#include "platform/QtMessageBox.h"
#include "tests/support/RunFolder.h"
#include "tests/support/WhenShown.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(QtMessageBox, ARefusedSaveShowsItsCauseOnALineOfItsOwn) {
    const std::string message = "无法保存文件：/home/用户/文档/图形.pgp";
    QtMessageBox messages;
    // The height of the text, and of one line of it, as shown.
    auto shownHeight = [&messages](const std::string& text, const QString& picture) {
        int height = 0, line = 0;
        WhenShown<QMessageBox>([&](QMessageBox* m) {
            const auto* label = m->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label) {
                height = label->height();
                line = label->fontMetrics().lineSpacing();
            }
            if (!picture.isEmpty()) m->grab().save(RunFile(picture));
            m->button(QMessageBox::Ok)->click();
        });
        messages.Show({"出错", text, MsgIcon::Critical, MsgButtons::OK});
        return std::pair{height, line};
    };
    const auto [alone, line] = shownHeight(message, {});
    const auto [withCause, sameLine] = shownHeight(WithFileErrorCause(message, ENOSPC),
                                                   QStringLiteral("refused_save_message.png"));
    ASSERT_GT(line, 0);
    EXPECT_LT(alone, 2 * line);
    EXPECT_GE(withCause, 2 * line);
    EXPECT_LT(withCause, 3 * line);
}

} // namespace

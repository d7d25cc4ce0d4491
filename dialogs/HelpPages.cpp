/*
 * Builds help page paths from the executable's folder and opens them through the installed shell
 * service, showing the path when the shell refuses.
 */
#include "dialogs/HelpPages.h"

#include "core/Globals.h"
#include "core/MessageService.h"
#include "core/ShellService.h"
#include "dialogs/FormControls.h"

#include <QCoreApplication>

std::string HelpPagePath(const std::string& sPage) {
    return ToStdString(QCoreApplication::applicationDirPath()) + "/help/" + sPage;
}

std::string HelpNotShownText(const std::string& sPage) {
    return "无法显示帮助。" + CrLf + "帮助页面在：" + HelpPagePath(sPage);
}

void OpenHelpPage(const std::string& sPage) {
    if (!Shell().Open(HelpPagePath(sPage))) MsgBox(HelpNotShownText(sPage), MsgIcon::Critical, ErrorTitle);
}

#pragma once
// Vexilon's own help: static pages in the folder "help" beside the executable,
// opened through the shell service.
#include <string>

// The absolute path of page `sPage` ("index.html", ...) in the executable's
// "help" folder, whatever the current folder is.
std::string HelpPagePath(const std::string& sPage);
// What the user is told when page `sPage` cannot be shown: that the help could
// not be shown, and the page's path, to open it by hand.
std::string HelpNotShownText(const std::string& sPage);
// Asks the shell to open that page; when the shell cannot (no program opens
// web pages), says so with HelpNotShownText.
void OpenHelpPage(const std::string& sPage);

#pragma once
// Turns SIGTERM, SIGINT and SIGHUP (the terminal it was started from closed)
// into an orderly close of the application's windows,
// so the program ends as if its main window were closed.
void InstallTerminationHandler();

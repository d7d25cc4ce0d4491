#include "app/CommandLine.h"
#include "app/GlFont.h"
#include "app/ProgramStart.h"
#include "app/RegionalFormat.h"
#include "app/frmF1.h"
#include "core/ClipboardService.h"
#include "core/AvailableMemory.h"
#include "core/ColorService.h"
#include "core/DriverMemory.h"
#include "core/FileAssociation.h"
#include "core/FileDialogService.h"
#include "core/FreedMemory.h"
#include "core/MessageService.h"
#include "core/PrinterService.h"
#include "core/ShellService.h"
#include "core/VideoService.h"
#include "dialogs/DialogForm.h"
#include "platform/AviWriter.h"
#include "platform/QtClipboard.h"
#include "platform/DesktopFileAssociation.h"
#include "platform/GlFormat.h"
#include "platform/QtFileDialog.h"
#include "platform/QtColorPicker.h"
#include "platform/QtMessageBox.h"
#include "platform/QtPictureReader.h"
#include "platform/QtPrinter.h"
#include "platform/QtShell.h"
#include "platform/QtTranslation.h"
#include "platform/QtVideoCompression.h"
#include "platform/TerminationHandler.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv) {
    // Before any thread starts (Qt's and the graphics driver's come later):
    // few malloc arenas, stacks of a size of the program's own, and the
    // driver's rasteriser threads read as llvmpipe will read them.
    KeepAllocatorArenasFew();
    const int threads = PrepareDrawingThreads();
    InstallDrawingSurfaceFormat();
    QApplication app(argc, argv);
    InstallTerminationHandler();
    // Message boxes and Qt's dialogs speak the interface's language.
    const QtChineseTranslation qtTexts;
    // A start without the memory its window, drawing context and fonts take
    // would end in the graphics driver: llvmpipe gets fewer threads where
    // that lets the start fit (set for the driver until the first context
    // has read them), else it says so and ends. The fonts are judged as
    // their own judges will judge them once the context exists.
    AvailableMemoryService& memory = AvailableMemory();
    const int fitting = ProgramStartThreads(memory.AvailableBytes(), memory.AddressSpaceBytes(), threads);
    if (fitting < 0) {
        QtMessageBox messages;
        SetMessageService(&messages);
        ShowOutOfMemory();
        SetMessageService(nullptr);
        return EXIT_FAILURE;
    }
    UseDrawingThreads(fitting);

    DesktopFileAssociation association;
    SetFileAssociationService(&association);
    frmF1 window;
    QtMessageBox messages(&window);
    SetMessageService(&messages);
    QtColorPicker colours(&window);
    SetColorService(&colours);
    QtPictureReader pictures;
    SetPictureService(&pictures);
    QtFileDialog files(&window);
    SetFileDialogService(&files);
    QtShell shell;
    SetShellService(&shell);
    QtClipboard clipboard;
    SetClipboardService(&clipboard);
    QtPrinter printer;
    SetPrinterService(&printer);
    AviVideoService videos;
    SetVideoService(&videos);
    QtVideoCompression compressions(&window);
    SetVideoCompressionService(&compressions);
    SetDialogOwner(&window);
    // Space and strip tick labels follow the desktop's number format.
    TakeSystemNumberFormat();

    // The arguments Qt left (it takes out its own options), joined by blanks.
    window.SetCommandLine(CommandLineText(argc, argv));
    window.show();
    const int rc = QApplication::exec();
    SetClipboardService(nullptr);
    SetPrinterService(nullptr);
    SetShellService(nullptr);
    SetVideoCompressionService(nullptr);
    SetVideoService(nullptr);
    SetPictureService(nullptr);
    SetFileDialogService(nullptr);
    SetColorService(nullptr);
    SetMessageService(nullptr);
    SetFileAssociationService(nullptr);
    return rc;
}

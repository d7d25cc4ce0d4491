// Test main for programs that need a QApplication: the drawing surface format is
// installed first, as the program does (and the allocator kept to two arenas), so GL tests get a compatibility context;
// pictures are read with Qt's decoders, as in the program.
#include "core/AvailableMemory.h"
#include "core/FreedMemory.h"
#include "platform/GlFormat.h"
#include "platform/QtPictureReader.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // As the program does, before any thread starts.
    KeepAllocatorArenasFew();
    PrepareDrawingThreads();
    ::testing::InitGoogleTest(&argc, argv);
    InstallDrawingSurfaceFormat();
    QApplication app(argc, argv);
    QtPictureReader pictures;
    SetPictureService(&pictures);
    const int rc = RUN_ALL_TESTS();
    SetPictureService(nullptr);
    return rc;
}

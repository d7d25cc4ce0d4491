// Test main for programs that need a QApplication: the drawing surface format is
// installed first, as the program does (and the allocator kept to two arenas), so GL tests get a compatibility context;
// pictures are read with Qt's decoders, as in the program. llvmpipe rasterises
// with two threads unless LP_NUM_THREADS says otherwise, whatever the
// machine's processors, so that the GL tests paint as the program paints with
// threads (its paints paced where memory is short) on every machine.
#include "core/AvailableMemory.h"
#include "core/DriverMemory.h"
#include "core/FreedMemory.h"
#include "platform/GlFormat.h"
#include "platform/QtPictureReader.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // As the program does, before any thread starts.
    KeepAllocatorArenasFew();
    setenv("LP_NUM_THREADS", "2", 0);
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

# vx_allocation_hook: the program's own malloc, calloc, realloc and free
# (support/AllocationWatch.cpp), for the test programs and the bench programs
# that count allocations or llvmpipe's scene blocks. An object library: its
# definitions are linked in whole, never left out as an archive's unreferenced
# member would be. Included by tests/ and bench/, defined once.
include_guard(GLOBAL)
add_library(vx_allocation_hook OBJECT ${CMAKE_CURRENT_LIST_DIR}/AllocationWatch.cpp
            ${CMAKE_CURRENT_LIST_DIR}/AllocationWatch.h ${CMAKE_CURRENT_LIST_DIR}/SceneBlockSet.h)
target_include_directories(vx_allocation_hook PUBLIC ${PROJECT_SOURCE_DIR})
vexilon_warnings(vx_allocation_hook)

#pragma once
// Memory the program has freed goes back to the system. The allocator keeps
// what a released drawing held (its samples, the lists the graphics driver
// freed) for later use, so that the resident size stays at the drawing's
// peak; every judgement of the memory left (core/AvailableMemory.h) would
// count it against the next document. Called where a document's graphs and
// lists are released: a new document, an open, a deletion.
void ReturnFreedMemory();

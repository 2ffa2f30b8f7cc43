#pragma once
// Hands the free pages of the heap back to the system, so that the resident
// memory of the program falls back once a window that held a large file closed.
void fnReturnFreedMemory();

#include "core/platform/freed_memory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void fnReturnFreedMemory() {
#if defined(__GLIBC__)
  // The allocator keeps freed small blocks for reuse; the pages go back only when asked.
  malloc_trim(0);
#endif
}

#pragma once
// A statistics file that is there but cannot be read now (a link into a
// folder that is away, a folder in its place, a file that fails to open)
// holds values nobody knows: what it would read as, no values, is never
// taken for them.
#include <string>

// True when the name is taken in the folder and the file cannot be read.
bool fnStatFileUnreachable(const std::string& path);

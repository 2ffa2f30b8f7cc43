#pragma once
// Files that every game start asks for again (the preferences, the pile tips)
// and the folders their names are looked up in: each is read once and read
// again only when its status (device, inode, size, modification and change
// times) shows a change. A time stamp may lag a write by a clock tick, so a
// file or folder changed in the last moments is always read again; whoever
// writes a file, by whatever means, is seen by the next read.
#include <memory>
#include <string>
#include <vector>

// The bytes of a file; false when it cannot be read (`bytes` is then empty).
bool fnReadFileBytesCached(const std::string& path, std::string& bytes);
// The same without a copy: the kept bytes themselves, nullptr when the file
// cannot be read. The same pointer comes back while the kept copy is good.
std::shared_ptr<const std::string> fnReadFileShared(const std::string& path);

// The names in a folder ("" is the current folder); empty when it cannot be read.
std::vector<std::string> fnFolderNamesCached(const std::string& folder);

#include "core/resource_file_check.h"

#include <cstdint>
#include <vector>

namespace {

// Entry flags of a tree node.
constexpr unsigned kCompressedZlib = 0x01;
constexpr unsigned kDirectory = 0x02;
constexpr unsigned kCompressedZstd = 0x04;

class TResourceFileCheck {
 public:
  TResourceFileCheck(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  bool run(std::string& reason) {
    if (!readHeader(reason)) return false;
    // Depth-first over the tree; each node may be reached once only.
    std::vector<bool> seen(nodeCapacity_, false);
    struct TPending {
      std::uint64_t node;
      int depth;
    };
    std::vector<TPending> pending{{0, 0}};
    while (!pending.empty()) {
      const TPending at = pending.back();
      pending.pop_back();
      if (at.node >= nodeCapacity_) return fail(reason, "a node lies outside the file");
      if (seen[at.node]) return fail(reason, "a node is reached twice (the folders loop)");
      seen[at.node] = true;
      const std::uint64_t offset = tree_ + at.node * nodeSize_;
      const unsigned flags = u16(offset + 4);
      if (flags & ~(kCompressedZlib | kDirectory | kCompressedZstd)) return fail(reason, "unknown entry flags");
      if (at.node == 0 && !(flags & kDirectory)) return fail(reason, "the root is not a folder");
      if (at.node != 0 && !checkName(u32(offset), reason)) return false;
      if (flags & kDirectory) {
        if (at.depth >= kMaxResourceDepth) return fail(reason, "folders nest too deep");
        const std::uint64_t count = u32(offset + 6);
        const std::uint64_t first = u32(offset + 10);
        if (first + count > nodeCapacity_) return fail(reason, "a folder's entries lie outside the file");
        // Children come after their folder, so no folder holds itself.
        if (count > 0 && first <= at.node) return fail(reason, "a folder's entries come before it");
        for (std::uint64_t child = first; child < first + count; ++child) pending.push_back({child, at.depth + 1});
      } else if (!checkEntry(u32(offset + 10), flags, reason)) {
        return false;
      }
    }
    return true;
  }

 private:
  static bool fail(std::string& reason, const char* what) {
    reason = what;
    return false;
  }

  bool inside(std::uint64_t offset, std::uint64_t length) const { return offset <= size_ && length <= size_ - offset; }
  unsigned u16(std::uint64_t at) const { return unsigned(data_[at]) << 8 | data_[at + 1]; }
  std::uint32_t u32(std::uint64_t at) const {
    return std::uint32_t(data_[at]) << 24 | std::uint32_t(data_[at + 1]) << 16 | std::uint32_t(data_[at + 2]) << 8 |
           data_[at + 3];
  }

  bool readHeader(std::string& reason) {
    if (!inside(0, 20) || data_[0] != 'q' || data_[1] != 'r' || data_[2] != 'e' || data_[3] != 's')
      return fail(reason, "not a resource library");
    const std::uint32_t version = u32(4);
    if (version < 1 || version > 3) return fail(reason, "unknown format version");
    std::uint64_t header = 20;
    if (version >= 3) {
      if (!inside(0, 24)) return fail(reason, "the header is cut short");
      if (u32(20) & ~(kCompressedZlib | kCompressedZstd)) return fail(reason, "unknown file flags");
      header = 24;
    }
    tree_ = u32(8);
    entries_ = u32(12);
    names_ = u32(16);
    nodeSize_ = version == 1 ? 14 : 22;
    for (std::uint64_t offset : {tree_, entries_, names_})
      if (offset < header || offset >= size_) return fail(reason, "a table lies outside the file");
    nodeCapacity_ = (size_ - tree_) / nodeSize_;
    if (nodeCapacity_ == 0) return fail(reason, "the tree is cut short");
    return true;
  }

  // A name Qt can put into a path: no separators and nothing that walks back
  // up, which would list a folder inside itself.
  bool checkName(std::uint64_t offset, std::string& reason) const {
    const std::uint64_t at = names_ + offset;
    if (!inside(at, 6)) return fail(reason, "a name lies outside the file");
    const unsigned length = u16(at);
    if (length == 0 || length > kMaxResourceNameLength) return fail(reason, "a name is empty or too long");
    if (!inside(at + 6, 2ull * length)) return fail(reason, "a name is cut short");
    bool onlyDots = true;
    for (unsigned i = 0; i < length; ++i) {
      const unsigned c = u16(at + 6 + 2ull * i);
      if (c == '/' || c == '\\' || c == 0) return fail(reason, "a name holds a separator");
      onlyDots = onlyDots && c == '.';
    }
    if (onlyDots && length <= 2) return fail(reason, "a name is \".\" or \"..\"");
    return true;
  }

  bool checkEntry(std::uint64_t offset, unsigned flags, std::string& reason) const {
    const std::uint64_t at = entries_ + offset;
    if (!inside(at, 4)) return fail(reason, "an entry lies outside the file");
    const std::uint64_t length = u32(at);
    if (!inside(at + 4, length)) return fail(reason, "an entry is cut short");
    if ((flags & kCompressedZlib) && (flags & kCompressedZstd)) return fail(reason, "an entry is packed twice");
    if (flags & kCompressedZlib) {
      if (length < 4 || u32(at + 4) > kMaxResourceEntryBytes) return fail(reason, "a packed entry is too large");
    } else if (flags & kCompressedZstd) {
      std::uint64_t unpacked = 0;
      if (!zstdContentSize(at + 4, length, unpacked) || unpacked > kMaxResourceEntryBytes)
        return fail(reason, "a packed entry does not state a bounded size");
    }
    return true;
  }

  // The content size that a Zstandard frame header states; false when it states none.
  bool zstdContentSize(std::uint64_t at, std::uint64_t length, std::uint64_t& unpacked) const {
    if (length < 5 || data_[at] != 0x28 || data_[at + 1] != 0xB5 || data_[at + 2] != 0x2F || data_[at + 3] != 0xFD)
      return false;
    const unsigned descriptor = data_[at + 4];
    const unsigned sizeFlag = descriptor >> 6;
    const bool singleSegment = descriptor & 0x20;
    static constexpr unsigned kDictionaryBytes[] = {0, 1, 2, 4};
    static constexpr unsigned kSizeBytes[] = {0, 2, 4, 8};
    const unsigned sizeBytes = sizeFlag == 0 ? (singleSegment ? 1 : 0) : kSizeBytes[sizeFlag];
    if (sizeBytes == 0) return false;
    const std::uint64_t field = 5 + (singleSegment ? 0 : 1) + kDictionaryBytes[descriptor & 3];
    if (field + sizeBytes > length) return false;
    unpacked = 0;
    for (unsigned i = sizeBytes; i-- > 0;) unpacked = unpacked << 8 | data_[at + field + i];
    if (sizeBytes == 2) unpacked += 256;
    return true;
  }

  const unsigned char* data_;
  std::uint64_t size_;
  std::uint64_t tree_ = 0, entries_ = 0, names_ = 0, nodeSize_ = 14, nodeCapacity_ = 0;
};

}  // namespace

bool fnCheckResourceFile(const unsigned char* data, std::size_t size, std::string* reason) {
  std::string why = "not a resource library of a sensible size";
  const bool sound = data != nullptr && size <= kMaxResourceFileBytes && TResourceFileCheck(data, size).run(why);
  if (reason) *reason = sound ? std::string() : why;
  return sound;
}

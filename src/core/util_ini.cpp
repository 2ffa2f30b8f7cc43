#include "core/util_ini.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/durable_files.h"
#include "core/line_reader.h"
#include "core/messages.h"
#include "core/text_utils.h"

namespace {

const std::string kCrLf = "\r\n";
const std::string kWriteError = "Write error on file";

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// The caller's open handle, or one opened (and closed) here.
class TStoreFile {
 public:
  TStoreFile(TFileHandle* handle, const std::string& fileName, bool forWrite) {
    if (handle && handle->isOpen()) {
      m_file = handle;
    } else {
      m_own = forWrite ? TFileHandle::openForWrite(fileName) : TFileHandle::openForRead(fileName);
      m_file = &m_own;
    }
  }
  bool exists() const { return m_file->isOpen(); }
  const TFileHandle& operator*() const { return *m_file; }
  const TFileHandle* operator->() const { return m_file; }

 private:
  TFileHandle m_own;
  const TFileHandle* m_file = nullptr;
};

std::optional<std::int64_t> findHeader(const TFileHandle& file, const std::string& header) {
  std::int64_t pos = 0;
  for (;;) {
    const std::string block = file.readAt(pos, kIniBlockSize);
    const auto at = block.find(header);
    if (at != std::string::npos) return pos + static_cast<std::int64_t>(at);
    if (block.size() < kIniBlockSize) return std::nullopt;
    // Step back by the header's length so that a header cut by the block end is seen whole.
    pos += static_cast<std::int64_t>(std::max<std::size_t>(1, block.size() - std::min(block.size(), header.size())));
  }
}

// The header line "[" + section + "]" itself: at a line's start and ending
// there, so that a key holding the same text is never taken for it.
std::optional<std::int64_t> findSectionHeader(const TFileHandle& file, const std::string& section) {
  const std::string header = "[" + section + "]";
  std::int64_t from = 0;
  for (;;) {
    // Search from the whole file once more past each false match.
    std::int64_t pos = from;
    std::optional<std::int64_t> at;
    for (;;) {
      const std::string block = file.readAt(pos, kIniBlockSize);
      const auto found = block.find(header);
      if (found != std::string::npos) {
        at = pos + static_cast<std::int64_t>(found);
        break;
      }
      if (block.size() < kIniBlockSize) return std::nullopt;
      pos += static_cast<std::int64_t>(std::max<std::size_t>(1, block.size() - std::min(block.size(), header.size())));
    }
    const std::string before = *at > 0 ? file.readAt(*at - 1, 1) : std::string();
    const std::string after = file.readAt(*at + static_cast<std::int64_t>(header.size()), 1);
    if ((*at == 0 || before == "\n" || before == "\r") && (after.empty() || after == "\r" || after == "\n")) return at;
    from = *at + 1;
  }
}

constexpr const char* kLineEnds = "\r\n";

// End of the line that holds `from`, before its CR LF, LF or CR.
std::size_t lineEnd(const std::string& text, std::size_t from) {
  const auto end = text.find_first_of(kLineEnds, from);
  return end == std::string::npos ? text.size() : end;
}

// Start of the line after the one that holds `from`, or npos.
std::size_t nextLine(const std::string& text, std::size_t from) {
  const auto end = text.find_first_of(kLineEnds, from);
  if (end == std::string::npos) return end;
  return end + (text.compare(end, 2, kCrLf) == 0 ? 2 : 1);
}

// A player's name may begin with "[": its "key=value" line is no header.
// A line not yet read whole (`complete` false) is no header either.
bool isHeaderAt(const std::string& text, std::size_t at, bool complete = true) {
  if (at >= text.size() || text[at] != '[') return false;
  const auto newline = text.find_first_of(kLineEnds, at);
  if (newline == std::string::npos && !complete) return false;
  const auto equals = text.find('=', at);
  return equals == std::string::npos || (newline != std::string::npos && equals > newline);
}
bool isHeaderLine(const std::string& line) { return isHeaderAt(line, 0); }

// Index of the "[" that opens the next section, searching from `from`.
std::size_t nextHeaderIn(const std::string& text, std::size_t from, bool complete) {
  if (from == 0 && isHeaderAt(text, 0, complete)) return 0;
  for (auto at = text.find('[', from + 1); at != std::string::npos; at = text.find('[', at + 1))
    if ((text[at - 1] == '\n' || text[at - 1] == '\r') && isHeaderAt(text, at, complete)) return at;
  return std::string::npos;
}

struct TSectionBody {
  std::int64_t start = 0;  // first byte after the header line
  std::string text;        // up to the next section or the end of the file
  std::int64_t next = -1;  // offset of the next section's "[", -1 when none follows
};

std::optional<TSectionBody> readSectionBody(const TFileHandle& file, const std::string& section) {
  const std::string header = "[" + section + "]";
  const auto at = findSectionHeader(file, section);
  if (!at) return std::nullopt;
  TSectionBody body;
  const std::int64_t headerEnd = *at + static_cast<std::int64_t>(header.size());
  const std::string lineBreak = file.readAt(headerEnd, 2);
  body.start = headerEnd + (startsWith(lineBreak, kCrLf)                                 ? 2
                            : startsWith(lineBreak, "\n") || startsWith(lineBreak, "\r") ? 1
                                                                                         : 0);
  std::size_t searchFrom = 0;
  for (;;) {
    const std::string block = file.readAt(body.start + static_cast<std::int64_t>(body.text.size()), kIniBlockSize);
    body.text += block;
    const bool complete = block.size() < kIniBlockSize;
    const std::size_t end = nextHeaderIn(body.text, searchFrom, complete);
    if (end != std::string::npos) {
      body.text.resize(end);
      body.next = body.start + static_cast<std::int64_t>(end);
      break;
    }
    if (complete) break;
    // The last line may be cut by the block's end: look at it again whole.
    const auto lastBreak = body.text.find_last_of(kLineEnds);
    searchFrom = lastBreak == std::string::npos ? 0 : lastBreak;
  }
  return body;
}

bool sectionExists(const std::string& fileName, const std::string& section) {
  const TFileHandle file = TFileHandle::openForRead(fileName);
  return file.isOpen() && findSectionHeader(file, section).has_value();
}

// A line break inside a name or value would be read back as a line of its
// own, perhaps a header of a section that was never written.
bool fitsOnALine(const std::string& text) { return text.find_first_of("\r\n") == std::string::npos; }

bool fitsOnLines(const std::string& section, const std::vector<std::string>& keys,
                 const std::vector<std::string>& values) {
  return fitsOnALine(section) && std::all_of(keys.begin(), keys.end(), fitsOnALine) &&
         std::all_of(values.begin(), values.end(), fitsOnALine);
}

std::string keyLines(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  std::string lines;
  for (std::size_t i = 0; i < keys.size(); ++i) lines += keys[i] + "=" + (i < values.size() ? values[i] : "") + kCrLf;
  return lines;
}

// A new version of a file, written beside it under a name beginning with
// "rpl" and renamed over it only when complete, so that every failure leaves
// the old file as it was.
class TReplacementFile {
 public:
  explicit TReplacementFile(const std::string& target) : m_target(fnWriteTarget(target)) {
    const auto folder = std::filesystem::path(m_target).parent_path();
    std::string pattern = (folder.empty() ? std::string(".") : folder.string()) + "/rplXXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return;
    m_file = TFileHandle(fd);
    m_path = pattern;
  }
  ~TReplacementFile() {
    m_file.close();
    if (!m_path.empty()) ::unlink(m_path.c_str());
  }
  TReplacementFile(const TReplacementFile&) = delete;
  TReplacementFile& operator=(const TReplacementFile&) = delete;

  bool created() const { return m_file.isOpen(); }

  bool append(const std::string& bytes) {
    m_buffer += bytes;
    return m_buffer.size() < kIniBlockSize || flush();
  }

  bool copyFrom(const TFileHandle& source, std::int64_t begin, std::int64_t end) {
    for (std::int64_t pos = begin; end < 0 || pos < end;) {
      const std::size_t wanted =
          end < 0 ? kIniBlockSize : static_cast<std::size_t>(std::min<std::int64_t>(end - pos, kIniBlockSize));
      const std::string block = source.readAt(pos, wanted);
      if (!append(block)) return false;
      if (block.size() < wanted) break;
      pos += static_cast<std::int64_t>(block.size());
    }
    return true;
  }

  // Puts the new version in the old one's place; messages for the failures.
  bool commit() {
    struct stat old {};
    const bool replacing = ::stat(m_target.c_str(), &old) == 0;
    // A device or a pipe in the file's place is left where it is.
    if (replacing && !S_ISREG(old.st_mode)) {
      fnShowInfoMsg(kWriteError);
      return false;
    }
    if (replacing) ::fchmod(m_file.fd(), old.st_mode & 07777);
    if (!flush()) {
      fnShowInfoMsg(kWriteError);
      return false;
    }
    // A game's end moves it on the sync thread with its other files, so that
    // the window waits for no disk and a failed move keeps the journal.
    if (fnReplaceInBatch(m_file, m_path, m_target)) {
      m_file.close();
      m_path.clear();
      return true;
    }
    // A version still under way would be moved over this one.
    fnSettleReplace(m_target);
    if (::fsync(m_file.fd()) != 0) {
      fnShowInfoMsg(kWriteError);
      return false;
    }
    m_file.close();
    if (::rename(m_path.c_str(), m_target.c_str()) != 0) {
      fnShowInfoMsg("Error in renaming the file: " + m_path + "\nto: " + m_target);
      return false;
    }
    m_path.clear();
    const auto folder = std::filesystem::path(m_target).parent_path();
    if (fnSyncFolder(folder.empty() ? "." : folder.string())) return true;
    fnShowInfoMsg(kWriteError);
    return false;
  }

 private:
  bool flush() {
    const bool whole = m_file.writeAt(m_written, m_buffer);
    m_written += static_cast<std::int64_t>(m_buffer.size());
    m_buffer.clear();
    return whole;
  }

  std::string m_target;
  std::string m_path;
  TFileHandle m_file;
  std::string m_buffer;
  std::int64_t m_written = 0;
};

// The section's lines as keys and values for a rewrite, each of `newKeys`
// set to its value (appended when the section lacks it).
void collectEntries(const std::string& body, const std::vector<std::string>& newKeys,
                    const std::vector<std::string>& newValues, std::vector<std::string>& keys,
                    std::vector<std::string>& values) {
  std::vector<bool> replaced(newKeys.size(), false);
  for (std::size_t pos = 0; pos < body.size();) {
    const std::string line = body.substr(pos, lineEnd(body, pos) - pos);
    pos = std::min(nextLine(body, pos), body.size());
    if (fnRTrimStr(line).empty()) continue;
    const auto eq = line.find('=');
    std::string lineKey = eq == std::string::npos ? std::string() : line.substr(0, eq);
    std::string lineValue = fnLTrimStr(eq == std::string::npos ? line : line.substr(eq + 1));
    // A key stored with a blank before "=" takes the new value too.
    const auto at = std::find(newKeys.begin(), newKeys.end(), fnRTrimStr(lineKey));
    if (eq != std::string::npos && at != newKeys.end()) {
      const auto i = static_cast<std::size_t>(at - newKeys.begin());
      lineKey = newKeys[i];
      lineValue = newValues[i];
      replaced[i] = true;
    }
    keys.push_back(lineKey);
    values.push_back(lineValue);
  }
  for (std::size_t i = 0; i < newKeys.size(); ++i)
    if (!replaced[i]) {
      keys.push_back(newKeys[i]);
      values.push_back(newValues[i]);
    }
}

}  // namespace

bool fnFindIniSection(TFileHandle* handle, const std::string& fileName, const std::string& header,
                      std::int64_t& offset) {
  const TStoreFile file(handle, fileName, false);
  if (!file.exists()) return false;
  const auto at = findHeader(*file, header);
  if (at) offset = *at;
  return at.has_value();
}

int fnFindLineStart(const std::string& block, const std::string& prefix) {
  for (auto at = block.find(prefix, 1); at != std::string::npos; at = block.find(prefix, at + 1))
    if (block[at - 1] == '\n' || block[at - 1] == '\r') return static_cast<int>(at) + 1;
  return startsWith(block, prefix) ? 1 : 0;
}

int fnFindKeyLine(const std::string& block, const std::string& key) { return fnFindLineStart(block, key + "="); }

bool fnReadIniValue(TFileHandle* handle, const std::string& fileName, const std::string& section,
                    const std::string& key, const std::string& defaultValue, std::string& value) {
  value = defaultValue;
  const TStoreFile file(handle, fileName, false);
  if (!file.exists()) return false;
  const auto body = readSectionBody(*file, section);
  if (!body) return false;
  const int p = fnFindKeyLine(body->text, key);
  if (p == 0) return false;
  const std::size_t from = static_cast<std::size_t>(p) + key.size();
  value = fnRTrimStr(body->text.substr(from, lineEnd(body->text, from) - from));
  return true;
}

bool fnReadIniKeys(const std::string& fileName, const std::string& section, const std::vector<std::string>& keys,
                   const std::vector<std::string>& defaults, std::vector<std::string>& values) {
  values.assign(keys.size(), std::string());
  std::copy_n(defaults.begin(), std::min(defaults.size(), keys.size()), values.begin());
  const TFileHandle file = TFileHandle::openForRead(fileName);
  if (!file.isOpen()) return false;
  const std::string header = "[" + section + "]";
  std::vector<bool> found(keys.size(), false);
  std::size_t missing = keys.size();
  bool inside = false;
  TLineReader lines(file);
  std::string line;
  while (lines.next(line)) {
    if (!inside) {
      if (!isHeaderLine(line) || !startsWith(line, header)) continue;
      inside = true;
    } else if (isHeaderLine(line)) {
      return false;
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!startsWith(line, keys[i] + "=") && !startsWith(line, keys[i] + " =")) continue;
      values[i] = line.substr(line.find('=') + 1);
      if (!found[i]) --missing;
      found[i] = true;
      break;
    }
    if (missing == 0) return true;
  }
  return false;
}

std::vector<std::string> fnReadIniSections(const std::string& fileName) {
  std::vector<std::string> list;
  const TFileHandle file = TFileHandle::openForRead(fileName);
  if (!file.isOpen()) return list;
  TLineReader lines(file);
  std::string line;
  while (lines.next(line))
    if (isHeaderLine(line)) list.push_back(line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string());
  return list;
}

std::vector<std::string> fnReadIniSectionKeys(const std::string& fileName, const std::string& section) {
  std::vector<std::string> list;
  const TFileHandle file = TFileHandle::openForRead(fileName);
  if (!file.isOpen()) return list;
  const std::string header = "[" + section + "]";
  bool inside = false;
  TLineReader lines(file);
  std::string line;
  while (lines.next(line)) {
    if (!inside) {
      inside = isHeaderLine(line) && startsWith(line, header);
      continue;
    }
    if (isHeaderLine(line)) break;
    if (line.empty()) continue;
    const auto eq = line.find('=');
    list.push_back(eq == std::string::npos ? std::string() : fnRTrimStr(line.substr(0, eq)));
  }
  return list;
}

bool fnWriteIniValue(const std::string& fileName, const std::string& section, const std::string& key,
                     const std::string& value) {
  if (!fitsOnLines(section, {key}, {value})) return false;
  if (!sectionExists(fileName, section)) return fnAppendIniSection(nullptr, fileName, section, {key}, {value});
  std::vector<std::string> keys;
  std::vector<std::string> values;
  {
    const TFileHandle file = TFileHandle::openForWrite(fileName);
    const auto body = readSectionBody(file, section);
    if (!body) return false;
    const int p = fnFindKeyLine(body->text, key);
    if (p > 0) {
      const std::size_t from = static_cast<std::size_t>(p) + key.size();
      // Another width would cut the old value or overwrite the next line.
      if (lineEnd(body->text, from) - from != value.size()) return false;
      if (file.writeAt(body->start + static_cast<std::int64_t>(from), value) && fnSyncFile(file)) return true;
      fnShowInfoMsg(kWriteError);
      return false;
    }
    collectEntries(body->text, {key}, {value}, keys, values);
  }
  return fnRewriteIniSection(nullptr, fileName, section, keys, values);
}

bool fnOverwriteIniSection(const std::string& fileName, const std::string& section,
                           const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  if (!fitsOnLines(section, keys, values)) return false;
  if (!sectionExists(fileName, section)) return fnAppendIniSection(nullptr, fileName, section, keys, values);
  const TFileHandle file = TFileHandle::openForWrite(fileName);
  const auto body = readSectionBody(file, section);
  if (!body) return false;
  const std::string lines = keyLines(keys, values);
  if (body->next >= 0 && lines.size() > body->text.size()) return false;
  if (file.writeAt(body->start, lines) && fnSyncFile(file)) return true;
  fnShowInfoMsg(kWriteError);
  return false;
}

bool fnAppendIniSection(TFileHandle* handle, const std::string& fileName, const std::string& section,
                        const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  if (!fitsOnLines(section, keys, values)) return false;
  const TStoreFile file(handle, fileName, true);
  const std::int64_t end = file->size();
  if (file->writeAt(end, kCrLf + "[" + section + "]" + kCrLf + keyLines(keys, values)) && fnSyncFile(*file))
    return true;
  // A cut-off section would read as a damaged one: take it back.
  file->truncate(end);
  fnShowInfoMsg(kWriteError);
  return false;
}

bool fnRewriteIniSection(TFileHandle* handle, const std::string& fileName, const std::string& section,
                         const std::vector<std::string>& keys, const std::vector<std::string>& values) {
  if (!fitsOnLines(section, keys, values)) return false;
  TReplacementFile replacement(fileName);
  if (!replacement.created()) {
    fnShowInfoMsg("Error creating temp file.");
    return false;
  }
  const TStoreFile file(handle, fileName, false);
  if (!file.exists()) return false;
  const auto body = readSectionBody(*file, section);
  if (!body) return false;
  const bool written = replacement.copyFrom(*file, 0, body->start) &&
                       replacement.append(keyLines(keys, values) + kCrLf) &&
                       (body->next < 0 || replacement.copyFrom(*file, body->next, -1));
  if (!written) {
    fnShowInfoMsg(kWriteError);
    return false;
  }
  return replacement.commit();
}

bool fnReplaceTextInFile(const std::string& fileName, int column, const std::string& oldText,
                         const std::function<void(int line)>& progress, const std::string& newText) {
  if (!fitsOnALine(newText)) return false;
  const TFileHandle file = TFileHandle::openForRead(fileName);
  if (!file.isOpen()) return false;
  TReplacementFile replacement(fileName);
  if (!replacement.created()) {
    fnShowInfoMsg("Error creating temp file.");
    return false;
  }
  const std::size_t at = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  TLineReader lines(file);
  std::string line;
  int count = 0;
  while (lines.next(line)) {
    if (at <= line.size() && line.compare(at, oldText.size(), oldText) == 0)
      line = line.substr(0, at) + newText + line.substr(at + oldText.size());
    if (!replacement.append(line + kCrLf)) {
      fnShowInfoMsg(kWriteError);
      return false;
    }
    if (progress) progress(++count);
  }
  return replacement.commit();
}

bool fnWriteIniValues(const std::string& fileName, const std::string& section, const std::vector<std::string>& keys,
                      const std::vector<std::string>& values) {
  if (keys.size() != values.size() || !fitsOnLines(section, keys, values)) return false;
  TReplacementFile replacement(fileName);
  if (!replacement.created()) {
    fnShowInfoMsg("Error creating temp file.");
    return false;
  }
  const TFileHandle file = TFileHandle::openForRead(fileName);
  const auto body = file.isOpen() ? readSectionBody(file, section) : std::nullopt;
  bool written = false;
  if (body) {
    std::vector<std::string> allKeys;
    std::vector<std::string> allValues;
    collectEntries(body->text, keys, values, allKeys, allValues);
    written = replacement.copyFrom(file, 0, body->start) && replacement.append(keyLines(allKeys, allValues) + kCrLf) &&
              (body->next < 0 || replacement.copyFrom(file, body->next, -1));
  } else {
    written = (!file.isOpen() || replacement.copyFrom(file, 0, -1)) &&
              replacement.append(kCrLf + "[" + section + "]" + kCrLf + keyLines(keys, values));
  }
  if (!written) {
    fnShowInfoMsg(kWriteError);
    return false;
  }
  return replacement.commit();
}

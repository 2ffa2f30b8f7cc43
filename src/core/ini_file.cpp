#include "core/ini_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <unordered_map>

#include "core/ascii_case.h"
#include "core/build_constants.h"
#include "core/cfg_file_size.h"
#include "core/cfg_write_failure.h"
#include "core/durable_files.h"
#include "core/file_cache.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/text_utils.h"

namespace {
std::string trimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The section name of a header line ("[Name]"), if it is one.
bool headerName(const std::string& line, std::string& name) {
  const std::string trimmed = trimBlanks(line);
  if (trimmed.empty() || trimmed.front() != '[') return false;
  name = trimBlanks(trimmed.substr(1, trimmed.find(']') - 1));
  return true;
}

// Key and value of a "Key=Value" line, if it is one.
bool entryParts(const std::string& line, std::string& key, std::string& value) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  key = trimBlanks(line.substr(0, equals));
  if (key.empty() || key.front() == ';' || key.front() == '[') return false;
  value = trimBlanks(line.substr(equals + 1));
  return true;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Text of one byte per character. UTF-16 holds a zero byte beside every
// ASCII letter of the section and key names; read as lines it would find no
// section and get a second one. Its mark alone tells nothing: "\xFE\xFF" is
// Latin-1 text too.
bool isSingleByteText(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

constexpr const char* kNotText = "is not plain text";

// Moves a file that cannot be read (`why`) to a backup beside it, so that
// the defaults hold and the next write starts a clean file; says so once.
void setAsideUnreadable(const std::string& path, const std::string& why = kNotText) {
  static std::set<std::string> reported;
  std::error_code error;
  std::string backup;
  for (int n = 0; n < 100 && backup.empty(); ++n) {
    const std::string candidate = path + (n == 0 ? ".bak" : ".bak" + std::to_string(n));
    if (!std::filesystem::exists(candidate, error) && !error) backup = candidate;
  }
  bool moved = false;
  if (!backup.empty()) {
    std::filesystem::rename(path, backup, error);
    moved = !error;
  }
  if (!reported.insert(path).second && !moved) return;
  fnShowInfoMsg("The settings file " + path + " " + why + " and cannot be read." +
                (moved ? "\nIt has been kept as " + backup + "; the settings start from their defaults."
                       : "\nThe settings keep their defaults and are not saved in this run."));
}

// A file larger than its owner ever writes is damaged, and every change would
// rewrite it whole: it is set aside before it is read. False when it is too
// large and could not be moved.
bool sizeAllowed(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= kMostCfgFileBytes ||
      info.st_size <= fnMostIniFileBytes(path))
    return true;
  setAsideUnreadable(path, "is larger than any settings file " + std::string(build::kProductName) + " writes");
  std::error_code error;
  return !std::filesystem::exists(path, error) && !error;
}

// A name that reads back as itself once written into a line.
bool isStorableName(const std::string& name, const char* forbidden) {
  return !name.empty() && trimBlanks(name) == name && name.find_first_of(forbidden) == std::string::npos &&
         name.front() != ';' && name.front() != '[';
}
}  // namespace

namespace {
// Every leading mark goes: a mark left in front of the first section header
// would hide that section until the file is written without the outer mark,
// and then the section would be there twice.
std::string withoutUtf8Marks(const std::string& bytes) {
  size_t start = 0;
  while (bytes.compare(start, kUtf8Mark.size(), kUtf8Mark) == 0) start += kUtf8Mark.size();
  return bytes.substr(start);
}
}  // namespace

TIniDocument::TIniDocument(const std::string& bytes) : lines_(fnSplitLines(withoutUtf8Marks(bytes))) {}

std::string TIniDocument::bytes() const {
  std::string result;
  for (const auto& line : lines_) result += line + "\r\n";
  return result;
}

bool TIniDocument::findSection(const std::string& section, Range& range) const {
  std::string name;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (!headerName(lines_[i], name) || !fnSameText(name, section)) continue;
    range.header = i;
    range.end = i + 1;
    while (range.end < lines_.size() && !headerName(lines_[range.end], name)) ++range.end;
    return true;
  }
  return false;
}

bool TIniDocument::findKey(const Range& range, const std::string& key, size_t& line) const {
  std::string name, value;
  for (line = range.header + 1; line < range.end; ++line)
    if (entryParts(lines_[line], name, value) && fnSameText(name, key)) return true;
  return false;
}

bool TIniDocument::sectionExists(const std::string& section) const {
  Range range{};
  return findSection(section, range);
}

bool TIniDocument::valueExists(const std::string& section, const std::string& key) const {
  Range range{};
  size_t line = 0;
  return findSection(section, range) && findKey(range, key, line);
}

std::string TIniDocument::readString(const std::string& section, const std::string& key,
                                     const std::string& fallback) const {
  Range range{};
  size_t line = 0;
  std::string name, value;
  if (!findSection(section, range) || !findKey(range, key, line)) return fallback;
  entryParts(lines_[line], name, value);
  return value;
}

int TIniDocument::readInteger(const std::string& section, const std::string& key, int fallback) const {
  return fnStrToIntDef(readString(section, key, ""), fallback);
}

std::vector<std::string> TIniDocument::sectionNames() const {
  std::vector<std::string> names;
  std::string name;
  for (const auto& line : lines_) {
    if (!headerName(line, name)) continue;
    bool seen = false;
    for (const auto& known : names) seen = seen || fnSameText(known, name);
    if (!seen) names.push_back(name);
  }
  return names;
}

std::vector<std::string> TIniDocument::keyNames(const std::string& section) const {
  std::vector<std::string> keys;
  for (auto& entry : sectionValues(section)) keys.push_back(std::move(entry.first));
  return keys;
}

TIniValues TIniDocument::sectionValues(const std::string& section) const {
  TIniValues values;
  Range range{};
  if (!findSection(section, range)) return values;
  std::string key, value;
  for (size_t i = range.header + 1; i < range.end; ++i)
    if (entryParts(lines_[i], key, value)) values.emplace_back(key, value);
  return values;
}

bool TIniDocument::writeString(const std::string& section, const std::string& key, const std::string& value) {
  if (!isStorableName(section, "]\r\n") || !isStorableName(key, "=\r\n") ||
      value.find_first_of("\r\n") != std::string::npos)
    return false;
  if (noting_) edits_.push_back({TIniEdit::TKind::write, section, key, value});
  const std::string entry = key + "=" + value;
  Range range{};
  if (!findSection(section, range)) {
    lines_.push_back("[" + section + "]");
    lines_.push_back(entry);
    return true;
  }
  size_t line = 0;
  std::string name, old;
  if (findKey(range, key, line)) {
    entryParts(lines_[line], name, old);
    lines_[line] = name + "=" + value;  // keeps the spelling the file uses
    return true;
  }
  // After the section's last non-blank line, so blank separators stay below it.
  size_t at = range.end;
  while (at > range.header + 1 && trimBlanks(lines_[at - 1]).empty()) --at;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), entry);
  return true;
}

bool TIniDocument::eraseKey(const std::string& section, const std::string& key) {
  // Noted even where there is nothing to erase: made again on the file as
  // the folder later holds it, the key may be there.
  if (noting_) edits_.push_back({TIniEdit::TKind::eraseKey, section, key, {}});
  Range range{};
  size_t line = 0;
  if (!findSection(section, range) || !findKey(range, key, line)) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
  return true;
}

bool TIniDocument::eraseSection(const std::string& section) {
  if (noting_) edits_.push_back({TIniEdit::TKind::eraseSection, section, {}, {}});
  Range range{};
  if (!findSection(section, range)) return false;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(range.header),
               lines_.begin() + static_cast<std::ptrdiff_t>(range.end));
  return true;
}

bool TIniDocument::apply(const TIniEdit& edit) {
  switch (edit.kind) {
    case TIniEdit::TKind::write: return writeString(edit.section, edit.key, edit.value);
    case TIniEdit::TKind::eraseKey: return eraseKey(edit.section, edit.key);
    case TIniEdit::TKind::eraseSection: return eraseSection(edit.section);
  }
  return false;
}

namespace {
// A file's lines with an index of its sections, parsed once per content: the
// preferences are asked for hundreds of times at start-up, and a long file
// split again for each would cost its length every time.
struct TParsedIni {
  std::shared_ptr<const std::string> bytes;
  std::vector<std::string> lines;
  std::unordered_map<std::string, std::pair<size_t, size_t>> sections;  // first header, one past its end
};

std::string lowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::shared_ptr<TParsedIni> parse(std::shared_ptr<const std::string> bytes) {
  auto parsed = std::make_shared<TParsedIni>();
  parsed->lines = fnSplitLines(withoutUtf8Marks(*bytes));
  parsed->bytes = std::move(bytes);
  std::string name;
  std::pair<size_t, size_t>* open = nullptr;
  for (size_t i = 0; i < parsed->lines.size(); ++i) {
    if (!headerName(parsed->lines[i], name)) continue;
    if (open) open->second = i;
    open = nullptr;
    const auto [at, added] = parsed->sections.try_emplace(lowerAscii(name), i, parsed->lines.size());
    if (added) open = &at->second;
  }
  return parsed;
}

// Nothing for a file that is missing or not single-byte text.
std::shared_ptr<const TParsedIni> parsedFile(const std::string& path) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<TParsedIni>> kept;
  const auto bytes = fnReadFileShared(path);
  if (!bytes) return nullptr;
  const std::lock_guard<std::mutex> lock(mutex);
  auto& entry = kept[path];
  if (entry && entry->bytes != bytes && *entry->bytes == *bytes) entry->bytes = bytes;  // read again, unchanged
  if (entry && entry->bytes == bytes) return entry;
  if (!isSingleByteText(*bytes)) return nullptr;
  if (kept.size() > 16) kept.clear();
  return kept[path] = parse(bytes);
}
}  // namespace

namespace {
// The edits of a file that its folder refused, in order, and the document
// they made last of the bytes then read. Only data is held under the lock:
// nothing of the program runs while it is taken.
struct TRefused {
  std::vector<TIniEdit> edits;
  std::string readFrom;
  std::size_t applied = 0;
  TIniDocument document;
};

struct TRefusedFiles {
  std::mutex mutex;
  std::map<std::string, TRefused> files;
  std::atomic<std::size_t> count{0};  // spares the lock to every read while none waits
};

TRefusedFiles& refusedFiles() {
  static TRefusedFiles refused;
  return refused;
}

bool anyRefused(const std::string& path) {
  TRefusedFiles& refused = refusedFiles();
  if (refused.count.load() == 0) return false;
  const std::lock_guard lock(refused.mutex);
  return refused.files.contains(path);
}

std::vector<TIniEdit> refusedEdits(const std::string& path) {
  TRefusedFiles& refused = refusedFiles();
  if (refused.count.load() == 0) return {};
  const std::lock_guard lock(refused.mutex);
  const auto found = refused.files.find(path);
  return found == refused.files.end() ? std::vector<TIniEdit>{} : found->second.edits;
}

std::vector<std::string> refusedPaths() {
  TRefusedFiles& refused = refusedFiles();
  if (refused.count.load() == 0) return {};
  const std::lock_guard lock(refused.mutex);
  std::vector<std::string> paths;
  for (const auto& [path, file] : refused.files) paths.push_back(path);
  return paths;
}

void keepRefused(const std::string& path, std::vector<TIniEdit> edits) {
  if (edits.empty()) return;
  TRefusedFiles& refused = refusedFiles();
  const std::lock_guard lock(refused.mutex);
  auto& kept = refused.files[path].edits;
  kept.insert(kept.end(), std::make_move_iterator(edits.begin()), std::make_move_iterator(edits.end()));
  refused.count = refused.files.size();
}

// The first `written` refused edits are in the file now.
void forgetRefused(const std::string& path, std::size_t written) {
  if (written == 0) return;
  TRefusedFiles& refused = refusedFiles();
  const std::lock_guard lock(refused.mutex);
  const auto found = refused.files.find(path);
  if (found == refused.files.end()) return;
  auto& edits = found->second.edits;
  edits.erase(edits.begin(), edits.begin() + static_cast<std::ptrdiff_t>(std::min(written, edits.size())));
  found->second.applied = 0;
  if (edits.empty()) refused.files.erase(found);
  refused.count = refused.files.size();
}

// The file as this run left it: its bytes with the refused edits made.
TIniDocument withRefused(const std::string& path, const std::string& bytes) {
  TRefusedFiles& refused = refusedFiles();
  if (refused.count.load() == 0) return TIniDocument(bytes);
  const std::lock_guard lock(refused.mutex);
  const auto found = refused.files.find(path);
  if (found == refused.files.end()) return TIniDocument(bytes);
  TRefused& file = found->second;
  if (file.applied != file.edits.size() || file.readFrom != bytes) {
    file.document = TIniDocument(bytes);
    for (const TIniEdit& edit : file.edits) file.document.apply(edit);
    file.readFrom = bytes;
    file.applied = file.edits.size();
  }
  return file.document;
}
}  // namespace

void fnForgetRefusedIniChanges() {
  TRefusedFiles& refused = refusedFiles();
  const std::lock_guard lock(refused.mutex);
  refused.files.clear();
  refused.count = 0;
}

TIniDocument TIniFile::document() const {
  std::string bytes;
  if (sizeAllowed(path_)) {
    fnReadFileBytesCached(path_, bytes);
    if (!isSingleByteText(bytes)) {
      setAsideUnreadable(path_);
      bytes.clear();
    }
  }
  return withRefused(path_, bytes);
}

std::string TIniFile::readString(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  if (anyRefused(path_)) return document().readString(section, key, fallback);
  if (!sizeAllowed(path_)) return fallback;
  const auto parsed = parsedFile(path_);
  if (!parsed) return document().readString(section, key, fallback);
  const auto range = parsed->sections.find(lowerAscii(section));
  if (range == parsed->sections.end()) return fallback;
  std::string name, value;
  for (size_t line = range->second.first + 1; line < range->second.second; ++line)
    if (entryParts(parsed->lines[line], name, value) && fnSameText(name, key)) return value;
  return fallback;
}

int TIniFile::readInteger(const std::string& section, const std::string& key, int fallback) const {
  return fnStrToIntDef(readString(section, key, ""), fallback);
}

bool TIniFile::update(const TChange& change, bool noteFailure) {
  // Never mix our lines into a damaged file that could not be moved away.
  if (!sizeAllowed(path_)) return false;
  const bool keep = refusal_ == TRefusal::kept || (refusal_ == TRefusal::byFile && fnIsCfgFile(path_));
  // Refused, the change waits for the next write as the edits it made (the
  // preferences only, as the results of a game have their journal). It is
  // kept before the player is told, so that whatever runs while the box is
  // up reads it.
  const auto refuse = [&](const std::string& reason, std::vector<TIniEdit> edits) {
    if (keep) keepRefused(path_, std::move(edits));
    if (noteFailure) fnNoteIniWriteFailure(path_, reason);
    return false;
  };
  std::error_code ec;
  const bool exists = std::filesystem::exists(path_, ec);
  std::string old;
  if (ec || (exists && !fnReadFileBytes(path_, old))) {
    if (!keep) return refuse("it cannot be read", {});
    TIniDocument seen = document();
    seen.noteEdits();
    if (!change(seen)) return false;
    return refuse("it cannot be read", seen.takeEdits());
  }
  if (!isSingleByteText(old)) {
    setAsideUnreadable(path_);
    // Never mix our lines into it where it could not be moved away.
    if (std::filesystem::exists(path_, ec) || ec) return false;
    old.clear();
  }
  TIniDocument doc(old);
  const std::vector<TIniEdit> refused = refusedEdits(path_);
  for (const TIniEdit& earlier : refused) doc.apply(earlier);
  doc.noteEdits();
  if (!change(doc)) return false;
  const std::string next = doc.bytes();
  errno = 0;
  if (next != old && !(later_ ? fnWriteFileAtomicLater(path_, next) : fnWriteFileAtomic(path_, next)))
    return refuse(errno ? std::strerror(errno) : "it cannot be replaced", doc.takeEdits());
  forgetRefused(path_, refused.size());
  return true;
}

bool TIniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
  return update([section, key, value](TIniDocument& doc) { return doc.writeString(section, key, value); });
}

bool TIniFile::writeInteger(const std::string& section, const std::string& key, int value) {
  return writeString(section, key, std::to_string(value));
}

bool TIniFile::writeValues(const std::string& section, const TIniValues& values) {
  return update([section, values](TIniDocument& doc) {
    for (const auto& [key, value] : values)
      if (!doc.writeString(section, key, value)) return false;
    return true;
  });
}

bool TIniFile::eraseKey(const std::string& section, const std::string& key) {
  return update([section, key](TIniDocument& doc) {
    doc.eraseKey(section, key);
    return true;
  });
}

bool TIniFile::eraseSection(const std::string& section) {
  return update([section](TIniDocument& doc) {
    doc.eraseSection(section);
    return true;
  });
}

bool TIniFile::edit(const std::function<void(TIniDocument&)>& change) {
  return update(
      [change](TIniDocument& doc) {
        change(doc);
        return true;
      },
      false);
}

bool TIniFile::writeRefused() {
  return !anyRefused(path_) || update([](TIniDocument&) { return true; });
}

bool fnWriteRefusedIniFiles() {
  bool all = true;
  for (const std::string& path : refusedPaths()) all = TIniFile(path).writeRefused() && all;
  return all;
}

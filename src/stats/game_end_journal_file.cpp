#include "stats/game_end_journal_file.h"

#include "core/durable_files.h"
#include "core/file_handle.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "core/sealed_lines.h"

namespace {

constexpr std::int64_t kMostJournalBytes = 1 << 16;

// Fewer bytes than one mark's append behind the last checksum: an append
// cut short. More: a journal changed.
bool sealedWhole(const std::string& bytes, const TUnsealedLines& read) {
  static const std::size_t markAppend = fnSealedAppend({}, {"0"}).size();
  return read.sealedSize > 0 && bytes.size() - read.sealedSize < markAppend;
}

}  // namespace

TJournalState fnReadGameEndJournal(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (!fnReadFileBytes(path, bytes)) return TJournalState::Unreadable;
  return fnUnsealGameEndJournal(bytes, lines);
}

TJournalState fnUnsealGameEndJournal(const std::string& bytes, std::vector<std::string>& lines) {
  TUnsealedLines read = fnUnsealLines(bytes);
  lines = std::move(read.lines);
  if (!sealedWhole(bytes, read)) return TJournalState::Damaged;
  lines.resize(read.covered);
  return TJournalState::Whole;
}

std::string fnSealGameEndJournal(const std::vector<std::string>& lines) { return fnSealLines(lines); }

bool fnWriteGameEndJournal(const std::string& path, const std::vector<std::string>& lines) {
  return fnWriteFileAtomic(path, fnSealGameEndJournal(lines));
}

bool fnAppendGameEndMark(const std::string& path, int writer) {
  try {
    const TFileHandle file = TFileHandle::openForWrite(path);
    // Far more than any journal holds: not one this program wrote.
    if (file.size() > kMostJournalBytes) return false;
    const std::string bytes = file.readAt(0, static_cast<std::size_t>(file.size()));
    const TUnsealedLines read = fnUnsealLines(bytes);
    if (!sealedWhole(bytes, read)) return false;
    const std::string added =
        fnSealedAppend(std::string_view(bytes).substr(0, read.sealedSize), {std::to_string(writer)});
    const auto end = static_cast<std::int64_t>(read.sealedSize + added.size());
    return file.writeAt(static_cast<std::int64_t>(read.sealedSize), added) &&
           (file.size() == end || file.truncate(end)) && fnSyncFile(file);
  } catch (const TOpenError&) {
    return false;
  }
}

std::string fnEditGameEndJournal(const std::string& bytes, const std::function<std::string(const std::string&)>& edit) {
  TUnsealedLines read = fnUnsealLines(bytes);
  if (!sealedWhole(bytes, read)) return bytes;
  read.lines.resize(read.covered);
  std::string text;
  for (const std::string& line : read.lines) text += line + "\r\n";
  const std::string edited = edit(text);
  return edited == text ? bytes : fnSealLines(fnSplitLines(edited));
}

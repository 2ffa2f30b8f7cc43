/*
 * Changes several files in two stages. replace writes new content to a temporary file and rename
 * only notes a move; commit then works through the noted steps in order, keeping each existing
 * target under a backup name before moving over it. A failed move leads to rollBack, which undoes
 * the done steps, and discard clears the leftovers. With a journal, its first line says which way
 * a crash is to be finished, "F" forward or "B" back, and fnFinishFileTransaction follows it at a
 * later start.
 */
#include "stats/file_transaction.h"

#include <filesystem>
#include <optional>

#include "core/durable_files.h"
#include "core/file_utils.h"
#include "core/line_file.h"
#include "stats/damaged_journal.h"

namespace fs = std::filesystem;

std::function<void()> FileTransactionStep;

namespace {

void step() {
  if (FileTransactionStep) FileTransactionStep();
}

// A journal line: what a step moves where, and the target's old content,
// each by its name in the journal's folder.
std::string journalLine(bool renaming, const std::string& source, const std::string& target,
                        const std::string& backup) {
  const auto name = [](const std::string& path) { return fs::path(path).filename().string(); };
  // The last tab is written even without a backup: moving a to b gives "R", "a", "b" and an empty
  // fourth part, and journalMoves insists on four.
  return std::string(renaming ? "N" : "R") + "\t" + name(source) + "\t" + name(target) + "\t" +
         (backup.empty() ? std::string() : name(backup));
}

bool inFolderOf(const std::string& journal, const std::string& path) {
  const auto folder = [](const std::string& file) {
    // The comparison is of text alone, with links not followed: "d/x/../a" and "d/b" both give
    // "d/".
    return fnWithTrailingSlash(fs::path(file).parent_path().lexically_normal().string());
  };
  return path.empty() || folder(path) == folder(journal);
}

std::vector<std::string> splitTabs(const std::string& line) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
    parts.push_back(line.substr(from, tab - from));
  parts.push_back(line.substr(from));
  return parts;
}

bool exists(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is away still counts as there.
  return fs::exists(fs::symlink_status(path, ec));
}

bool markedReadOnly(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return false;
  // Moving a file over another needs no write permission on the old one on POSIX systems, so the
  // mark has to be looked for here.
  return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

std::string folderOf(const std::string& path) {
  const fs::path p(path);
  return p.has_parent_path() ? fnWithTrailingSlash(p.parent_path().string()) : "";
}

// A second name for the file's present content: a hard link, else a copy.
bool keepCopy(const std::string& path, std::string& backup) {
  step();
  const auto name = fnMakeTempFileNameExt(folderOf(path), ".old-", "tmp");
  if (!name) return false;
  std::error_code ec;
  // A hard link cannot be made under a name already taken, so the placeholder goes first. The link
  // keeps the old content because commit replaces the target's name and does not write into the
  // file.
  fs::remove(*name, ec);
  fs::create_hard_link(path, *name, ec);
  if (ec) fs::copy_file(path, *name, fs::copy_options::overwrite_existing, ec);
  if (ec) {
    fs::remove(*name, ec);
    return false;
  }
  backup = *name;
  return true;
}

}  // namespace

TFileTransaction::~TFileTransaction() { discard(); }

bool TFileTransaction::replace(const std::string& path, const std::string& bytes) {
  // A replace still under way would put older contents back after the move.
  fnSettleReplace(path);
  fnSettleReplace(fnWriteTarget(path));
  if (markedReadOnly(path)) {
    failed_ = path;
    return false;
  }
  step();
  // Made beside the target, so that the later move stays in one folder and the journal can name
  // the file.
  const auto temp = fnMakeTempFileNameExt(folderOf(path), ".new-", "tmp");
  if (!temp || !fnWriteFileAtomic(*temp, bytes)) {
    if (temp) fnDelFile(*temp);
    failed_ = path;
    return false;
  }
  steps_.push_back({*temp, path, false, {}, false});
  return true;
}

void TFileTransaction::rename(const std::string& from, const std::string& to) {
  steps_.push_back({from, to, true, {}, false});
}

bool TFileTransaction::writeJournal(bool forward) const {
  std::vector<std::string> lines{forward ? "F" : "B"};
  for (const TStep& s : steps_) {
    // The journal names files of its own folder only.
    if (!inFolderOf(journal_, s.source) || !inFolderOf(journal_, s.target) || !inFolderOf(journal_, s.backup))
      return false;
    // Forward, all steps are listed, as none is made yet; backward, only those already made need
    // undoing.
    if (forward || s.done) lines.push_back(journalLine(s.renaming, s.source, s.target, s.backup));
  }
  ::step();
  return fnWriteLineFileAtomic(journal_, lines);
}

bool TFileTransaction::commit() {
  if (!journal_.empty() && !writeJournal(true)) {
    failed_ = journal_;
    discard();
    return false;
  }
  // The journal is on the disk before the first move.
  if (!journal_.empty() && !fnFlushSyncs()) {
    failed_ = journal_;
    fnDelFile(journal_);
    discard();
    return false;
  }
  for (TStep& step : steps_) {
    std::error_code ec;
    const bool targetExists = fs::exists(step.target, ec);
    if (targetExists && !keepCopy(step.target, step.backup)) {
      failed_ = step.target;
      rollBack();
      return false;
    }
    ::step();
    fs::rename(step.source, step.target, ec);
    if (ec) {
      // For a replacement the source is a temporary name that means nothing to the caller, so the
      // target is named.
      failed_ = step.renaming ? step.source : step.target;
      // The target was not replaced, so its backup is not needed; rollBack passes over this step,
      // as it is not done.
      if (!step.backup.empty()) fs::remove(step.backup, ec);
      step.backup.clear();
      rollBack();
      return false;
    }
    step.done = true;
  }
  // Before the journal goes: without it, no start would finish a move lost in a crash.
  for (TStep& step : steps_) fnSyncFolder(folderOf(step.target));
  if (!journal_.empty()) {
    ::step();
    fnDelFile(journal_);
  }
  for (TStep& step : steps_) {
    std::error_code ec;
    ::step();
    if (!step.backup.empty()) fs::remove(step.backup, ec);
  }
  steps_.clear();
  return true;
}

void TFileTransaction::rollBack() {
  // From here a crash is finished backwards.
  if (!journal_.empty()) writeJournal(false);
  // Last step first: after a to b and then c to a, undoing the first move first would put b over
  // what came from c.
  for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
    if (!it->done) continue;
    std::error_code ec;
    step();
    // The moved file must leave the target before the backup returns there, or the old content
    // would be carried to the source name.
    if (it->renaming) fs::rename(it->target, it->source, ec);
    if (!it->backup.empty()) {
      fs::rename(it->backup, it->target, ec);
      it->backup.clear();
    } else if (!it->renaming) {
      // No backup means there was no target before, so removing it restores the folder.
      fs::remove(it->target, ec);
    }
    it->done = false;
  }
  if (!journal_.empty()) {
    for (const TStep& s : steps_) fnSyncFolder(folderOf(s.target));
    step();
    fnDelFile(journal_);
  }
  discard();
}

void TFileTransaction::discard() {
  for (const TStep& step : steps_) {
    std::error_code ec;
    // The source of a rename is the caller's own file and stays; only new content that was not
    // moved is removed.
    if (!step.renaming && !step.done) fs::remove(step.source, ec);
    if (!step.backup.empty()) fs::remove(step.backup, ec);
  }
  steps_.clear();
}

namespace {

// The moves of a journal, each with the paths of its files in the journal's
// folder; nothing when a line is not one this program writes.
std::optional<std::vector<std::vector<std::string>>> journalMoves(const std::string& journal,
                                                                  const std::vector<std::string>& lines) {
  const std::string folder = folderOf(journal);
  std::vector<std::vector<std::string>> moves;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    auto parts = splitTabs(lines[i]);
    // Names are checked before the folder is put in front, and one bad line refuses the whole
    // journal, so no part of it is carried out.
    if (parts.size() != 4 || (parts[0] != "R" && parts[0] != "N") || !fnIsPlainFileName(parts[1]) ||
        !fnIsPlainFileName(parts[2]) || (!parts[3].empty() && !fnIsPlainFileName(parts[3])))
      return std::nullopt;
    for (std::size_t p = 1; p < 4; ++p)
      if (!parts[p].empty()) parts[p] = folder + parts[p];
    moves.push_back(std::move(parts));
  }
  return moves;
}

}  // namespace

bool fnFinishFileTransaction(const std::string& journal) {
  std::vector<std::string> lines;
  if (!fnReadLineFile(journal, lines) || lines.empty()) return false;
  const auto read = journalMoves(journal, lines);
  if (!read || (lines[0] != "F" && lines[0] != "B")) {
    fnSetAsideDamagedJournal(journal);
    // There was a journal, though nothing in it was done, so the answer is still true.
    return true;
  }
  const auto& moves = *read;
  const bool forward = lines[0] == "F";
  std::error_code ec;
  if (forward) {
    // A source still there is a move not yet made.
    for (const auto& m : moves)
      if (exists(m[1])) fs::rename(m[1], m[2], ec);
  } else {
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) {
      const auto& m = *it;
      if (m[0] == "N") {
        // Moved back only while the source is gone and the target there, so a second run after
        // another crash does no harm.
        if (!exists(m[1]) && exists(m[2])) fs::rename(m[2], m[1], ec);
      } else if (!m[3].empty()) {
        // A backup no longer there has been put back already.
        if (exists(m[3])) fs::rename(m[3], m[2], ec);
      } else {
        fs::remove(m[2], ec);
      }
    }
  }
  for (const auto& m : moves) fnSyncFolder(folderOf(m[2]));
  fnDelFile(journal);
  fnSyncFolder(folderOf(journal));
  return true;
}

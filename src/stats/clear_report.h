#pragma once
// What a clear or a deletion of statistics could not reach. A file that is
// there but cannot be read keeps values nobody knows: a clear of part of it
// leaves it as it is rather than take it for empty, and the player hears
// which values stayed, so that "cleared" is said only of what was.
#include <string>
#include <vector>

class TClearReport {
 public:
  // True when the file may be cleared: missing, or there and readable.
  // Otherwise it is noted and false.
  bool reachable(const std::string& path);
  // Notes how clearing the file went; `ok` passed on.
  bool cleared(const std::string& path, bool ok);
  void add(const TClearReport& other);

  bool complete() const { return m_files.empty(); }
  // The files not cleared, each once, in the order met.
  std::vector<std::string> files() const;
  // Whether the file is noted as not cleared because it cannot be read.
  bool unreadable(const std::string& path) const;
  // Whether some file was cleared.
  bool anyCleared() const;

 private:
  struct TFile {
    std::string path;
    bool unreadable;
  };
  const TFile* find(const std::string& path) const;
  std::vector<TFile> m_files;
  std::vector<std::string> m_cleared;
};

// One line per file not cleared, naming the values it holds ("The Log
// records ... could not be cleared: the file ... cannot be read."), then,
// when something was, that the rest has been. `verb` is "cleared" or
// "deleted"; `whose` follows the values' name (" of Klondike by three").
std::string fnClearFailureMessage(const TClearReport& report, const std::string& verb = "cleared",
                                  const std::string& whose = "");

// What a window that shows the file's values says in their place when the
// file is there but cannot be read ("The Log records cannot be shown: the
// file ... cannot be read."); empty when it can be, or is missing.
std::string fnUnreadableValuesText(const std::string& path);

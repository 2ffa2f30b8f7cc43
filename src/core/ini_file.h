#pragma once
// INI files ("[Section]" headers, "Key=Value" lines) as the preferences file
// uses them. Section and key names match without regard to ASCII case; values
// are bytes. Everything else in the file (comments, blank or unknown lines,
// the order of sections and keys) is kept as it stands. Where a section or key
// appears twice, the first one counts.
#include <functional>
#include <string>
#include <utility>
#include <vector>

using TIniValues = std::vector<std::pair<std::string, std::string>>;

// One change of a document as data: what a refused write keeps, to make it
// again later without running anything of the code that asked for it.
struct TIniEdit {
  enum class TKind { write, eraseKey, eraseSection };
  TKind kind = TKind::write;
  std::string section, key, value;
};

// The text of one INI file, held in memory.
class TIniDocument {
 public:
  TIniDocument() = default;
  // Accepts CR LF and LF line ends and skips a UTF-8 byte-order mark.
  explicit TIniDocument(const std::string& bytes);
  // Every line ends in CR LF.
  std::string bytes() const;

  bool sectionExists(const std::string& section) const;
  bool valueExists(const std::string& section, const std::string& key) const;
  // The value with blanks around it removed; Default when the key is missing.
  // A key present with an empty value gives the empty text.
  std::string readString(const std::string& section, const std::string& key, const std::string& fallback) const;
  // The value as a decimal number; Default when missing or not a number.
  int readInteger(const std::string& section, const std::string& key, int fallback) const;
  std::vector<std::string> sectionNames() const;
  std::vector<std::string> keyNames(const std::string& section) const;
  TIniValues sectionValues(const std::string& section) const;

  // Replaces the key's line in place, else appends the key to its section,
  // else appends the section. False (and nothing changed) when a name or the
  // value cannot be stored in a line of the file.
  bool writeString(const std::string& section, const std::string& key, const std::string& value);
  bool eraseKey(const std::string& section, const std::string& key);
  bool eraseSection(const std::string& section);
  bool apply(const TIniEdit& edit);

  // From now on every change is noted too, for takeEdits().
  void noteEdits() { noting_ = true; }
  std::vector<TIniEdit> takeEdits() { return std::exchange(edits_, {}); }

 private:
  struct Range {
    size_t header;
    size_t end;  // one past the section's last line
  };
  bool findSection(const std::string& section, Range& range) const;
  bool findKey(const Range& range, const std::string& key, size_t& line) const;

  std::vector<std::string> lines_;
  bool noting_ = false;
  std::vector<TIniEdit> edits_;
};

// An INI file on disk. Every call reads the file afresh and every change is
// written back at once (atomically), so the file is always current. A missing
// file reads as empty; a file that exists but cannot be read is never
// overwritten. A UTF-8 byte-order mark is skipped (and not written back); a
// file that is not single-byte text (UTF-16) is moved to a backup beside it
// (name + ".bak"), reported once, and reads as empty.
// The changes of the preferences file that its folder refused are kept for
// the run as the edits they made (keys written or erased, sections erased):
// every read sees them, and the next write of the file makes them again, in
// order, before its own, so that the file catches up as soon as the folder
// takes it. The code that asked for a change runs once, when it is asked.
class TIniFile {
 public:
  explicit TIniFile(std::string path) : path_(std::move(path)) {}
  const std::string& fileName() const { return path_; }

  // The file as it is now (empty when it cannot be read); the other look-ups
  // (sections, keys, whole sections) are asked of it.
  TIniDocument document() const;
  std::string readString(const std::string& section, const std::string& key, const std::string& fallback) const;
  int readInteger(const std::string& section, const std::string& key, int fallback) const;

  // False when the file could not be written; it is then left as it was.
  bool writeString(const std::string& section, const std::string& key, const std::string& value);
  bool writeInteger(const std::string& section, const std::string& key, int value);
  // Several keys of one section in a single write.
  bool writeValues(const std::string& section, const TIniValues& values);
  bool eraseKey(const std::string& section, const std::string& key);
  bool eraseSection(const std::string& section);
  // Any change of the whole document in a single write. The caller tells the
  // player when it fails.
  bool edit(const std::function<void(TIniDocument&)>& change);
  // Writes the refused changes that wait, if any; true when none waits now.
  bool writeRefused();
  // The writes from now on replace the file on a thread of their own
  // (fnWriteFileAtomicLater): for what the window must not wait for.
  TIniFile& replaceLater() {
    later_ = true;
    return *this;
  }
  // A refused write from now on is dropped, not kept for the next write:
  // a journal of its own makes it again, or its loss only leaves things as
  // they were (a message box stays switched on).
  TIniFile& notKeptWhenRefused() {
    refusal_ = TRefusal::dropped;
    return *this;
  }
  // A file beside the preferences whose refused writes are kept as theirs are.
  TIniFile& keptWhenRefused() {
    refusal_ = TRefusal::kept;
    return *this;
  }

 private:
  using TChange = std::function<bool(TIniDocument&)>;
  bool update(const TChange& change, bool noteFailure = true);

  // Whether a refused write waits for the next: by default the preferences
  // file's do.
  enum class TRefusal { byFile, kept, dropped };
  std::string path_;
  bool later_ = false;
  TRefusal refusal_ = TRefusal::byFile;
};

// A new run starts with no refused change of any file.
void fnForgetRefusedIniChanges();
// Writes the refused changes of every file that has some waiting; true when
// none waits now.
bool fnWriteRefusedIniFiles();

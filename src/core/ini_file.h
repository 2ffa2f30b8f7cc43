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

 private:
  struct Range {
    size_t header;
    size_t end;  // one past the section's last line
  };
  bool findSection(const std::string& section, Range& range) const;
  bool findKey(const Range& range, const std::string& key, size_t& line) const;

  std::vector<std::string> lines_;
};

// An INI file on disk. Every call reads the file afresh and every change is
// written back at once (atomically), so the file is always current. A missing
// file reads as empty; a file that exists but cannot be read is never
// overwritten. A UTF-8 byte-order mark is skipped (and not written back); a
// file that is not single-byte text (UTF-16) is moved to a backup beside it
// (name + ".bak"), reported once, and reads as empty.
// The changes of the preferences file that its folder refused are kept for
// the run: every read sees them, and the next write of the file makes them
// again before its own, so that the file catches up as soon as the folder
// takes it.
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
    notKept_ = true;
    return *this;
  }

 private:
  using TChange = std::function<bool(TIniDocument&)>;
  bool update(const TChange& change, bool noteFailure = true);

  std::string path_;
  bool later_ = false;
  bool notKept_ = false;
};

// A new run starts with no refused change of any file.
void fnForgetRefusedIniChanges();

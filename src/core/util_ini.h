#pragma once
// The sectioned text files of the statistics ("[Name]" headers, "key=value"
// lines, CR LF ends). Values are fixed-width so that a value can be changed in
// place; files are read in 8192-byte blocks and never loaded whole, except by
// the rewrites, which stream the file through a temporary beside it.
//
// Handles: a routine that takes a TFileHandle* uses an open handle as it is
// (and leaves it open); nullptr or a closed handle makes it open and close the
// file itself. An existing file that cannot be opened throws TOpenError
// ("Open error"). Section and key names match with letter case. A write whose
// section, key or value holds a line break is refused (false) untouched.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/file_handle.h"

inline constexpr std::size_t kIniBlockSize = 8192;

// The 0-based offset of the first occurrence of `header` ("[" + name + "]").
bool fnFindIniSection(TFileHandle* handle, const std::string& fileName, const std::string& header,
                      std::int64_t& offset);

// 1-based position of a line of `block` that begins with `prefix`, 0 for none.
int fnFindLineStart(const std::string& block, const std::string& prefix);
// The line beginning with key + "=".
int fnFindKeyLine(const std::string& block, const std::string& key);

// `value` gets the default unless the key is found in the section.
bool fnReadIniValue(TFileHandle* handle, const std::string& fileName, const std::string& section,
                    const std::string& key, const std::string& defaultValue, std::string& value);
// True when every key was found; keys not found keep their defaults.
bool fnReadIniKeys(const std::string& fileName, const std::string& section, const std::vector<std::string>& keys,
                   const std::vector<std::string>& defaults, std::vector<std::string>& values);
std::vector<std::string> fnReadIniSections(const std::string& fileName);
std::vector<std::string> fnReadIniSectionKeys(const std::string& fileName, const std::string& section);

// In place when the key exists; then the value must have the stored value's
// width, and another width is refused (false) without touching the file.
// A missing key rewrites the section, a missing section is appended.
bool fnWriteIniValue(const std::string& fileName, const std::string& section, const std::string& key,
                     const std::string& value);
// Writes the lines over the section's body in place. The caller keeps the
// body's length; a longer body is refused (false) rather than spill over
// the next section.
bool fnOverwriteIniSection(const std::string& fileName, const std::string& section,
                           const std::vector<std::string>& keys, const std::vector<std::string>& values);
bool fnAppendIniSection(TFileHandle* handle, const std::string& fileName, const std::string& section,
                        const std::vector<std::string>& keys, const std::vector<std::string>& values);
// Replaces the body of an existing section; the file is replaced atomically.
bool fnRewriteIniSection(TFileHandle* handle, const std::string& fileName, const std::string& section,
                         const std::vector<std::string>& keys, const std::vector<std::string>& values);
// Sets several keys of a section (appending the section when missing) in
// one atomic replacement of the file: a crash leaves all of them old or all new.
bool fnWriteIniValues(const std::string& fileName, const std::string& section, const std::vector<std::string>& keys,
                      const std::vector<std::string>& values);
// Copies the file replacing `oldText` by `newText` where it stands at the
// 1-based `column`; `progress` (may be empty) hears the count of lines done.
bool fnReplaceTextInFile(const std::string& fileName, int column, const std::string& oldText,
                         const std::function<void(int line)>& progress, const std::string& newText);

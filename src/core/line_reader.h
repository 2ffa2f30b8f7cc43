#pragma once
// Streams an open file line by line in blocks, never holding it whole; CR LF,
// LF and a lone CR all end a line.
#include <cstdint>
#include <string>

#include "core/file_handle.h"

class TLineReader {
 public:
  explicit TLineReader(const TFileHandle& file) : m_file(file) {}
  // The next line without its end; false after the last.
  bool next(std::string& line);

 private:
  const TFileHandle& m_file;
  std::string m_buffer;
  std::size_t m_pos = 0;
  std::int64_t m_offset = 0;
  bool m_atEnd = false;
};

/*
 * Hands out lines from a buffer that is refilled by blocks from m_offset, dropping what was
 * already returned, so a line may span several blocks.
 */
#include "core/line_reader.h"

bool TLineReader::next(std::string& line) {
  constexpr std::size_t kBlock = 8192;
  for (;;) {
    const auto end = m_buffer.find_first_of("\r\n", m_pos);
    // A CR at the buffer's end may be the first half of a CR LF.
    const bool whole = end != std::string::npos && (m_buffer[end] == '\n' || end + 1 < m_buffer.size() || m_atEnd);
    if (whole || (m_atEnd && m_pos < m_buffer.size())) {
      const std::size_t stop = end == std::string::npos ? m_buffer.size() : end;
      line.assign(m_buffer, m_pos, stop - m_pos);
      m_pos = stop + (m_buffer.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
      return true;
    }
    if (m_atEnd) return false;
    m_buffer.erase(0, m_pos);
    m_pos = 0;
    const std::string block = m_file.readAt(m_offset, kBlock);
    m_offset += static_cast<std::int64_t>(block.size());
    // A short block marks the end; a file of exactly 8192 bytes needs a second, empty read to
    // learn it.
    m_atEnd = block.size() < kBlock;
    m_buffer += block;
  }
}

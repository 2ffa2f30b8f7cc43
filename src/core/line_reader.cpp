#include "core/line_reader.h"

bool TLineReader::next(std::string& line) {
  constexpr std::size_t kBlock = 8192;
  for (;;) {
    const auto newline = m_buffer.find('\n', m_pos);
    if (newline != std::string::npos || (m_atEnd && m_pos < m_buffer.size())) {
      std::size_t end = newline == std::string::npos ? m_buffer.size() : newline;
      const std::size_t next = end + 1;
      if (end > m_pos && m_buffer[end - 1] == '\r') --end;
      line.assign(m_buffer, m_pos, end - m_pos);
      m_pos = next;
      return true;
    }
    if (m_atEnd) return false;
    m_buffer.erase(0, m_pos);
    m_pos = 0;
    const std::string block = m_file.readAt(m_offset, kBlock);
    m_offset += static_cast<std::int64_t>(block.size());
    m_atEnd = block.size() < kBlock;
    m_buffer += block;
  }
}

#include "shell/stats/stats_log_rows.h"

#include <QDate>
#include <QLocale>
#include <algorithm>

#include "core/text_utils.h"
#include "shell/stats/stats_format.h"

namespace {

std::string part(const std::string& line, int first, int width) {
  return line.size() >= static_cast<std::size_t>(first) ? line.substr(first - 1, width) : std::string();
}

QString dateText(const std::string& line) {
  const QDate date(fnStrToIntDef(part(line, 1, 4), 0), fnStrToIntDef(part(line, 5, 2), 0),
                   fnStrToIntDef(part(line, 7, 2), 0));
  return date.isValid() ? QLocale().toString(date, QLocale::ShortFormat) : QString();
}

QString numberText(const std::string& text, bool asTime) {
  const std::string trimmed = fnTrimStr(text);
  if (trimmed.empty() || !fnIsAllDigits(trimmed)) return {};
  const long long value = fnStrToInt(trimmed);
  return asTime ? QString::fromStdString(fnSecondsToHMS(value, 1)) : QString::number(value);
}

}  // namespace

TLogGridRows::TLogGridRows(std::vector<std::string>&& lines) {
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const std::string& line) { return line.empty(); }),
              lines.end());
  std::reverse(lines.begin(), lines.end());
  lines_ = std::move(lines);
}

int TLogGridRows::RowCount() const { return static_cast<int>(lines_.size()); }

QString TLogGridRows::CellText(int row, int column) const {
  if (row < 0 || row >= RowCount()) return {};
  const std::string& line = lines_[static_cast<std::size_t>(row)];
  switch (column) {
    case 0: return dateText(line);
    case 1: return fnLatin1(part(line, 10, 5));
    case 2: return numberText(part(line, 19, 6), true);
    case 3: return fnLatin1(fnRTrimStr(part(line, 31, 50)));
    case 4: return part(line, 113, 4) == "Won " ? "Won" : "Lost";
    case 5: return fnLatin1(fnTrimStr(part(line, 121, 6)));
    case 6: return numberText(part(line, 149, 6), false);
    case 7: return fnLatin1(fnRTrimStr(part(line, 82, 30)));
    case 8: return fnLatin1(fnTrimStr(part(line, 127, 15)));
    default: return {};
  }
}

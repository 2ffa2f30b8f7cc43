#include "core/platform/sort_grid_rules.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <numeric>

namespace {

constexpr double kEmptyNumber = -999999999999.0;
constexpr double kEmptyDate = -1.0;

// A two-digit year read as 19yy moved into the 100 years around today.
QDate windowedYear(QDate date) {
  const int now = QDate::currentDate().year();
  int year = date.year();
  while (year < now - 50) year += 100;
  while (year > now + 49) year -= 100;
  return QDate(year, date.month(), date.day());
}

bool twoDigitYear(const QString& format) { return format.contains("yy") && !format.contains("yyyy"); }

QStringList dateTimeFormats() {
  const QLocale here;
  return {here.dateTimeFormat(QLocale::ShortFormat), here.dateTimeFormat(QLocale::LongFormat), "yyyy-MM-dd hh:mm:ss",
          "yyyy-MM-dd hh:mm", "yyyy-MM-ddThh:mm:ss"};
}

QStringList dateFormats() {
  const QLocale here;
  return {here.dateFormat(QLocale::ShortFormat), here.dateFormat(QLocale::LongFormat), "yyyy-MM-dd"};
}

double epochSeconds(const QDateTime& moment) { return static_cast<double>(moment.toMSecsSinceEpoch()) / 1000.0; }

int sign(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

bool fnCellNumber(const QString& text, double& value) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  bool ok = false;
  value = QLocale::c().toDouble(trimmed, &ok);
  if (!ok) value = QLocale().toDouble(trimmed, &ok);
  return ok;
}

bool fnCellDateTime(const QString& text, double& value) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  const QLocale here;
  for (const QString& format : dateTimeFormats()) {
    QDateTime moment = here.toDateTime(trimmed, format);
    if (!moment.isValid()) continue;
    if (twoDigitYear(format)) moment.setDate(windowedYear(moment.date()));
    value = epochSeconds(moment);
    return true;
  }
  for (const QString& format : dateFormats()) {
    QDate date = here.toDate(trimmed, format);
    if (!date.isValid()) continue;
    if (twoDigitYear(format)) date = windowedYear(date);
    value = epochSeconds(date.startOfDay(Qt::UTC));
    return true;
  }
  return false;
}

bool fnCellTime(const QString& text, double& value) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return false;
  const QLocale here;
  for (const QString& format : {here.timeFormat(QLocale::ShortFormat), here.timeFormat(QLocale::LongFormat),
                                QString("h:mm:ss"), QString("h:mm")}) {
    const QTime time = here.toTime(trimmed, format);
    if (!time.isValid()) continue;
    value = time.msecsSinceStartOfDay();
    return true;
  }
  return false;
}

int fnCompareCells(const QString& first, const QString& second, const TSortRule& rule) {
  const QString a = rule.caseSensitive ? first : first.toLower();
  const QString b = rule.caseSensitive ? second : second.toLower();
  int result = 0;
  double x = 0;
  double y = 0;
  switch (rule.style) {
    case TSortStyle::ssNumeric: {
      const bool okA = a.trimmed().isEmpty() ? (x = kEmptyNumber, true) : fnCellNumber(a, x);
      const bool okB = b.trimmed().isEmpty() ? (y = kEmptyNumber, true) : fnCellNumber(b, y);
      result = okA && okB ? sign(x, y) : 0;
      break;
    }
    case TSortStyle::ssDateTime: {
      const bool okA = a.trimmed().isEmpty() ? (x = kEmptyDate, true) : fnCellDateTime(a, x);
      const bool okB = b.trimmed().isEmpty() ? (y = kEmptyDate, true) : fnCellDateTime(b, y);
      result = okA && okB ? sign(x, y) : 0;
      break;
    }
    case TSortStyle::ssTime: result = fnCellTime(a, x) && fnCellTime(b, y) ? sign(x, y) : 0; break;
    default: result = a.compare(b, Qt::CaseSensitive); result = result < 0 ? -1 : (result > 0 ? 1 : 0);
  }
  return rule.direction == TSortDirection::sdDescending ? -result : result;
}

TSortStyle fnDetectSortStyle(const QStringList& texts) {
  bool numbers = true;
  bool dates = true;
  for (const QString& text : texts) {
    QString kept = text;
    while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
    if (kept.isEmpty()) continue;
    double value = 0;
    numbers = numbers && fnCellNumber(kept, value);
    dates = dates && fnCellDateTime(kept, value);
    if (!numbers && !dates) break;
  }
  if (numbers) return TSortStyle::ssNumeric;
  return dates ? TSortStyle::ssDateTime : TSortStyle::ssNormal;
}

std::vector<int> fnSortedOrder(const QStringList& texts, TSortRule rule) {
  if (rule.style == TSortStyle::ssAutomatic) rule.style = fnDetectSortStyle(texts);
  std::vector<int> order(static_cast<std::size_t>(texts.size()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return fnCompareCells(texts[a], texts[b], rule) < 0; });
  return order;
}

std::vector<int> fnSortColumns(int column, const QString& secondary) {
  std::vector<int> columns{column};
  for (const QString& part : secondary.split(',', Qt::SkipEmptyParts)) {
    bool ok = false;
    const int extra = part.trimmed().toInt(&ok);
    if (ok && extra >= 0 && std::find(columns.begin(), columns.end(), extra) == columns.end()) columns.push_back(extra);
  }
  return columns;
}

std::vector<int> fnWidenedColumns(const std::vector<int>& widths, int width) {
  const long long sum = std::accumulate(widths.begin(), widths.end(), 0LL);
  // Narrower columns would cut their texts: a grid too small keeps its scroll bar.
  if (sum <= 0 || width - sum - 1 <= 0) return widths;
  std::vector<int> widened;
  // The share is cut toward zero, so the columns never overrun the width.
  for (int each : widths) widened.push_back(each + static_cast<int>((width - sum - 1) * each / sum));
  return widened;
}

QString fnFitHeaderCaption(const QString& caption, int width, const std::function<int(const QString&)>& textWidth) {
  if (textWidth(caption) <= width || caption.size() < 2) return caption;
  QString fitted = caption.left(caption.size() - 2) + "..";
  while (fitted.size() > 3 && textWidth(fitted) > width) fitted.remove(fitted.size() - 3, 1);
  return fitted;
}

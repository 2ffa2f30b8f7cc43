#include "core/platform/sort_grid_rules.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>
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
  // Dates first: a text is never both (a time needs its own digits), and a
  // failed date and time costs a look at the time zone.
  for (const QString& format : dateFormats()) {
    QDate date = here.toDate(trimmed, format);
    if (!date.isValid()) continue;
    if (twoDigitYear(format)) date = windowedYear(date);
    value = epochSeconds(date.startOfDay(Qt::UTC));
    return true;
  }
  for (const QString& format : dateTimeFormats()) {
    QDateTime moment = here.toDateTime(trimmed, format);
    if (!moment.isValid()) continue;
    if (twoDigitYear(format)) moment.setDate(windowedYear(moment.date()));
    value = epochSeconds(moment);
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

namespace {

// A text's place in a sort: its value for numbers, dates and times, else the
// text itself; `ok` false for a text that is not of the style's kind.
struct TSortKey {
  bool ok = true;
  double value = 0;
  QString text;
};

TSortKey sortKey(const QString& cell, const TSortRule& rule) {
  TSortKey key;
  const QString text = rule.caseSensitive ? cell : cell.toLower();
  switch (rule.style) {
    case TSortStyle::ssNumeric:
      key.ok = text.trimmed().isEmpty() ? (key.value = kEmptyNumber, true) : fnCellNumber(text, key.value);
      break;
    case TSortStyle::ssDateTime:
      key.ok = text.trimmed().isEmpty() ? (key.value = kEmptyDate, true) : fnCellDateTime(text, key.value);
      break;
    case TSortStyle::ssTime: key.ok = fnCellTime(text, key.value); break;
    default: key.text = text;
  }
  return key;
}

int compareKeys(const TSortKey& a, const TSortKey& b, const TSortRule& rule) {
  int result = 0;
  switch (rule.style) {
    case TSortStyle::ssNumeric:
    case TSortStyle::ssDateTime:
    case TSortStyle::ssTime: result = a.ok && b.ok ? sign(a.value, b.value) : 0; break;
    default: result = a.text.compare(b.text, Qt::CaseSensitive); result = result < 0 ? -1 : (result > 0 ? 1 : 0);
  }
  return rule.direction == TSortDirection::sdDescending ? -result : result;
}

}  // namespace

int fnCompareCells(const QString& first, const QString& second, const TSortRule& rule) {
  return compareKeys(sortKey(first, rule), sortKey(second, rule), rule);
}

TSortStyle fnDetectSortStyle(const QStringList& texts) {
  bool numbers = true;
  bool dates = true;
  // Reading a date is slow, and a log repeats each day's date many times.
  QSet<QString> seenDates;
  for (const QString& text : texts) {
    QString kept = text;
    while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
    if (kept.isEmpty()) continue;
    double value = 0;
    numbers = numbers && fnCellNumber(kept, value);
    if (dates && !seenDates.contains(kept)) {
      dates = fnCellDateTime(kept, value);
      seenDates.insert(kept);
    }
    if (!numbers && !dates) break;
  }
  if (numbers) return TSortStyle::ssNumeric;
  return dates ? TSortStyle::ssDateTime : TSortStyle::ssNormal;
}

std::vector<int> fnSortedOrder(const QStringList& texts, TSortRule rule) {
  if (rule.style == TSortStyle::ssAutomatic) rule.style = fnDetectSortStyle(texts);
  // Each distinct text is read once, not at every comparison: a log of
  // 100,000 games holds a few thousand dates.
  QHash<QString, TSortKey> read;
  std::vector<TSortKey> keys;
  keys.reserve(static_cast<std::size_t>(texts.size()));
  for (const QString& text : texts) {
    auto known = read.constFind(text);
    if (known == read.constEnd()) known = read.insert(text, sortKey(text, rule));
    keys.push_back(*known);
  }
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return compareKeys(keys[static_cast<std::size_t>(a)], keys[static_cast<std::size_t>(b)], rule) < 0;
  });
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

#include "shell/stats/stats_format.h"

#include <cmath>

#include "core/text_utils.h"

QString fnPercentText(double value) {
  const double rounded = std::round(value * 10.0) / 10.0;
  if (std::fabs(rounded - std::round(rounded)) < 1e-9)
    return QString::number(static_cast<long long>(std::round(rounded)));
  return QString::number(rounded, 'f', 1);
}

TWonLostView fnWonLostView(long long won, long long lost) {
  TWonLostView view;
  view.won = static_cast<int>(won);
  view.lost = static_cast<int>(lost);
  view.percentWon = fnPercentOf(view.won, view.lost);
  if (won + lost > 0) view.percentLost = std::round((100.0 - view.percentWon) * 10.0) / 10.0;
  return view;
}

QString fnLatin1(const std::string& text) { return QString::fromLatin1(text.c_str(), static_cast<int>(text.size())); }

std::string fnBytes(const QString& text) { return text.toLatin1().toStdString(); }

#include "chooser_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <set>

#include "catalogue/chooser_groups.h"
#include "catalogue/miniature_table.h"

namespace {

const QColor kInk(40, 40, 48);

QImage blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// One colour per game type, spread around the colour wheel.
QColor typeColour(int type) {
  if (type == 800) return QColor(150, 60, 190);
  return QColor::fromHsv((type * 47) % 360, 170, 210);
}

void folder(QPainter& p, const QColor& colour, bool open) {
  p.setPen(QPen(kInk.lighter(120), 1));
  p.setBrush(colour.darker(115));
  p.drawRect(QRectF(1.5, 3.5, 6, 3));
  p.setBrush(colour);
  if (open) {
    QPolygonF flap;
    flap << QPointF(1.5, 13.5) << QPointF(4.5, 6.5) << QPointF(15.5, 6.5) << QPointF(12.5, 13.5);
    p.drawRect(QRectF(1.5, 5.5, 12, 8));
    p.setBrush(colour.lighter(125));
    p.drawPolygon(flap);
  } else {
    p.drawRect(QRectF(1.5, 5.5, 13, 8));
  }
}

void markStar(QPainter& p) {
  QPolygonF star;
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 ? 2.0 : 4.5;
    const double angle = i * 3.14159265 / 5 - 3.14159265 / 2;
    star << QPointF(10.5 + radius * std::cos(angle), 9.5 + radius * std::sin(angle));
  }
  p.setPen(QPen(QColor(150, 110, 0), 0.8));
  p.setBrush(QColor(255, 220, 40));
  p.drawPolygon(star);
}

QImage groupPicture(const QColor& colour, bool open, char mark) {
  QImage image = blank(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  folder(p, colour, open);
  p.setPen(QPen(kInk, 1.4));
  switch (mark) {
    case '*': markStar(p); break;
    case 'n':  // new
      p.setBrush(QColor(220, 40, 40));
      p.drawEllipse(QPointF(11, 10), 3, 3);
      break;
    case 'f':  // features: three bars
      for (int i = 0; i < 3; ++i) p.drawLine(QPointF(6 + 3 * i, 12), QPointF(6 + 3 * i, 10 - 1.5 * i));
      break;
    default: break;
  }
  return image;
}

QImage hintPicture() {
  QImage image = blank(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 70, 160), 1));
  p.setBrush(QColor(90, 150, 240));
  p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  p.setPen(Qt::white);
  QFont font("DejaVu Sans");
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, "?");
  return image;
}

// A small card in the type's colour with the mark of the player's result.
QImage gamePicture(int type, const std::string& suffix) {
  QImage image = blank(16, 16);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = typeColour(type);
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(3.5, 0.5, 9, 13), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(QRectF(5, 2, 6, 10), 1, 1);
  if (suffix == "_WIN") {
    p.setPen(QPen(QColor(20, 150, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 12), QPointF(10.5, 14.5));
    p.drawLine(QPointF(10.5, 14.5), QPointF(15, 8.5));
  } else if (suffix == "_NOWIN") {
    p.setPen(QPen(QColor(210, 40, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 9.5), QPointF(14.5, 14));
    p.drawLine(QPointF(14.5, 9.5), QPointF(10, 14));
  } else if (suffix == "_NOPLAYED") {
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(QColor(230, 230, 230));
    p.drawEllipse(QPointF(12.5, 12), 3, 3);
  }
  return image;
}

int typeOfKey(const std::string& name, std::string& suffix) {
  for (const char* ending : {"_NOPLAYED", "_NOWIN", "_WIN"}) {
    const std::string end(ending);
    if (name.size() > end.size() && name.compare(name.size() - end.size(), end.size(), end) == 0) {
      const std::string key = name.substr(0, name.size() - end.size());
      for (int type :
           {800, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28})
        if (fnGameTypeKey(type) == key) {
          suffix = end;
          return type;
        }
    }
  }
  for (int type = 2; type <= 28; ++type)
    if (fnGameTypeKey(type) == name) return type;
  if (fnGameTypeKey(800) == name) return 800;
  return 0;
}

QImage treePicture(const std::string& name) {
  std::string suffix;
  if (const int type = typeOfKey(name, suffix)) return gamePicture(type, suffix);
  const bool open = name.back() == '2';
  if (name == "TREE1" || name == "TREE2") return groupPicture(QColor(240, 200, 80), open, ' ');
  if (name.rfind("N_TREE", 0) == 0) return hintPicture();
  if (name.rfind("F_TREE", 0) == 0) return groupPicture(QColor(240, 170, 60), open, '*');
  if (name.rfind("S_TREE", 0) == 0) return groupPicture(QColor(200, 160, 240), open, '*');
  if (name.rfind("D_TREE", 0) == 0) return groupPicture(QColor(120, 190, 240), open, ' ');
  if (name.rfind("C_TREE", 0) == 0) return groupPicture(QColor(150, 220, 120), open, 'n');
  if (name.rfind("T_TREE", 0) == 0) return groupPicture(QColor(220, 190, 150), open, ' ');
  if (name.rfind("I_TREE", 0) == 0) return groupPicture(QColor(240, 150, 150), open, 'f');
  return gamePicture(1, "");  // "TREE5_ORIGINAL_TYPE"
}

// A gauge of five steps: filled steps in the level's colour.
QImage gauge(int filled, const QColor& colour) {
  QImage image = blank(60, 14);
  QPainter p(&image);
  for (int i = 0; i < 5; ++i) {
    const QRectF cell(1 + i * 11.8, 2, 10, 10);
    p.setPen(QPen(kInk.lighter(150), 1));
    p.setBrush(i < filled ? colour : QColor(235, 235, 235));
    p.drawRect(cell);
  }
  return image;
}

// The preview's picture of a game without a miniature table: a fan of cards.
QImage gameFallback(int code) {
  QImage image = blank(120, 90);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(60, 80);
    p.rotate(-24 + 16 * i);
    p.setPen(QPen(kInk, 1));
    p.setBrush(i == 3 ? QColor(255, 255, 255) : QColor::fromHsv((code * 37 + i * 20) % 360, 120, 200));
    p.drawRoundedRect(QRectF(-18, -70, 36, 52), 4, 4);
    p.restore();
  }
  return image;
}

}  // namespace

std::vector<std::pair<QString, QImage>> drawChooserPictures(int gameCount) {
  std::vector<std::pair<QString, QImage>> pictures;
  std::set<std::string> done;
  for (const std::string& name : fnTreePictureNames())
    if (done.insert(name).second) pictures.emplace_back(QString::fromStdString(name), treePicture(name));

  const QColor good(90, 190, 80), middle(240, 190, 60), bad(220, 80, 60);
  const std::pair<const char*, QImage> gauges[] = {
      {"PROG_TIME_LONG", gauge(5, bad)},         {"PROG_TIME_MEDIUM", gauge(3, middle)},
      {"PROG_TIME_QUICK", gauge(1, good)},       {"PROG_DIFF_EASY", gauge(1, good)},
      {"PROG_DIFF_MEDIUM", gauge(3, middle)},    {"PROG_DIFF_HARD", gauge(5, bad)},
      {"PROG_SKILL_DIFFICULT", gauge(5, bad)},   {"PROG_SKILL_MOSTLYSKILL", gauge(4, bad)},
      {"PROG_SKILL_MODERATE", gauge(3, middle)}, {"PROG_SKILL_MOSTLYCHANCE", gauge(2, good)},
      {"PROG_SKILL_CHANCEONLY", gauge(1, good)}, {"PROG_CHAN_VERYHIGH", gauge(5, good)},
      {"PROG_CHAN_HIGH", gauge(4, good)},        {"PROG_CHAN_MEDIUM", gauge(3, middle)},
      {"PROG_CHAN_LOW", gauge(2, bad)},          {"PROG_CHAN_VERYLOW", gauge(1, bad)},
      {"PROG_DISABLED", gauge(0, Qt::gray)},
  };
  for (const auto& [name, image] : gauges) pictures.emplace_back(name, image);
  for (int code = 0; code < gameCount; ++code)
    pictures.emplace_back(QString::fromStdString(fnMiniatureFallbackName(code)), gameFallback(code));
  return pictures;
}

#include "toolbar_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

// Each picture is drawn on a 100 x 100 design grid scaled to its size.
using Drawing = std::function<void(QPainter&)>;

struct Look {
  bool classic = false;  // the older style: flat colours, hard edges
};

const QColor kInk(40, 40, 48);

QColor tone(const Look& look, QColor modern, QColor classic) { return look.classic ? classic : modern; }

void card(QPainter& p, const QRectF& r, const QColor& face = Qt::white) {
  p.setPen(QPen(kInk, 4));
  p.setBrush(face);
  p.drawRoundedRect(r, 8, 8);
}

// A star of points tips around centre, starting straight up unless turned.
QPolygonF star(QPointF centre, double outer, double inner, int points, double turn = -3.14159265 / 2) {
  QPolygonF shape;
  for (int i = 0; i < 2 * points; ++i) {
    const double radius = i % 2 ? inner : outer;
    const double angle = i * 3.14159265 / points + turn;
    shape << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
  }
  return shape;
}

void arrowHead(QPainter& p, QPointF tip, QPointF dir, double size) {
  const QPointF normal(-dir.y(), dir.x());
  QPolygonF head;
  head << tip << tip - dir * size + normal * size * 0.6 << tip - dir * size - normal * size * 0.6;
  p.drawPolygon(head);
}

void curvedArrow(QPainter& p, bool left, const QColor& colour) {
  QPainterPath path;
  if (left) {
    path.moveTo(80, 75);
    path.cubicTo(85, 30, 45, 20, 25, 42);
  } else {
    path.moveTo(20, 75);
    path.cubicTo(15, 30, 55, 20, 75, 42);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, 12, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(path);
  p.setPen(QPen(colour, 2));
  p.setBrush(colour);
  arrowHead(p, left ? QPointF(12, 55) : QPointF(88, 55), left ? QPointF(-0.6, 0.8) : QPointF(0.6, 0.8), 26);
}

Drawing newGame(const Look& look) {
  return [look](QPainter& p) {
    card(p, QRectF(22, 10, 56, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(tone(look, QColor(220, 160, 20), QColor(255, 255, 0)));
    p.drawPolygon(star(QPointF(50, 50), 24, 10, 5));
  };
}

Drawing openGame(const Look& look) {
  return [look](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(tone(look, QColor(236, 196, 90), QColor(255, 255, 0)));
    QPolygonF folder;
    folder << QPointF(8, 28) << QPointF(36, 28) << QPointF(44, 38) << QPointF(92, 38) << QPointF(92, 86)
           << QPointF(8, 86);
    p.drawPolygon(folder);
    card(p, QRectF(28, 14, 30, 42));
    card(p, QRectF(46, 18, 30, 42));
    p.setBrush(tone(look, QColor(246, 214, 120), QColor(255, 255, 0)));
    QPolygonF front;
    front << QPointF(8, 50) << QPointF(92, 50) << QPointF(92, 86) << QPointF(8, 86);
    p.drawPolygon(front);
  };
}

Drawing restart(const Look& look) {
  return [look](QPainter& p) {
    const QColor colour = tone(look, QColor(30, 130, 60), QColor(0, 128, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 12, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(18, 18, 64, 64), 100 * 16, 290 * 16);
    p.setPen(QPen(colour, 2));
    p.setBrush(colour);
    arrowHead(p, QPointF(58, 14), QPointF(1, 0.15), 24);
  };
}

Drawing save(const Look& look) {
  return [look](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(tone(look, QColor(50, 90, 170), QColor(0, 0, 128)));
    p.drawRoundedRect(QRectF(12, 12, 76, 76), 6, 6);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(26, 12, 48, 30));
    p.setBrush(tone(look, QColor(200, 200, 210), QColor(192, 192, 192)));
    p.drawRect(QRectF(28, 58, 44, 30));
  };
}

Drawing undoRedo(const Look& look, bool undo) {
  return [look, undo](QPainter& p) { curvedArrow(p, undo, tone(look, QColor(40, 90, 180), QColor(0, 0, 255))); };
}

Drawing autoplay(const Look& look) {
  return [look](QPainter& p) {
    card(p, QRectF(10, 26, 44, 62));
    p.setPen(QPen(kInk, 4));
    p.setBrush(tone(look, QColor(200, 40, 40), QColor(255, 0, 0)));
    QPolygonF play;
    play << QPointF(52, 12) << QPointF(92, 40) << QPointF(52, 68);
    p.drawPolygon(play);
  };
}

Drawing statistics(const Look& look) {
  return [look](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    const QColor bars[] = {tone(look, QColor(60, 140, 220), QColor(0, 0, 255)),
                           tone(look, QColor(220, 80, 60), QColor(255, 0, 0)),
                           tone(look, QColor(70, 170, 80), QColor(0, 128, 0))};
    const double heights[] = {40, 70, 55};
    for (int i = 0; i < 3; ++i) {
      p.setBrush(bars[i]);
      p.drawRect(QRectF(16 + i * 24, 88 - heights[i], 20, heights[i]));
    }
    p.drawLine(QPointF(8, 88), QPointF(94, 88));
  };
}

Drawing rules(const Look& look) {
  return [look](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(tone(look, QColor(150, 50, 50), QColor(128, 0, 0)));
    p.drawRoundedRect(QRectF(16, 10, 68, 80), 6, 6);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(28, 10, 56, 72));
    p.setPen(QPen(kInk, 5));
    for (int y = 26; y <= 66; y += 12) p.drawLine(QPointF(38, y), QPointF(74, y));
  };
}

Drawing exitProgram(const Look& look) {
  return [look](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(tone(look, QColor(150, 100, 60), QColor(128, 128, 0)));
    p.drawRect(QRectF(14, 10, 44, 80));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(48, 52), 4, 4);
    const QColor arrow = tone(look, QColor(200, 40, 40), QColor(255, 0, 0));
    p.setPen(QPen(arrow, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(50, 50), QPointF(78, 50));
    p.setPen(QPen(arrow, 2));
    p.setBrush(arrow);
    arrowHead(p, QPointF(96, 50), QPointF(1, 0), 22);
  };
}

Drawing restoreWindows(const Look& look) {
  return [look](QPainter& p) {
    p.setPen(QPen(kInk, 5));
    for (const QRectF& window : {QRectF(30, 14, 56, 44), QRectF(12, 40, 56, 44)}) {
      p.setBrush(Qt::white);
      p.drawRect(window);
      p.setBrush(tone(look, QColor(50, 90, 170), QColor(0, 0, 128)));
      p.drawRect(QRectF(window.left(), window.top(), window.width(), 12));
    }
  };
}

// Menu pictures.
Drawing numberSign() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 9));
    p.drawLine(QPointF(38, 12), QPointF(30, 88));
    p.drawLine(QPointF(70, 12), QPointF(62, 88));
    p.drawLine(QPointF(12, 36), QPointF(90, 36));
    p.drawLine(QPointF(10, 64), QPointF(88, 64));
  };
}

Drawing players() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    for (auto [x, colour] : {std::pair{34.0, QColor(60, 120, 200)}, {66.0, QColor(210, 90, 60)}}) {
      p.setBrush(colour);
      p.drawEllipse(QPointF(x, 34), 14, 14);
      p.drawChord(QRectF(x - 24, 54, 48, 60), 0, 180 * 16);
    }
  };
}

Drawing bookmark() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(QColor(200, 40, 40));
    QPolygonF ribbon;
    ribbon << QPointF(26, 8) << QPointF(74, 8) << QPointF(74, 92) << QPointF(50, 70) << QPointF(26, 92);
    p.drawPolygon(ribbon);
  };
}

Drawing pauseBars() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(QColor(40, 90, 180));
    p.drawRect(QRectF(22, 14, 20, 72));
    p.drawRect(QRectF(58, 14, 20, 72));
  };
}

Drawing series() {
  return [](QPainter& p) {
    for (int i = 0; i < 3; ++i) card(p, QRectF(6 + i * 30, 22 + (i % 2) * 8, 30, 46));
  };
}

Drawing favourite() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(QColor(240, 190, 30));
    p.drawPolygon(star(QPointF(50, 54), 46, 20, 5));
  };
}

Drawing customize() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(QColor(230, 200, 150));
    p.drawEllipse(QRectF(8, 14, 84, 72));
    const QColor dots[] = {QColor(220, 40, 40), QColor(40, 160, 60), QColor(40, 90, 200), QColor(240, 200, 30)};
    for (int i = 0; i < 4; ++i) {
      p.setBrush(dots[i]);
      p.drawEllipse(QPointF(28 + i * 15, 36 + (i % 2) * 14), 8, 8);
    }
  };
}

Drawing wizard() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 86), QPointF(62, 40));
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(240, 200, 30));
    p.drawPolygon(star(QPointF(72, 28), 22, 8, 4, 0));
  };
}

Drawing cardCounter() {
  return [](QPainter& p) {
    card(p, QRectF(14, 6, 72, 88));
    QFont font("DejaVu Sans");
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 90, 180));
    p.drawText(QRectF(14, 6, 72, 88), Qt::AlignCenter, "123");
  };
}

Drawing globe() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(QColor(80, 150, 220));
    p.drawEllipse(QRectF(10, 10, 80, 80));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(32, 10, 36, 80));
    p.drawLine(QPointF(10, 50), QPointF(90, 50));
    p.drawLine(QPointF(50, 10), QPointF(50, 90));
  };
}

// A die showing five: a game drawn at random.
Drawing die() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 4));
    p.setBrush(QColor(235, 60, 50));
    p.drawRoundedRect(QRectF(12, 12, 76, 76), 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPointF& pip : {QPointF(32, 32), QPointF(68, 32), QPointF(50, 50), QPointF(32, 68), QPointF(68, 68)})
      p.drawEllipse(pip, 8, 8);
  };
}

// The series editor's arrows: one game over, one back, or every game back.
Drawing listArrow(bool right, int heads) {
  return [right, heads](QPainter& p) {
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(40, 140, 60));
    const double step = heads == 1 ? 0 : 30;
    for (int i = 0; i < heads; ++i) {
      const double shift = (i - (heads - 1) / 2.0) * step;
      QPolygonF shape;
      if (right) shape << QPointF(30 + shift, 18) << QPointF(72 + shift, 50) << QPointF(30 + shift, 82);
      else shape << QPointF(70 + shift, 18) << QPointF(28 + shift, 50) << QPointF(70 + shift, 82);
      p.drawPolygon(shape);
    }
  };
}

// Status-bar pile types.
Drawing stockPile() {
  return [](QPainter& p) {
    for (int i = 2; i >= 0; --i) card(p, QRectF(18 + i * 8, 10 + i * 6, 50, 72), QColor(50, 90, 170));
  };
}

Drawing wastePile() {
  return [](QPainter& p) {
    card(p, QRectF(14, 16, 50, 72));
    card(p, QRectF(36, 10, 50, 72));
  };
}

Drawing foundationPile() {
  return [](QPainter& p) {
    card(p, QRectF(22, 10, 56, 80));
    QFont font("DejaVu Sans");
    font.setPixelSize(44);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(200, 30, 30));
    p.drawText(QRectF(22, 10, 56, 80), Qt::AlignCenter, "A");
  };
}

Drawing tableauPile() {
  return [](QPainter& p) {
    for (int i = 0; i < 4; ++i) card(p, QRectF(24, 4 + i * 14, 52, 50));
  };
}

Drawing reservePile() {
  return [](QPainter& p) {
    p.setPen(QPen(kInk, 4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 10, 56, 80), 8, 8);
    card(p, QRectF(36, 16, 52, 74));
  };
}

QImage render(const Drawing& drawing, QSize size, bool antialias = true) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, antialias);
  painter.scale(size.width() / 100.0, size.height() / 100.0);
  drawing(painter);
  return image;
}

// A light rim around what is drawn, so that a button stands out from any
// toolbar, the dark and coloured bars of the skins among them.
QImage withRim(const QImage& picture, int radius) {
  QImage rimmed(picture.size(), QImage::Format_ARGB32_Premultiplied);
  rimmed.fill(Qt::transparent);
  const QRgb rim = qRgb(250, 250, 240);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      bool near = false;
      for (int dy = -radius; dy <= radius && !near; ++dy)
        for (int dx = -radius; dx <= radius && !near; ++dx) {
          const QPoint at(x + dx, y + dy);
          near = picture.rect().contains(at) && qAlpha(picture.pixel(at)) >= 128;
        }
      if (near) rimmed.setPixel(x, y, rim);
    }
  QPainter(&rimmed).drawImage(0, 0, picture);
  return rimmed;
}

// The greyed look of a disabled button: grey, lighter and embossed.
QImage greyed(const QImage& picture) {
  QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      const int level = 128 + qGray(line[x]) / 2;
      line[x] = qRgba(level, level, level, qAlpha(line[x]));
    }
  }
  return grey.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct Button {
  const char* name;
  std::function<Drawing(const Look&)> drawing;
  bool greyedPicture;
};

}  // namespace

std::vector<std::pair<QString, QImage>> drawWindowPictures() {
  const Button buttons[] = {
      {"NEW", newGame, false},
      {"OPEN", openGame, false},
      {"RESTART", restart, true},
      {"SAVE", save, true},
      {"UNDO", [](const Look& look) { return undoRedo(look, true); }, true},
      {"REDO", [](const Look& look) { return undoRedo(look, false); }, true},
      {"AUTOPLAY", autoplay, true},
      {"STAT", statistics, false},
      {"RULES", rules, false},
      {"EXIT", exitProgram, false},
  };
  std::vector<std::pair<QString, QImage>> pictures;
  for (const bool classic : {false, true}) {
    const Look look{classic};
    const QString prefix = classic ? "2000_" : "";
    for (const Button& button : buttons)
      for (const auto& [size, pixels] : {std::pair{"_LARGE", QSize(35, 39)}, {"_SMALL", QSize(17, 17)}}) {
        // The large toolbar has no Save button.
        if (QString(button.name) == "SAVE" && QString(size) == "_LARGE") continue;
        const QImage picture = withRim(render(button.drawing(look), pixels, !classic), pixels.width() > 20 ? 2 : 1);
        const QString name = prefix + "TB_" + button.name + size;
        pictures.emplace_back(name, picture);
        if (button.greyedPicture) pictures.emplace_back(name + "_DIS", greyed(picture));
      }
    pictures.emplace_back(prefix + "TB_RESTORE_AFTER_F11_LARGE", render(restoreWindows(look), QSize(26, 38), !classic));
    pictures.emplace_back(prefix + "TB_RESTORE_AFTER_F11_SMALL", render(restoreWindows(look), QSize(16, 18), !classic));
  }
  const std::pair<const char*, Drawing> menus[] = {
      {"MN_SELECT", numberSign()},
      {"MN_PLAYERS", players()},
      {"MN_BOOKMARK", bookmark()},
      {"MN_PAUSE", pauseBars()},
      {"MN_SERIES", series()},
      {"MN_FAVORITES", favourite()},
      {"MN_CUSTOMIZE", customize()},
      {"MN_RULESWIZARD", wizard()},
      {"MN_CARDCOUNTER", cardCounter()},
      {"MN_WEB", globe()},
      {"MN_RANDOM", die()},
      {"MN_ARROW_RIGHT", listArrow(true, 1)},
      {"MN_ARROW_LEFT", listArrow(false, 1)},
      {"MN_ARROW_LEFT_ALL", listArrow(false, 2)},
  };
  for (const auto& [name, drawing] : menus) pictures.emplace_back(name, render(drawing, QSize(17, 17)));
  const std::pair<const char*, Drawing> piles[] = {
      {"STATUSBAR_STOCK", stockPile()},           {"STATUSBAR_WASTE", wastePile()},
      {"STATUSBAR_FOUNDATION", foundationPile()}, {"STATUSBAR_TABLEAU", tableauPile()},
      {"STATUSBAR_RESERVE", reservePile()},
  };
  for (const auto& [name, drawing] : piles) pictures.emplace_back(name, render(drawing, QSize(16, 16)));
  return pictures;
}

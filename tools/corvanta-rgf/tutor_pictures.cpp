#include "tutor_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "suit_shapes.h"

namespace {

constexpr int kCellWidth = 13;
constexpr int kCellHeight = 17;
constexpr int kButtonSize = 25;
const QColor kRed(0xC0, 0x10, 0x10);
const QColor kBlack(0x10, 0x10, 0x10);

QImage blank(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

const char* rankText(int rank) {
  static const char* texts[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return texts[rank - 1];
}

QImage cell(int rank, int look) {
  QImage image = blank(kCellWidth, kCellHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF card(0.5, 0.5, kCellWidth - 1, kCellHeight - 1);
  if (look == 0) {  // not seen
    p.setPen(QColor(0xB0, 0xB0, 0xB0));
    p.setBrush(QColor(0xEC, 0xEC, 0xEC));
    p.drawRoundedRect(card, 2, 2);
    return image;
  }
  if (look == 3) {  // face down
    p.setPen(QColor(0x20, 0x30, 0x70));
    p.setBrush(QColor(0x30, 0x50, 0xB0));
    p.drawRoundedRect(card, 2, 2);
    p.setPen(QPen(QColor(0x90, 0xA8, 0xE0), 1));
    p.drawLine(QPointF(3, 3), QPointF(kCellWidth - 3, kCellHeight - 3));
    p.drawLine(QPointF(kCellWidth - 3, 3), QPointF(3, kCellHeight - 3));
    return image;
  }
  p.setPen(QColor(0x60, 0x60, 0x60));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 2, 2);
  QFont font("DejaVu Sans");
  font.setPixelSize(rank == 10 ? 8 : 10);
  font.setBold(true);
  font.setStretch(rank == 10 ? QFont::Condensed : QFont::Unstretched);
  p.setFont(font);
  p.setPen(look == 1 ? kRed : kBlack);
  p.drawText(QRectF(0, 0, kCellWidth, kCellHeight), Qt::AlignCenter, rankText(rank));
  return image;
}

QImage suitHead(char suit) {
  QImage image = blank(kCellWidth, kCellHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(suitColor(suit));
  p.drawPath(suitPath(suit, QRectF(0.5, 2.5, kCellWidth - 1, kCellWidth - 1)));
  return image;
}

QImage button(int shape) {
  QImage image = blank(kButtonSize, kButtonSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x10, 0x40, 0x10), 1));
  p.setBrush(QColor(0x30, 0x90, 0x30));
  if (shape == 0) p.drawPolygon(QPolygonF({{7, 4.5}, {20.5, 12.5}, {7, 20.5}}));
  if (shape == 1) {
    p.drawRoundedRect(QRectF(6.5, 5.5, 4.5, 14), 1, 1);
    p.drawRoundedRect(QRectF(14, 5.5, 4.5, 14), 1, 1);
  }
  if (shape == 2) {
    p.setBrush(QColor(0xB0, 0x30, 0x30));
    p.setPen(QPen(QColor(0x50, 0x10, 0x10), 1));
    p.drawRoundedRect(QRectF(6.5, 6.5, 12, 12), 1.5, 1.5);
  }
  return image;
}

// The buttons of the series window and of the player and series lists.
enum class TListButton { Next, New, Edit, Delete };

QImage listButton(TListButton kind) {
  QImage image = blank(kButtonSize, kButtonSize);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  switch (kind) {
    case TListButton::Next:
      p.setPen(QPen(QColor(0x10, 0x40, 0x10), 1));
      p.setBrush(QColor(0x30, 0x90, 0x30));
      p.drawPolygon(QPolygonF({{5, 4.5}, {16.5, 12.5}, {5, 20.5}}));
      p.drawRect(QRectF(17.5, 4.5, 3, 16));
      break;
    case TListButton::New:
      p.setPen(QPen(QColor(0x40, 0x40, 0x48), 1));
      p.setBrush(Qt::white);
      p.drawRoundedRect(QRectF(6.5, 3.5, 12, 18), 1.5, 1.5);
      p.setPen(QPen(QColor(0xE0, 0xA0, 0x10), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(18, 3), QPointF(18, 11));
      p.drawLine(QPointF(14, 7), QPointF(22, 7));
      break;
    case TListButton::Edit:
      p.setPen(QPen(QColor(0x50, 0x40, 0x10), 1));
      p.setBrush(QColor(0xF0, 0xC0, 0x30));
      p.drawPolygon(QPolygonF({{6, 20}, {7.5, 15}, {18, 4.5}, {21.5, 8}, {11, 18.5}}));
      p.setBrush(QColor(0x40, 0x40, 0x48));
      p.drawPolygon(QPolygonF({{6, 20}, {7.5, 15}, {11, 18.5}}));
      break;
    case TListButton::Delete:
      p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(7, 7), QPointF(18, 18));
      p.drawLine(QPointF(18, 7), QPointF(7, 18));
      break;
  }
  return image;
}

QImage greyed(const QImage& picture) {
  QImage grey = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < grey.height(); ++y)
    for (int x = 0; x < grey.width(); ++x) {
      const QColor c = grey.pixelColor(x, y);
      const int level = 128 + qGray(c.rgb()) / 4;
      grey.setPixelColor(x, y, QColor(level, level, level, c.alpha()));
    }
  return grey;
}

}  // namespace

std::vector<std::pair<QString, QImage>> drawTutorPictures() {
  std::vector<std::pair<QString, QImage>> pictures;
  pictures.emplace_back("BTN_PLAY", button(0));
  pictures.emplace_back("BTN_PAUSE", button(1));
  pictures.emplace_back("BTN_STOP", button(2));
  pictures.emplace_back("BTN_NEXT", listButton(TListButton::Next));
  pictures.emplace_back("BTN_NEXT_DIS", greyed(listButton(TListButton::Next)));
  pictures.emplace_back("BTN_NEW", listButton(TListButton::New));
  pictures.emplace_back("BTN_EDIT", listButton(TListButton::Edit));
  pictures.emplace_back("BTN_DELETE", listButton(TListButton::Delete));
  pictures.emplace_back("Card_None", cell(1, 0));
  for (int rank = 1; rank <= 13; ++rank) {
    const QString name = "Card_" + QString::number(rank);
    pictures.emplace_back(name + "_Up_red", cell(rank, 1));
    pictures.emplace_back(name + "_Up_black", cell(rank, 2));
    pictures.emplace_back(name + "_Down", cell(rank, 3));
  }
  for (const auto& [name, suit] :
       {std::pair{"card_clubs", 'C'}, {"card_diamonds", 'D'}, {"card_spades", 'S'}, {"card_hearts", 'H'}})
    pictures.emplace_back(name, suitHead(suit));
  return pictures;
}

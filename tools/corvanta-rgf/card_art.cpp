#include "card_art.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <stdexcept>

namespace {
QString suitWord(char suit) {
  switch (suit) {
    case 'H': return "heart";
    case 'D': return "diamond";
    case 'C': return "club";
    default: return "spade";
  }
}

QString rankWord(int rank) {
  switch (rank) {
    case 11: return "jack";
    case 12: return "queen";
    case 13: return "king";
    default: return QString::number(rank);
  }
}

QImage blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}
}  // namespace

SvgDeck::SvgDeck(const QString& folder, const QString& name) : name_(name) {
  const QString path = folder + "/" + name + ".svgz";
  if (!QFile::exists(path))
    throw std::runtime_error("card deck missing: " + path.toStdString() + " (install gnome-cards-data)");
  svg_ = std::make_unique<QSvgRenderer>(path);
  if (!svg_->isValid()) throw std::runtime_error("card deck unreadable: " + path.toStdString());
  for (const char* id : {"heart_1", "spade_king", "club_jack", "diamond_10", "joker_red", "back"})
    if (!svg_->elementExists(id)) throw std::runtime_error("card deck " + path.toStdString() + " lacks " + id);
}

SvgDeck::~SvgDeck() = default;

QImage SvgDeck::element(const QString& id, QSize size) const {
  // Stretched to the cell: the program's card sizes are a little wider than
  // most decks, and a margin would show the table inside the card.
  QImage image = blank(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  svg_->render(&painter, id, QRectF(0, 0, size.width(), size.height()));
  return image;
}

QImage SvgDeck::face(char suit, int rank, QSize size) const {
  return element(suitWord(suit) + "_" + rankWord(rank), size);
}

QImage SvgDeck::joker(QSize size) const { return element("joker_red", size); }

QImage SvgDeck::back(QSize size) const { return element("back", size); }

void placeSuit(QImage& target, const SvgDeck& deck, char suit, QSize cell, int firstRow) {
  QPainter painter(&target);
  for (int rank = 1; rank <= 13; ++rank) {
    const int row = firstRow + (rank - 1) / 5;
    const int column = (rank - 1) % 5;
    painter.drawImage(column * cell.width(), row * cell.height(), deck.face(suit, rank, cell));
  }
}

QImage SvgDeck::suitPicture(char suit, QSize cell) const {
  QImage image = blank(QSize(5 * cell.width(), 3 * cell.height()));
  placeSuit(image, *this, suit, cell, 0);
  return image;
}

QImage SvgDeck::cardSetPicture(QSize cell) const {
  QImage image = blank(QSize(5 * cell.width(), 12 * cell.height()));
  int row = 0;
  for (char suit : {'H', 'D', 'C', 'S'}) {
    placeSuit(image, *this, suit, cell, row);
    row += 3;
  }
  return image;
}

#include "contact_sheet.h"

#include <QPainter>
#include <stdexcept>
#include <vector>

#include "backs.h"
#include "card_art.h"
#include "core/resource_names.h"
#include "deck_roster.h"
#include "table_marks.h"

namespace {
const QSize kCard(71, 96);
constexpr int kGap = 6;

struct Row {
  QString title;
  std::vector<QImage> pictures;
};
}  // namespace

void writeContactSheet(const QString& decksFolder, const QString& path) {
  std::vector<Row> rows;
  for (const auto& set : kBuiltInSets) {
    const SvgDeck deck(decksFolder, set.deck);
    Row row{QString("Set %1 (%2)").arg(set.number, set.deck), {}};
    for (char suit : kSuitLetters) row.pictures.push_back(deck.suitPicture(suit, kCard));
    row.pictures.push_back(deck.joker(kCard));
    rows.push_back(row);
  }
  for (const auto& item : kAddOnCardSets) {
    const SvgDeck deck(decksFolder, item.deck);
    Row row{QString("Add-on set %1 (%2)").arg(item.name, item.deck), {}};
    for (char suit : kSuitLetters) row.pictures.push_back(deck.face(suit, 1, kCard));
    for (int rank : {10, 11, 12, 13}) row.pictures.push_back(deck.face('S', rank, kCard));
    row.pictures.push_back(deck.back(kCard));
    rows.push_back(row);
  }
  for (int first = 1; first <= kBuiltInBackCount; first += 15) {
    Row row{QString("Backs %1-").arg(first), {}};
    for (int back = first; back < first + 15 && back <= kBuiltInBackCount; ++back)
      row.pictures.push_back(drawBack(back, kCard));
    rows.push_back(row);
  }
  const QStringList suffixes = markerSuffixes();
  for (int first = 0; first < suffixes.size(); first += 12) {
    Row row{"Markers " + suffixes[first] + "-", {}};
    for (int i = first; i < first + 12 && i < suffixes.size(); ++i)
      row.pictures.push_back(drawMarker(suffixes[i], kCard));
    rows.push_back(row);
  }
  Row strips{"Shadow and depth strips", {}};
  for (int edge : {1, 2}) strips.pictures.push_back(drawShadowStrip(edge, kCard));
  for (int edge : {1, 2}) strips.pictures.push_back(drawDepthStrip(edge, kCard));
  for (int index : {1, 2}) strips.pictures.push_back(drawPausePicture(index));
  for (char suit : kSuitLetters) strips.pictures.push_back(drawSuitIcon(suit));
  rows.push_back(strips);

  int width = 0, height = kGap;
  for (const Row& row : rows) {
    int rowWidth = kGap, rowHeight = 0;
    for (const QImage& picture : row.pictures) {
      rowWidth += picture.width() + kGap;
      rowHeight = std::max(rowHeight, picture.height());
    }
    width = std::max(width, rowWidth);
    height += 18 + rowHeight + kGap;
  }
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(QColor(0, 128, 0));
  QPainter p(&sheet);
  p.setPen(Qt::white);
  p.setFont(QFont("DejaVu Sans", 9));
  int y = kGap;
  for (const Row& row : rows) {
    p.drawText(kGap, y + 12, row.title);
    y += 18;
    int x = kGap, rowHeight = 0;
    for (const QImage& picture : row.pictures) {
      p.drawImage(x, y, picture);
      x += picture.width() + kGap;
      rowHeight = std::max(rowHeight, picture.height());
    }
    y += rowHeight + kGap;
  }
  p.end();
  if (!sheet.save(path)) throw std::runtime_error("cannot write " + path.toStdString());
}

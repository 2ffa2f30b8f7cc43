#include "render/table_captions_qt.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/platform/resources.h"
#include "core/resource_names.h"
#include "engine/board/card_metrics.h"
#include "engine/board/main_game.h"
#include "layout/pile_geometry.h"
#include "render/surfaces.h"
#include "render/table_texts.h"

namespace {

constexpr int kPictureGap = 2;

QFont captionFont(bool bold) {
  QFont font = fnTableTextFont();
  font.setBold(bold);
  return font;
}

QImage suitPicture(int suit) {
  if (suit < 0 || suit > 3) return {};
  return fnLoadNamedPicture(QString::fromLatin1(kSuitIconNames[static_cast<size_t>(suit)]));
}

// One line of the panel: its text from x, the rest of the line cleared.
void panelLine(QPainter& painter, const QRect& panel, int y, const QString& bold, const QString& regular) {
  const QFontMetrics boldMetrics(captionFont(true));
  const int height = boldMetrics.height();
  painter.fillRect(QRect(panel.left() + 7, y, panel.width() - 10 - 7, height), Qt::white);
  painter.setPen(Qt::black);
  painter.setFont(captionFont(true));
  painter.drawText(QPoint(panel.left() + 7, y + boldMetrics.ascent()), bold);
  painter.setFont(captionFont(false));
  painter.drawText(QPoint(panel.left() + 7 + boldMetrics.horizontalAdvance(bold), y + boldMetrics.ascent()), regular);
}

// The captions on the table now. They sit on top of the piles, and a pile
// drawn again over one must not wipe it out.
std::vector<TCaptionBox> shownCaptions;

struct TCaptionLayout {
  QString text;
  QFont font;
  QImage picture;
  int contentWidth = 0;
  QRect area;
};

TCaptionLayout layoutOf(const TCaptionBox& box) {
  TCaptionLayout l;
  l.text = QString::fromLatin1(box.text.c_str());
  l.font = captionFont(box.bold);
  const QFontMetrics metrics(l.font);
  l.picture = suitPicture(box.suit);
  const int pictureWidth = l.picture.isNull() ? 0 : l.picture.width() + (l.text.isEmpty() ? 0 : kPictureGap);
  l.contentWidth = metrics.horizontalAdvance(l.text) + pictureWidth;
  const int height = std::max(fnTextLineHeight(), l.picture.height() + 2);
  // A box never cuts its own text off.
  const int width = std::max(box.width, l.contentWidth + (box.textLeft < 0 ? 4 : box.textLeft + 2));
  const int x = box.growsLeft ? box.x + box.width - width : box.x;
  l.area = QRect(x, box.y, width, height);
  return l;
}

void drawBox(const TCaptionBox& box) {
  const TCaptionLayout l = layoutOf(box);
  fnDrawTextBox(l.area.left(), l.area.top(), l.area.right() + 1, l.area.bottom() + 1);
  const int left =
      box.textLeft < 0 ? l.area.left() + (l.area.width() - l.contentWidth) / 2 : l.area.left() + box.textLeft;
  const int height = l.area.height();
  fnDrawOnTable(
      [&](QPainter& painter) {
        painter.setFont(l.font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, box.y, l.contentWidth, height - 1), Qt::AlignLeft | Qt::AlignVCenter, l.text);
        if (!l.picture.isNull())
          painter.drawImage(
              QPoint(left + l.contentWidth - l.picture.width(), box.y + (height - 1 - l.picture.height()) / 2),
              l.picture);
      },
      l.area);
}

bool samePlace(const TCaptionBox& a, int x, int y) { return a.x == x && a.y == y; }

}  // namespace

void fnRedrawCaptionsOver(const QRect& windowRect) {
  for (const TCaptionBox& box : shownCaptions)
    if (layoutOf(box).area.intersects(windowRect)) drawBox(box);
}

void fnForgetTableCaptions() { shownCaptions.clear(); }

int TQtTableCaptions::lineHeight() { return fnTextLineHeight(); }

void TQtTableCaptions::drawCaption(const TCaptionBox& box) {
  std::erase_if(shownCaptions, [&](const TCaptionBox& shown) { return samePlace(shown, box.x, box.y); });
  shownCaptions.push_back(box);
  drawBox(box);
}

void TQtTableCaptions::drawSumTarget(int total) { fnDrawSumTarget(total); }

void TQtTableCaptions::eraseCaption(int x, int y, int width) {
  QRect area(x, y, width, std::max(lineHeight(), 18));
  // A caption grown to hold its text is erased where it was drawn.
  for (const TCaptionBox& shown : shownCaptions)
    if (samePlace(shown, x, y)) area |= layoutOf(shown).area;
  std::erase_if(shownCaptions, [&](const TCaptionBox& shown) { return samePlace(shown, x, y); });
  fnEraseOnTable(area);
}

void TQtTableCaptions::showPokerPanel(int x, int y, const TPokerPanelLines& lines) {
  const QRect panel(x, y, kPokerPanelWidth, kPokerPanelHeight);
  const QString total = QString::fromLatin1(lines.total.c_str());
  const qsizetype colon = total.indexOf(':');
  fnDrawOnTable(
      [&](QPainter& painter) {
        painter.fillRect(panel, Qt::white);
        painter.setPen(QPen(Qt::darkGray, 1));
        painter.drawRect(panel.adjusted(0, 0, -1, -1));
        panelLine(painter, panel, y + 5, QString::fromLatin1(lines.handName.c_str()), {});
        panelLine(painter, panel, y + 21, {}, QString::fromLatin1(lines.points.c_str()));
        panelLine(painter, panel, y + 41, colon < 0 ? total : total.left(colon),
                  colon < 0 ? QString() : total.mid(colon));
      },
      panel);
}

void TQtTableCaptions::invertTableauCards(const std::array<int, 5>& cells) {
  QRect changed;
  for (int cell : cells) changed |= QRect(fnTableauPileX(cell), fnTableauPileY(cell), CardWidth, CardHeight);
  fnDrawOnTable(
      [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        for (int cell : cells)
          painter.fillRect(QRect(fnTableauPileX(cell), fnTableauPileY(cell), CardWidth, CardHeight), Qt::white);
      },
      changed);
  fnRepaintRect(changed);
}

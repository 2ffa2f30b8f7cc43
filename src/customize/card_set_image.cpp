/*
 * Paints the faces one by one at the cells fnCardSetCell gives for their indexes, over a fill that
 * stays visible in the unused cells.
 */
#include "customize/card_set_image.h"

#include <QPainter>

#include "customize/card_set_layout.h"

QImage fnBuildCardSetImage(const QImage* faces, int cardWidth, int cardHeight) {
  QImage picture(cardWidth * kSetColumns, cardHeight * kSetRows, QImage::Format_RGB32);
  picture.fill(kEmptySetCellColour);
  QPainter painter(&picture);
  for (int index = 0; index < kFacesInSet; ++index) {
    const TSetCell cell = fnCardSetCell(index);
    // The source rectangle cuts a larger face to its cell.
    painter.drawImage(QPoint(cell.column * cardWidth, cell.row * cardHeight), faces[index],
                      QRect(0, 0, cardWidth, cardHeight));
  }
  return picture;
}

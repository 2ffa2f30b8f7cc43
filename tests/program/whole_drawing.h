#pragma once
// The table's picture as the program left it, set against the one a full
// repaint of the same board at the same size gives.
#include <QApplication>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <string>

#include "render/surfaces.h"
#include "render/table_drawing.h"

// What the window shows, and the table's picture as far as the table reaches:
// below and right of it, the picture may keep rows a larger table drew, which
// never show.
struct TTablePictures {
  QImage window;
  QImage buffer;
};

inline TTablePictures tablePictures(const QWidget& table) {
  QApplication::processEvents();
  return {FormImage.copy(), TableBuffer.copy(QRect(QPoint(0, 0), table.size()))};
}

// The box around the pixels in which two pictures of one size differ.
inline QRect differingPart(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
  QRect part;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (rowA[x] != rowB[x]) part |= QRect(x, y, 1, 1);
  }
  return part;
}

inline std::string placeText(const QRect& rect) {
  if (rect.isEmpty()) return "";
  return "x " + std::to_string(rect.left()) + "-" + std::to_string(rect.right()) + ", y " + std::to_string(rect.top()) +
         "-" + std::to_string(rect.bottom()) + " of the table";
}

// Where the pictures drawn so far differ from the table laid out and drawn
// whole again; the whole drawing stays.
inline std::string differenceFromWholeDrawing(const QWidget& table) {
  const TTablePictures drawn = tablePictures(table);
  fnRedrawBoard();
  const TTablePictures whole = tablePictures(table);
  std::string found;
  if (const QRect part = differingPart(drawn.window, whole.window); !part.isEmpty())
    found += "on the window: " + placeText(part) + "; ";
  if (const QRect part = differingPart(drawn.buffer, whole.buffer); !part.isEmpty())
    found += "in the table's picture: " + placeText(part);
  return found;
}

#pragma once
// The table's picture as the program left it, set against the one a full
// repaint of the same board at the same size gives.
#include <QApplication>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <cstring>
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

// The box around the pixels in which two pictures of one size differ; rows
// that match whole are passed by a byte compare.
inline QRect differingPart(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
  QRect part;
  const auto rowBytes = static_cast<size_t>(a.width()) * sizeof(QRgb);
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::memcmp(rowA, rowB, rowBytes) == 0) continue;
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
// whole again; the whole drawing stays. The pictures drawn are kept in the
// same memory from call to call: a test asks after every move.
inline std::string differenceFromWholeDrawing(const QWidget& table) {
  QApplication::processEvents();
  static QImage window, buffer;
  const QRect tableRect(QPoint(0, 0), table.size());
  const auto keep = [](QImage& kept, const QImage& image, const QRect& part) {
    const QRect inside = part & image.rect();
    if (kept.size() != inside.size() || kept.format() != image.format()) kept = QImage(inside.size(), image.format());
    for (int y = 0; y < inside.height(); ++y)
      std::memcpy(kept.scanLine(y), image.constScanLine(inside.top() + y) + inside.left() * sizeof(QRgb),
                  static_cast<size_t>(inside.width()) * sizeof(QRgb));
  };
  keep(window, FormImage, FormImage.rect());
  keep(buffer, TableBuffer, tableRect);
  fnRedrawBoard();
  QApplication::processEvents();
  std::string found;
  if (window.size() != FormImage.size()) found += "on the window: its size; ";
  else if (const QRect part = differingPart(window, FormImage); !part.isEmpty())
    found += "on the window: " + placeText(part) + "; ";
  // The top-left part of the table's picture, in its own memory.
  const QRect shown = tableRect & TableBuffer.rect();
  const QImage bufferNow(TableBuffer.constBits(), shown.width(), shown.height(), TableBuffer.bytesPerLine(),
                         TableBuffer.format());
  if (const QRect part = differingPart(buffer, bufferNow); !part.isEmpty())
    found += "in the table's picture: " + placeText(part);
  return found;
}

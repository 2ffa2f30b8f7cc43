#pragma once
// The outline every generated card-sized picture shares.
#include <QImage>
#include <QRectF>
#include <QSize>

QImage blankCard(QSize size);    // transparent
QRectF cardOutline(QSize size);  // the card's edge, on half pixels
double cardRadius(QSize size);

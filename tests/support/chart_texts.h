#pragma once
// The texts a chart draws, its axis numbers among them.
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QStringList>

inline QStringList fnChartTexts(QChartView* view) {
  QStringList texts;
  for (QGraphicsItem* item : view->scene()->items())
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) texts << text->toPlainText();
  return texts;
}

#include "shell/main_window/info_panel.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <algorithm>

TInfoPanel::TInfoPanel(const QString& caption, int width, const QString& widest, const QString& hideCaption,
                       QWidget* parent)
    : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
  caption_ = new QLabel(caption, this);
  QFont bold = font;
  bold.setBold(true);
  caption_->setFont(bold);
  const int needed =
      4 + QFontMetrics(bold).horizontalAdvance(caption) + 6 + QFontMetrics(font).horizontalAdvance(widest) + 4;
  setFixedWidth(std::max(width, needed));
  value_ = new QLabel(this);
  value_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  menu_ = new QMenu(this);
  menu_->addAction(hideCaption, this, [this] {
    if (hide_) hide_();
  });
  setPanelHeight(24, 4);
}

void TInfoPanel::setValue(const QString& value) {
  value_->setText(value);
  value_->repaint();
}

QString TInfoPanel::value() const { return value_->text(); }

void TInfoPanel::setPanelHeight(int height, int labelTop) {
  setFixedHeight(height);
  caption_->move(4, labelTop);
  caption_->adjustSize();
  value_->setGeometry(caption_->geometry().right() + 2, labelTop, 0, caption_->height());
  resizeEvent(nullptr);
}

void TInfoPanel::resizeEvent(QResizeEvent*) {
  const int left = caption_->geometry().right() + 2;
  value_->setGeometry(left, value_->y(), width() - 4 - left, caption_->height());
}

void TInfoPanel::contextMenuEvent(QContextMenuEvent* event) { menu_->popup(event->globalPos()); }

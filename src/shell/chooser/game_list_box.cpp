#include "shell/chooser/game_list_box.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

TGameListBox::TGameListBox(QWidget* parent) : QListWidget(parent) {
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
}

bool TGameListBox::acceptsDropFrom(const QObject* source) const {
  return source != this && qobject_cast<const QListWidget*>(source) != nullptr;
}

bool TGameListBox::dropFrom(const QObject* source) {
  if (!acceptsDropFrom(source)) return false;
  if (onDrop) onDrop();
  return true;
}

void TGameListBox::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void TGameListBox::dragMoveEvent(QDragMoveEvent* event) {
  if (acceptsDropFrom(event->source())) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->ignore();
  }
}

void TGameListBox::dropEvent(QDropEvent* event) {
  if (!dropFrom(event->source())) {
    event->ignore();
    return;
  }
  // Copy, so the list the drag came from keeps its entries; the window's
  // handler has already done what the drop means.
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

Qt::DropActions TGameListBox::supportedDropActions() const { return Qt::CopyAction; }

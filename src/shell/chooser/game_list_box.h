#pragma once
// A list of game names that the player drags entries from, and that takes a
// drop coming from another list: the drop runs the window's own add or
// remove, so nothing moves by itself.
#include <QListWidget>
#include <functional>

class TGameListBox : public QListWidget {
 public:
  explicit TGameListBox(QWidget* parent = nullptr);

  // What a drop from another list does.
  std::function<void()> onDrop;
  bool acceptsDropFrom(const QObject* source) const;
  // A drop from `source`; false when it is refused.
  bool dropFrom(const QObject* source);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  Qt::DropActions supportedDropActions() const override;
};

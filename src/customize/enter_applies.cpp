/*
 * Catches Enter and Return in a field and its child widgets and calls the given function instead
 * of letting the key travel on.
 */
#include "customize/enter_applies.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class TEnterApplies : public QObject {
 public:
  TEnterApplies(QWidget* field, std::function<void()> apply) : QObject(field), apply_(std::move(apply)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
      return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return QObject::eventFilter(watched, event);
    // Qt asks with ShortcutOverride before it sends KeyPress; both are swallowed, but the function
    // runs on KeyPress alone, so once per press.
    if (event->type() == QEvent::KeyPress) apply_();
    event->accept();
    return true;
  }

 private:
  std::function<void()> apply_;
};

}  // namespace

void fnMakeEnterApply(QWidget* field, std::function<void()> apply) {
  auto* filter = new TEnterApplies(field, std::move(apply));
  field->installEventFilter(filter);
  // Covers the children that exist now, such as a spin box's inner editor.
  for (QWidget* part : field->findChildren<QWidget*>()) part->installEventFilter(filter);
}

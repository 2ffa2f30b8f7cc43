#include "input/table_input.h"

#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>

#include "core/state.h"
#include "engine/board/main_game.h"
#include "engine/play/click_moves.h"
#include "engine/ports/shell_services.h"
#include "input/end_after_input.h"
#include "input/table_drag.h"
#include "input/table_press.h"

namespace {

TMouseButton buttonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return TMouseButton::right;
    case Qt::MiddleButton: return TMouseButton::middle;
    default: return TMouseButton::left;
  }
}

void press(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  fnTableMouseDown(buttonOf(event.button()), event.modifiers().testFlag(Qt::ControlModifier), at.x(), at.y());
}

// The second press of a double click comes as the double click itself: the
// card moves by the preferences, and when it did not the press runs as any.
void doubleClick(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  MainGame.m_MouseDownX = static_cast<int16_t>(at.x());
  MainGame.m_MouseDownY = static_cast<int16_t>(at.y());
  bool moved = false;
  if (event.button() == Qt::LeftButton) moved = fnDoubleClickMove(true);
  fnSetStateFlag(sfSkipMouseDown, false);
  if (!moved) press(event);
}

class TTableInput : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
        fnHandleInput([event] {
          const TInputBlock block;
          press(*static_cast<QMouseEvent*>(event));
        });
        return true;
      case QEvent::MouseButtonDblClick:
        fnHandleInput([event] {
          const TInputBlock block;
          doubleClick(*static_cast<QMouseEvent*>(event));
        });
        return true;
      case QEvent::MouseButtonRelease:
        fnHandleInput([event] {
          const TInputBlock block;
          const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
          fnTableMouseUp(at.x(), at.y());
        });
        return true;
      case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        fnBoardMouseMove(at.x(), at.y());
        return true;
      }
      default: return QObject::eventFilter(watched, event);
    }
  }
};

}  // namespace

void fnAttachTableInput(QWidget* table) {
  // Once per widget, however often the window is connected.
  // Looked up by name: the class has no meta-object of its own, so a typed
  // look-up would take any child, the scroll bar among them.
  static const QString kName = QStringLiteral("tableInput");
  if (table->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly)) return;
  table->setMouseTracking(true);
  auto* input = new TTableInput(table);
  input->setObjectName(kName);
  table->installEventFilter(input);
}

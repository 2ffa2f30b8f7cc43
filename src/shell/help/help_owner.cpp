#include "shell/help/help_owner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// Narrower than this the pages are no longer readable beside the window.
constexpr int kNarrowestBeside = 320;
// Lower than this a page shows too few lines to be read.
constexpr int kLowestBeside = 200;
constexpr QSize kReadable(kNarrowestBeside, kLowestBeside);
// Where no readable room is left, a few lines that scroll still beat
// covering the tabs or the buttons that answer the window.
constexpr QSize kSmallest(240, 120);
// Beside the window, a help this narrow or low still reads.
constexpr QSize kNarrowBeside(240, 160);
// A control flush against the help's edge reads as a part of the help.
constexpr int kClearance = 8;
// The tabs and the answering buttons are kept a good two lines clear, so
// that their row still reads as the window's own, its frame and margin too.
constexpr int kKeptClearance = 32;

long long sizeOf(const QRect& place) { return static_cast<long long>(place.width()) * place.height(); }

// The help as large as it is, or as the room leaves, at the place in the
// room nearest to where it stands.
QRect within(const QRect& help, const QRect& room) {
  const QSize size = help.size().boundedTo(room.size());
  const int left = std::clamp(help.left(), room.left(), std::max(room.left(), room.right() + 1 - size.width()));
  const int top = std::clamp(help.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
  return {QPoint(left, top), size};
}

// As within, or empty when the room is smaller than the least size.
QRect fittedInto(const QRect& help, const QRect& room, QSize least = kReadable) {
  const QRect fitted = within(help, room);
  return fitted.width() < least.width() || fitted.height() < least.height() ? QRect() : fitted;
}

// The largest place for the help on the screen that reaches over none of
// the areas, the nearest to where it stands among equals; empty when no
// room between them leaves the least size. Each side of a room is a side of
// the screen or lies along an area.
QRect offAreas(const QRect& help, const std::vector<QRect>& areas, const QRect& screen, QSize least) {
  std::vector<int> lefts{screen.left()}, rights{screen.right()}, tops{screen.top()}, bottoms{screen.bottom()};
  for (const QRect& area : areas) {
    lefts.push_back(area.right() + 1);
    rights.push_back(area.left() - 1);
    tops.push_back(area.bottom() + 1);
    bottoms.push_back(area.top() - 1);
  }
  QRect best;
  long long bestArea = 0;
  int bestMove = 0;
  for (const int left : lefts)
    for (const int right : rights) {
      if (right + 1 - left < least.width()) continue;
      for (const int top : tops)
        for (const int bottom : bottoms) {
          if (bottom + 1 - top < least.height()) continue;
          const QRect room = QRect(QPoint(left, top), QPoint(right, bottom)) & screen;
          if (std::any_of(areas.begin(), areas.end(), [&room](const QRect& area) { return area.intersects(room); }))
            continue;
          const QRect place = fittedInto(help, room, least);
          const long long size = sizeOf(place);
          const int move = (place.topLeft() - help.topLeft()).manhattanLength();
          if (size > bestArea || (size == bestArea && size > 0 && move < bestMove)) {
            best = place;
            bestArea = size;
            bestMove = move;
          }
        }
    }
  return best;
}

QRect largest(std::initializer_list<QRect> places) {
  QRect best;
  for (const QRect& place : places)
    if (sizeOf(place) > sizeOf(best)) best = place;
  return best;
}

// What the help keeps off in the window it was opened from, from what it
// always keeps off to what it gives up first where the screen leaves no room:
// the tabs and the buttons the window is answered with, its other buttons,
// its check boxes and radio buttons.
struct TWindowControls {
  std::vector<QRect> kept;
  std::vector<QRect> buttons;
  std::vector<QRect> settings;
};

std::vector<QRect> joined(std::vector<QRect> areas, const std::vector<QRect>& more) {
  areas.insert(areas.end(), more.begin(), more.end());
  return areas;
}

// The help's frame beside the window, on the side that leaves it the most
// room of at least the least size; empty where no side does.
QRect besideOf(const QRect& help, const QRect& window, const QRect& screen, QSize least) {
  return largest({
      fittedInto(help, QRect(QPoint(window.right() + 1, screen.top()), screen.bottomRight()), least),
      fittedInto(help, QRect(screen.topLeft(), QPoint(window.left() - 1, screen.bottom())), least),
      fittedInto(help, QRect(screen.topLeft(), QPoint(screen.right(), window.top() - 1)), least),
      fittedInto(help, QRect(QPoint(screen.left(), window.bottom() + 1), screen.bottomRight()), least),
  });
}

// Off as many of the window's controls as a readable room between them
// allows, and at least off the kept ones; where the help is.
QRect overWindow(const QRect& help, const TWindowControls& controls, const QRect& screen) {
  const std::vector<QRect> buttons = joined(controls.kept, controls.buttons);
  const std::vector<QRect> all = joined(buttons, controls.settings);
  if (std::none_of(all.begin(), all.end(), [&help](const QRect& area) { return area.intersects(help); })) return help;
  // Keeping off a check box is not worth a help of half the size.
  const QRect largestOff = offAreas(help, controls.kept, screen, kReadable);
  for (const std::vector<QRect>* areas : {&all, &buttons})
    if (const QRect off = offAreas(help, *areas, screen, kReadable);
        !off.isEmpty() && 2 * sizeOf(off) >= sizeOf(largestOff))
      return off;
  if (!largestOff.isEmpty()) return largestOff;
  const QRect smaller = offAreas(help, controls.kept, screen, kSmallest);
  return smaller.isEmpty() ? help : smaller;
}

// The help's frame beside the window where a side leaves a readable room;
// else over the window, off its controls, unless a narrower side leaves the
// help as large: the player then sees the whole window.
QRect placed(const QRect& frame, const QRect& window, const TWindowControls& controls, const QRect& screen) {
  // Where the help ends up on the screen, as every dialog is kept on it.
  const QRect help = within(frame, screen);
  if (!help.intersects(window)) return help;
  if (const QRect beside = besideOf(help, window, screen, kReadable); !beside.isEmpty()) return beside;
  const QRect over = overWindow(help, controls, screen);
  const QRect narrower = besideOf(help, window, screen, kNarrowBeside);
  return !narrower.isEmpty() && sizeOf(narrower) >= sizeOf(over) ? narrower : over;
}

QRect globalFrame(const QWidget* widget) { return {widget->mapToGlobal(QPoint(0, 0)), widget->size()}; }

// OK, Cancel, Apply, Close and the window's default button: the ones the
// player answers the window with.
bool answersTheWindow(QAbstractButton* button) {
  if (auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget())) {
    const QDialogButtonBox::ButtonRole role = box->buttonRole(button);
    return role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::RejectRole ||
           role == QDialogButtonBox::ApplyRole || role == QDialogButtonBox::YesRole || role == QDialogButtonBox::NoRole;
  }
  const auto* push = qobject_cast<QPushButton*>(button);
  if (!push) return false;
  static const QStringList answers{"OK", "Cancel", "Apply", "Close"};
  return push->isDefault() || answers.contains(QString(push->text()).remove('&'), Qt::CaseInsensitive);
}

// Where a control shows, or, in contents that scroll, everywhere the
// scrolling brings it into their view.
QRect reachedFrame(const QWidget* control, const QRect& frame) {
  QRect reached = frame;
  for (const QWidget* up = control->parentWidget(); up && !up->isWindow(); up = up->parentWidget()) {
    const auto* scroll = qobject_cast<const QScrollArea*>(up->parentWidget());
    if (!scroll || scroll->viewport() != up) continue;
    const QScrollBar* across = scroll->horizontalScrollBar();
    const QScrollBar* down = scroll->verticalScrollBar();
    const QRect atStart = reached.translated(across->value() - across->minimum(), down->value() - down->minimum());
    const QRect atEnd = reached.translated(across->value() - across->maximum(), down->value() - down->maximum());
    reached = (atStart | atEnd) & globalFrame(up);
  }
  return reached;
}

QRect cleared(const QRect& area, int clearance) { return area.adjusted(-clearance, -clearance, clearance, clearance); }

// The controls the player sees in the window, not those of the windows it
// owns, with the clearance around each. A row of tabs is kept whole, across
// its tab widget.
TWindowControls shownControls(const QWidget* window) {
  TWindowControls controls;
  const auto shown = [window](const QWidget* widget) { return widget->window() == window && widget->isVisible(); };
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!shown(button)) continue;
    const QRect frame = reachedFrame(button, globalFrame(button));
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
      controls.settings.push_back(cleared(frame, kClearance));
    else if (answersTheWindow(button)) controls.kept.push_back(cleared(frame, kKeptClearance));
    else controls.buttons.push_back(cleared(frame, kClearance));
  }
  for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
    if (!shown(tabs)) continue;
    QRect row = globalFrame(tabs);
    if (const auto* widget = qobject_cast<const QTabWidget*>(tabs->parentWidget())) {
      const QRect across = globalFrame(widget);
      if (widget->tabPosition() == QTabWidget::North || widget->tabPosition() == QTabWidget::South) {
        row.setLeft(across.left());
        row.setRight(across.right());
      } else {
        row.setTop(across.top());
        row.setBottom(across.bottom());
      }
    }
    controls.kept.push_back(cleared(reachedFrame(tabs, row), kKeptClearance));
  }
  return controls;
}

// Nothing else on the screen says that the dialog under the help is only an
// Esc away; the table stays in reach around it.
void tellTheWayBack(QWidget* help, const QWidget* window, const QRect& place) {
  auto* note = help->findChild<QLabel*>(kHelpBackNoteName);
  if (!note) return;
  const bool dialog = qobject_cast<const QDialog*>(window);
  if (dialog) note->setText(QStringLiteral("Esc closes the help and gives %1 back.").arg(window->windowTitle()));
  note->setVisible(dialog && place.intersects(window->frameGeometry()));
}

QWidget* widgetOf(const QWindow* handle) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->windowHandle() == handle) return window;
  return nullptr;
}

class THelpOwner : public QObject {
 public:
  explicit THelpOwner(QWidget* help) : QObject(help), help_(help) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) follow();
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* owner() const { return help_->parentWidget() ? help_->parentWidget()->window() : nullptr; }
  QWindow* ownerHandle() const { return owner() ? owner()->windowHandle() : nullptr; }

  // The modal window on top, or the help's own owner when none is up. A
  // modal window lets its transients through; made its child instead, the
  // help would go with it.
  void follow() {
    QWindow* handle = help_->windowHandle();
    if (!handle) return;
    QWindow* modal = QGuiApplication::modalWindow();
    const bool changed = modal != modal_;
    if (modal_) modal_->disconnect(this);
    modal_ = modal;
    handle->setTransientParent(modal ? modal : ownerHandle());
    if (!modal) return tellTheWayBack(help_, owner(), help_->frameGeometry());
    if (changed && help_->isVisible()) fnPlaceHelpBeside(help_, widgetOf(modal));
    // Given back at once: left without a transient parent, the help would be
    // a window of its own that keeps the program running after its main
    // window has closed. The modal list tells who is next once that window
    // is gone.
    const auto release = [this] {
      if (QWindow* own = help_->windowHandle()) own->setTransientParent(ownerHandle());
      QMetaObject::invokeMethod(
          this, [this] { follow(); }, Qt::QueuedConnection);
    };
    connect(modal, &QWindow::visibleChanged, this, [release](bool visible) {
      if (!visible) release();
    });
    connect(modal, &QObject::destroyed, this, release);
  }

  QWidget* help_;
  QPointer<QWindow> modal_;
};

}  // namespace

void fnFollowModalWindows(QWidget* help) { help->installEventFilter(new THelpOwner(help)); }

void fnPlaceHelpBeside(QWidget* help, const QWidget* window) {
  if (!window || window == help || !window->isVisible() || !window->screen()) return;
  const QRect frame = help->frameGeometry();
  const QRect place =
      placed(frame, window->frameGeometry(), shownControls(window), window->screen()->availableGeometry());
  tellTheWayBack(help, window, place);
  if (place == frame) return;
  help->resize(help->size() - (frame.size() - place.size()));
  help->move(place.topLeft());
}

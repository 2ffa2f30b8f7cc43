#include "shell/stats/stats_links.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include "core/platform/qt_messages.h"

namespace {

class TLinkEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) fnOpenLink("HTTP", text().toLatin1().toStdString());
  }
};

}  // namespace

QLabel* fnNewLinkLabel(QWidget* parent, const char* name, const char* address) {
  auto* label = new QLabel(QString("<a href=\"%1\">%1</a>").arg(address), parent);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
  QObject::connect(label, &QLabel::linkActivated, parent,
                   [](const QString& link) { fnOpenLink("HTTP", link.toLatin1().toStdString()); });
  return label;
}

QLineEdit* fnNewLinkEdit(QWidget* parent, const char* name, const char* address) {
  auto* edit = new TLinkEdit(address, parent);
  edit->setObjectName(name);
  edit->setReadOnly(true);
  edit->setCursor(Qt::PointingHandCursor);
  return edit;
}

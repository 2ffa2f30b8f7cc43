#include "core/platform/box_text.h"

#include <QClipboard>
#include <QGuiApplication>

#include "core/session_ending.h"

namespace {

constexpr QChar kBreak(0x200B);  // zero width space
// Far narrower than any box: a longer run breaks after its slashes, and
// every this many characters without one.
constexpr int kLongestRun = 48;

// The label a message box shows its text in.
constexpr char kMessageBoxLabel[] = "qt_msgbox_label";

// Every way out of a label (the keys, its menu, a mouse selection) goes
// through the clipboard, so the breaks are taken out there.
void copiesWithoutBreaks(QObject* shownFor) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const auto clean = [clipboard](QClipboard::Mode mode) {
    const QString text = clipboard->text(mode);
    if (text.contains(kBreak)) clipboard->setText(fnUnbrokenBoxText(text), mode);
  };
  QObject::connect(clipboard, &QClipboard::dataChanged, shownFor, [clean] { clean(QClipboard::Clipboard); });
  QObject::connect(clipboard, &QClipboard::selectionChanged, shownFor, [clean] { clean(QClipboard::Selection); });
}

}  // namespace

QString fnBoxText(const QString& text) {
  QString broken;
  broken.reserve(text.size() + text.size() / 8);
  for (qsizetype at = 0; at < text.size();) {
    qsizetype end = at;
    while (end < text.size() && !text[end].isSpace()) ++end;
    if (end == at) {
      broken += text[at++];
      continue;
    }
    const QStringView run = QStringView(text).mid(at, end - at);
    // A run that fits on a line stays as it is.
    if (run.size() <= kLongestRun) {
      broken += run;
    } else {
      int sinceBreak = 0;
      for (const QChar c : run) {
        broken += c;
        if (c == '/' || ++sinceBreak >= kLongestRun) {
          broken += kBreak;
          sinceBreak = 0;
        }
      }
    }
    at = end;
  }
  return broken;
}

QString fnUnbrokenBoxText(QString shown) { return shown.remove(kBreak); }

QString fnBoxText(const std::string& text) {
  return fnBoxText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

void fnMakeBoxTextCopyable(QLabel* label) {
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  copiesWithoutBreaks(label);
}

QMessageBox::StandardButton fnUnattendedAnswer(QMessageBox::StandardButtons buttons) {
  for (const QMessageBox::StandardButton escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Close,
                                                   QMessageBox::Abort, QMessageBox::Ignore, QMessageBox::Ok})
    if (buttons.testFlag(escape)) return escape;
  return QMessageBox::NoButton;
}

QMessageBox::StandardButton fnRunMessageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title,
                                            const std::string& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) {
  if (fnSessionEnding()) {
    fnTellUnattended(title.toLatin1().toStdString(), text);
    return fnUnattendedAnswer(buttons);
  }
  // Plain text: messages quote file names and player input, never markup.
  QMessageBox box(icon, title, fnBoxText(text), buttons, owner);
  box.setTextFormat(Qt::PlainText);
  if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
  if (auto* label = box.findChild<QLabel*>(kMessageBoxLabel)) fnMakeBoxTextCopyable(label);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

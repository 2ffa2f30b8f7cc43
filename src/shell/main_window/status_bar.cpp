#include "shell/main_window/status_bar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "core/platform/resources.h"

namespace {

// The picture of a pile type by the start of its name.
QString pileTypePicture(const QString& text) {
  const QString type = text.trimmed();
  if (type == "Stock") return "STATUSBAR_STOCK";
  if (type == "Waste") return "STATUSBAR_WASTE";
  if (type.startsWith("Found")) return "STATUSBAR_FOUNDATION";
  if (type.startsWith("Tabl")) return "STATUSBAR_TABLEAU";
  if (type.startsWith("Res")) return "STATUSBAR_RESERVE";
  return {};
}

QString suitPicture(QChar mark) {
  switch (mark.toLatin1()) {
    case 'h': return "SUIT_HEARTS";
    case 'd': return "SUIT_DIAMONDS";
    case 'c': return "SUIT_CLUBS";
    case 's': return "SUIT_SPADES";
    default: return {};
  }
}

}  // namespace

TStatusPanels::TStatusPanels(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSize(8);
  setFont(font);
}

QSize TStatusPanels::sizeHint() const {
  int width = 0;
  for (int panel : widths_) width += panel;
  return {width, fontMetrics().height() + 4};
}

void TStatusPanels::setPanelText(int panel, const QString& text) {
  if (panel < 0 || panel >= kPanels || texts_[panel] == text) return;
  texts_[panel] = text;
  if (fitText(panel)) {
    updateGeometry();
    update();
  } else {
    update(panelRect(panel));
  }
}

// The short panels grow to their text, whatever font the system gives for
// the design's; they never shrink back, so the bar does not jump.
bool TStatusPanels::fitText(int panel) {
  if (panel != 1 && panel != 2 && panel != 4) return false;
  const int needed = fontMetrics().horizontalAdvance(texts_[panel]) + 8;
  if (needed <= widths_[panel]) return false;
  widths_[panel] = needed;
  return true;
}

QRect TStatusPanels::panelRect(int panel) const {
  int left = 0;
  for (int i = 0; i < panel; ++i) left += widths_[i];
  return QRect(left, 0, widths_[panel], height());
}

int TStatusPanels::panelAt(int x) const {
  int right = 0;
  for (int panel = 0; panel < kPanels; ++panel) {
    right += widths_[panel];
    if (right >= x) return panel;
  }
  return -1;
}

QString TStatusPanels::panelToolTip(int panel) {
  static const char* const kTips[] = {"Type of card pile", "Number of piles", "Number of cards", "Rule",
                                      "Number of redeals"};
  return panel >= 0 && panel < 5 ? QString(kTips[panel]) : QString();
}

std::array<int, TStatusPanels::kPanels> fnScaledStatusWidths(int dotsPerInch, int screenHeight) {
  std::array<int, TStatusPanels::kPanels> widths = TStatusPanels::kDesignWidths;
  if (dotsPerInch <= 96) return widths;
  const double factor = screenHeight > 500 && screenHeight < 700 ? 1.3 : 1.6;
  for (int& width : widths) width = static_cast<int>(width * factor);
  return widths;
}

void TStatusPanels::scale(int dotsPerInch, int screenHeight) {
  widths_ = fnScaledStatusWidths(dotsPerInch, screenHeight);
  for (int panel = 0; panel < kPanels; ++panel) fitText(panel);
  updateGeometry();
  update();
}

void TStatusPanels::mouseMoveEvent(QMouseEvent* event) {
  const int panel = panelAt(event->position().toPoint().x());
  const QString tip = panelToolTip(panel);
  if (tip.isEmpty()) QToolTip::hideText();
  else QToolTip::showText(event->globalPosition().toPoint(), tip, this, panelRect(panel));
}

void TStatusPanels::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  for (int panel = 0; panel < kPanels; ++panel) {
    const QRect rect = panelRect(panel);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect.adjusted(0, 0, -2, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect inside = rect.adjusted(1, 1, -2, -1);
    switch (panel) {
      case 0: drawPileType(painter, inside, texts_[panel]); break;
      case 1: painter.drawText(inside, Qt::AlignHCenter | Qt::AlignVCenter, texts_[panel]); break;
      case 3: drawRule(painter, inside, texts_[panel]); break;
      default: painter.drawText(inside.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, texts_[panel]); break;
    }
  }
}

void TStatusPanels::drawPileType(QPainter& painter, const QRect& rect, const QString& text) const {
  int x = rect.left() + 2;
  const QString name = pileTypePicture(text);
  if (!name.isEmpty()) {
    const QImage icon = fnLoadNamedPicture(name);
    if (!icon.isNull()) {
      painter.drawImage(x, rect.top() + (rect.height() - icon.height()) / 2, icon);
      x += icon.width() + 3;
    }
  }
  painter.drawText(QRect(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   text.trimmed());
}

// The marks "[h]", "[d]", "[c]" and "[s]" are drawn as suit pictures.
void TStatusPanels::drawRule(QPainter& painter, const QRect& rect, const QString& text) const {
  int x = rect.left() + 3;
  const QFontMetrics metrics = painter.fontMetrics();
  QString run;
  auto flush = [&] {
    painter.drawText(QRect(x, rect.top(), rect.right() - x, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, run);
    x += metrics.horizontalAdvance(run);
    run.clear();
  };
  for (int i = 0; i < text.size(); ++i) {
    const QString picture =
        i + 2 < text.size() && text[i] == '[' && text[i + 2] == ']' ? suitPicture(text[i + 1]) : QString();
    const QImage icon = picture.isEmpty() ? QImage() : fnLoadNamedPicture(picture);
    if (icon.isNull()) {
      run += text[i];
      continue;
    }
    flush();
    const QImage small =
        icon.height() > rect.height() ? icon.scaledToHeight(rect.height(), Qt::SmoothTransformation) : icon;
    painter.drawImage(x, rect.top() + (rect.height() - small.height()) / 2, small);
    x += small.width() + 1;
    i += 2;
  }
  flush();
}

namespace {

QImage pileTypeIcon(const QString& text) {
  const QString name = pileTypePicture(text);
  return name.isEmpty() ? QImage() : fnLoadNamedPicture(name);
}

int pileTypeTextIndent(const QImage& icon) { return (icon.isNull() ? 0 : icon.width()) + 6; }

}  // namespace

void fnDrawPileTypeText(QPainter& painter, const QString& text, int left, int y) {
  const QImage icon = pileTypeIcon(text);
  if (!icon.isNull()) painter.drawImage(left + 3, y, icon);
  painter.drawText(left + pileTypeTextIndent(icon), y + painter.fontMetrics().ascent(), text);
}

int fnPileTypeTextWidth(const QFontMetrics& metrics, const QString& text) {
  return pileTypeTextIndent(pileTypeIcon(text)) + metrics.horizontalAdvance(text);
}

#include "skins.h"

#include <QPainter>
#include <QPainterPath>

#include "bundle.h"
#include "noise.h"

namespace {

struct SkinDesign {
  const char* id;    // resource name and picture prefix
  const char* name;  // shown to the player
  QColor base;       // window face
  QColor light;      // panes, menus
  QColor dark;       // frames, titles
  QColor accent;     // selections, pressed buttons
  QColor text;
  QColor barText;
  QColor status;
  uint64_t seed;
};

const SkinDesign kSkins[] = {
    {"SKIN_SLATE", "Slate", QColor(196, 204, 216), QColor(226, 231, 238), QColor(58, 72, 96), QColor(70, 110, 170),
     QColor(20, 26, 36), QColor(240, 244, 250), QColor(176, 190, 210), 11},
    {"SKIN_MEADOW", "Meadow", QColor(200, 222, 190), QColor(232, 243, 226), QColor(46, 96, 52), QColor(72, 140, 64),
     QColor(22, 40, 20), QColor(244, 250, 240), QColor(170, 206, 160), 23},
    {"SKIN_SUNSET", "Sunset", QColor(236, 208, 176), QColor(248, 234, 216), QColor(128, 58, 30), QColor(214, 104, 40),
     QColor(52, 24, 10), QColor(255, 246, 236), QColor(232, 178, 130), 37},
};

QString hex(const QColor& colour) { return colour.name(QColor::HexRgb); }

QImage buttonPicture(const SkinDesign& skin, int state) {
  // 0 normal, 1 under the pointer, 2 pressed.
  QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(0, 0, 0, 24);
  const QColor top = state == 2 ? skin.accent.darker(110) : skin.light.lighter(state == 1 ? 112 : 104);
  const QColor bottom = state == 2 ? skin.accent.lighter(120) : (state == 1 ? skin.accent.lighter(160) : skin.base);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  painter.setBrush(fill);
  painter.setPen(QPen(skin.dark, 1));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 23, 23), 4, 4);
  return image;
}

QImage barPicture(const SkinDesign& skin) {
  QImage image(8, 40, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient fill(0, 0, 0, 40);
  fill.setColorAt(0, skin.dark.lighter(135));
  fill.setColorAt(1, skin.dark);
  painter.fillRect(image.rect(), fill);
  return image;
}

// A quiet texture for the window faces, tileable.
QImage facePicture(const SkinDesign& skin) {
  constexpr int kTile = 96;
  const TileNoise noise(skin.seed, kTile, 6, 3);
  QImage image(kTile, kTile, QImage::Format_RGB32);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const double shade = (noise.fractal(x, y) - 0.5) * 18.0;
      auto channel = [shade](int value) { return std::clamp(static_cast<int>(value + shade), 0, 255); };
      image.setPixel(x, y, qRgb(channel(skin.base.red()), channel(skin.base.green()), channel(skin.base.blue())));
    }
  return image;
}

QImage indicatorPicture(const SkinDesign& skin, bool checked, bool round) {
  QImage image(13, 13, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(skin.dark, 1));
  painter.setBrush(Qt::white);
  const QRectF box(0.5, 0.5, 12, 12);
  if (round) painter.drawEllipse(box);
  else painter.drawRoundedRect(box, 2, 2);
  if (!checked) return image;
  painter.setBrush(skin.accent);
  painter.setPen(Qt::NoPen);
  if (round) {
    painter.drawEllipse(QRectF(3.5, 3.5, 6, 6));
  } else {
    QPainterPath tick;
    tick.moveTo(3, 6.5);
    tick.lineTo(5.5, 9.5);
    tick.lineTo(10, 3.5);
    painter.setPen(QPen(skin.accent, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
  }
  return image;
}

QString styleSheet(const SkinDesign& skin) {
  const QString id = skin.id;
  QString sheet = QString(R"(Status-Color: %STATUS%

QMainWindow, QDialog { background-color: %BASE%; background-image: url(skin:%ID%_FACE); }
QMenuBar { background-image: url(skin:%ID%_BAR); color: %BARTEXT%; }
QMenuBar::item { background: transparent; padding: 3px 8px; }
QMenuBar::item:selected { background: %ACCENT%; color: white; }
QMenu { background-color: %LIGHT%; color: %TEXT%; border: 1px solid %DARK%; }
QMenu::item { padding: 3px 24px 3px 24px; }
QMenu::item:selected { background-color: %ACCENT%; color: white; }
QMenu::item:disabled { color: #8a8a8a; }
QMenu::separator { height: 1px; background: %DARK%; margin: 3px 6px; }
QToolBar { background-image: url(skin:%ID%_BAR); border: none; }
QToolBar QToolButton { color: %BARTEXT%; }
QToolBar QToolButton:hover { background: %ACCENT%; border-radius: 3px; }
QStatusBar { background-color: %STATUS%; color: %TEXT%; }
QPushButton { color: %TEXT%; border-image: url(skin:%ID%_BUTTON) 4 4 4 4 stretch stretch; border-width: 3px; padding: 1px 3px; min-height: 15px; }
QPushButton:hover { border-image: url(skin:%ID%_BUTTON_HOT) 4 4 4 4 stretch stretch; }
QPushButton:pressed, QPushButton:checked { border-image: url(skin:%ID%_BUTTON_DOWN) 4 4 4 4 stretch stretch; color: white; }
QPushButton:disabled { color: #8a8a8a; }
QPushButton:default { border-image: url(skin:%ID%_BUTTON_HOT) 4 4 4 4 stretch stretch; }
QGroupBox { border: 1px solid %DARK%; border-radius: 4px; margin-top: 9px; padding-top: 4px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 3px; color: %DARK%; }
QTabWidget::pane { border: 1px solid %DARK%; background-color: %LIGHT%; top: -1px; }
QTabBar::tab { background-color: %BASE%; color: %TEXT%; border: 1px solid %DARK%; border-bottom: none; padding: 4px 10px; margin-right: 1px; border-top-left-radius: 4px; border-top-right-radius: 4px; }
QTabBar::tab:selected { background-color: %LIGHT%; }
QTabBar::tab:!selected { margin-top: 2px; }
QCheckBox, QRadioButton, QLabel { color: %TEXT%; }
QCheckBox::indicator { image: url(skin:%ID%_CHECK_OFF); }
QCheckBox::indicator:checked { image: url(skin:%ID%_CHECK_ON); }
QRadioButton::indicator { image: url(skin:%ID%_RADIO_OFF); }
QRadioButton::indicator:checked { image: url(skin:%ID%_RADIO_ON); }
QLineEdit, QComboBox, QSpinBox, QTreeView, QListView, QTableView, QTextEdit, QTextBrowser { background-color: white; color: black; border: 1px solid %DARK%; selection-background-color: %ACCENT%; selection-color: white; }
QHeaderView::section { background-color: %BASE%; color: %TEXT%; border: 1px solid %DARK%; padding: 2px 4px; }
QToolTip { background-color: %LIGHT%; color: %TEXT%; border: 1px solid %DARK%; }
)");
  sheet.replace("%ID%", id)
      .replace("%BASE%", hex(skin.base))
      .replace("%LIGHT%", hex(skin.light))
      .replace("%DARK%", hex(skin.dark))
      .replace("%ACCENT%", hex(skin.accent))
      .replace("%TEXT%", hex(skin.text))
      .replace("%BARTEXT%", hex(skin.barText))
      .replace("%STATUS%", hex(skin.status));
  return sheet;
}

}  // namespace

void addSkins(Bundle& archive, const QString& listPath) {
  QByteArray list = "[Skins]\r\n";
  for (const SkinDesign& skin : kSkins) {
    const QString id = skin.id;
    archive.addSkin(id, styleSheet(skin).toUtf8());
    archive.addPicture(id + "_FACE", facePicture(skin));
    archive.addPicture(id + "_BAR", barPicture(skin));
    archive.addPicture(id + "_BUTTON", buttonPicture(skin, 0));
    archive.addPicture(id + "_BUTTON_HOT", buttonPicture(skin, 1));
    archive.addPicture(id + "_BUTTON_DOWN", buttonPicture(skin, 2));
    archive.addPicture(id + "_CHECK_OFF", indicatorPicture(skin, false, false));
    archive.addPicture(id + "_CHECK_ON", indicatorPicture(skin, true, false));
    archive.addPicture(id + "_RADIO_OFF", indicatorPicture(skin, false, true));
    archive.addPicture(id + "_RADIO_ON", indicatorPicture(skin, true, true));
    list += id.toLatin1() + "=" + QByteArray(skin.name) + "\r\n";
  }
  writeFileAtomically(listPath, list);
}

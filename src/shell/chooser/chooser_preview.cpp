// The chooser's preview: the selected game's features with their gauges,
// decks and redeals, and a miniature of its table.
#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "catalogue/game_preview.h"
#include "catalogue/miniature_table.h"
#include "core/file_utils.h"
#include "core/platform/folders.h"
#include "core/platform/gradient.h"
#include "core/platform/resources.h"
#include "engine/board/main_game.h"
#include "shell/chooser/chooser_window.h"

namespace {

constexpr QSize kMiniatureSize(300, 210);
constexpr QRgb kTableGreen = qRgb(0, 128, 0);

QPixmap gaugePicture(const std::string& name) {
  const QImage image = fnLoadNamedPicture(QString::fromLatin1(name));
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// The lines of the program folder's corp.dat, read once per drawing.
std::vector<std::string> miniatureLines() {
  QFile file(QString::fromStdString(fnWithTrailingSlash(fnGetProgramFolder()) + kMiniatureFileName));
  std::vector<std::string> lines;
  if (!file.open(QIODevice::ReadOnly)) return lines;
  for (QByteArray line : file.readAll().split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    lines.emplace_back(line.constData(), static_cast<size_t>(line.size()));
  }
  return lines;
}

}  // namespace

QWidget* TfrmOpenGame::buildPreview() {
  auto* panel = new QWidget(this);
  panel->setObjectName("pnlPreview");
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  imgShareware = new QLabel(panel);
  imgShareware->setObjectName("imgShareware");
  imgShareware->setMinimumSize(kMiniatureSize.width(), 150);
  imgShareware->setAlignment(Qt::AlignCenter);
  imgShareware->setAutoFillBackground(true);
  QPalette silver = imgShareware->palette();
  silver.setColor(QPalette::Window, QColor(192, 192, 192));
  imgShareware->setPalette(silver);
  imgShareware->setText("Select a game to see its preview");
  layout->addWidget(imgShareware, 1);

  pnlDescGame = new QWidget(panel);
  pnlDescGame->setObjectName("pnlDescGame");
  auto* grid = new QGridLayout(pnlDescGame);
  lblGameName = new QLabel(pnlDescGame);
  lblGameName->setObjectName("lblGameName");
  QFont bold = lblGameName->font();
  bold.setBold(true);
  bold.setPixelSize(14);
  lblGameName->setFont(bold);
  grid->addWidget(lblGameName, 0, 0, 1, 3);
  const char* captions[] = {"Game time:", "Difficulty:", "Skill or chance:", "Chance of winning:"};
  const char* labelNames[] = {"lblGameTime", "lblDiffRules", "lblSkill", "lblDiffWin"};
  const char* gaugeNames[] = {"imgGameTime", "imgDifficult", "imgSkill", "imgWinning"};
  for (int i = 0; i < 4; ++i) {
    grid->addWidget(new QLabel(captions[i], pnlDescGame), i + 1, 0);
    auto* gauge = new QLabel(pnlDescGame);
    gauge->setObjectName(gaugeNames[i]);
    gauge->setFixedSize(60, 14);
    grid->addWidget(gauge, i + 1, 1);
    auto* label = new QLabel(pnlDescGame);
    label->setObjectName(labelNames[i]);
    grid->addWidget(label, i + 1, 2);
    featureGauges[static_cast<size_t>(i)] = gauge;
    featureLabels[static_cast<size_t>(i)] = label;
  }
  grid->addWidget(new QLabel("Decks:", pnlDescGame), 5, 0);
  lblDecks = new QLabel(pnlDescGame);
  lblDecks->setObjectName("lblDecks");
  grid->addWidget(lblDecks, 5, 1, 1, 2);
  grid->addWidget(new QLabel("Redeals:", pnlDescGame), 6, 0);
  lblRedeal = new QLabel(pnlDescGame);
  lblRedeal->setObjectName("lblRedeal");
  grid->addWidget(lblRedeal, 6, 1, 1, 2);
  grid->setColumnStretch(2, 1);
  imgGame = new QLabel(pnlDescGame);
  imgGame->setObjectName("imgGame");
  imgGame->setFixedSize(kMiniatureSize);
  grid->addWidget(imgGame, 7, 0, 1, 3);
  layout->addWidget(pnlDescGame);
  pnlDescGame->hide();

  m_PreviewBackground = QImage(kMiniatureSize, QImage::Format_RGB32);
  QPainter painter(&m_PreviewBackground);
  fnFillGradientV(painter, m_PreviewBackground.rect(), QColor(kTableGreen), Qt::black);
  return panel;
}

void TfrmOpenGame::LoadMiniatures() {
  m_Miniatures.assign(kMiniaturePictureCount + 1, QImage());
  for (int picture = 1; picture <= kMiniaturePictureCount; ++picture) {
    const QImage source = fnLoadNamedPicture(QString::fromLatin1(fnMiniaturePictureName(picture)));
    if (source.isNull()) continue;
    if (picture > 52) {
      m_Miniatures[static_cast<size_t>(picture)] = source;
      continue;
    }
    const int card = (picture - 1) % 13;
    m_Miniatures[static_cast<size_t>(picture)] = source.copy(
        (card % 5) * kMiniatureCardWidth, (card / 5) * kMiniatureCardHeight, kMiniatureCardWidth, kMiniatureCardHeight);
  }
}

void TfrmOpenGame::RefreshPreview(bool withHourglass) {
  if (!isVisible()) return;
  if (withHourglass) QApplication::setOverrideCursor(Qt::WaitCursor);
  const TSelectedNode selected = GetSelectedGame();
  const bool game = selected.code >= 0;
  // Showing a widget lays the window out at once: with both panels counted
  // the window would grow for good, its buttons below the screen.
  (game ? imgShareware : pnlDescGame)->setVisible(false);
  (game ? pnlDescGame : imgShareware)->setVisible(true);
  for (QWidget* command : std::initializer_list<QWidget*>{chkPreview, btnOK, tbRules, tbStatistics})
    command->setEnabled(game);
  mnuRightClickRules->setEnabled(game);
  mnuRightClickStatistics->setEnabled(game);
  if (game) {
    lblGameName->setText(QString::fromLatin1(selected.name));
    TGamePreview preview;
    if (selected.code >= kFirstCustomCode) {
      if (m_CustomGames.empty()) RebuildCustomGamesNode(trees[GameGroups]);
      int base = 0, redeals = -1;
      for (const TCustomEntry& entry : m_CustomGames)
        if (entry.code == selected.code) base = entry.baseCode, redeals = entry.redealCode;
      preview = fnGamePreview(selected.code, base, redeals);
    } else {
      preview = fnGamePreview(selected.code);
    }
    for (size_t i = 0; i < 4; ++i) {
      featureLabels[i]->setText(QString::fromLatin1(preview.features[i]));
      if (!preview.gauges[i].empty()) featureGauges[i]->setPixmap(gaugePicture(preview.gauges[i]));
    }
    lblDecks->setText(QString::fromLatin1(preview.decks));
    lblRedeal->setText(QString::fromLatin1(preview.redeals));
    if (chkPreview->isChecked()) DrawMiniatureTable(preview.miniatureGame);
  }
  if (withHourglass) QApplication::restoreOverrideCursor();
}

void TfrmOpenGame::DrawMiniatureTable(int gameCode) {
  QImage work = m_PreviewBackground.copy();
  QPainter painter(&work);
  bool drawn = false;
  const std::vector<std::string> lines = miniatureLines();
  if (gameCode >= 0 && gameCode < static_cast<int>(lines.size())) {
    const std::string line = fnUnscrambleMiniatureLine(lines[static_cast<size_t>(gameCode)]);
    if (fnHasMiniature(line)) {
      drawn = true;
      for (const TMiniaturePiece& piece : fnParseMiniatureLine(line)) {
        const QImage& picture = m_Miniatures[static_cast<size_t>(piece.picture)];
        if (!picture.isNull()) painter.drawImage(piece.x + 3, piece.y + 8, picture);
      }
    }
  }
  if (!drawn) {
    const QImage fallback = fnLoadTreePicture(fnMiniatureFallbackName(gameCode));
    if (!fallback.isNull()) painter.drawImage((work.width() - fallback.width()) / 2, 8, fallback);
  }
  painter.end();
  imgGame->setPixmap(QPixmap::fromImage(work));
}

#include "customize/skins_page.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ascii_case.h"
#include "core/cfg_file.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/resource_names.h"
#include "core/text_utils.h"
#include "customize/skins.h"
#include "engine/board/main_game.h"

namespace {
constexpr const char* kPreference = "Preference";
constexpr int kSkinItem = -102;

QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }
std::string s(const QString& text) { return text.toLatin1().toStdString(); }
}  // namespace

TSkinsPage::TSkinsPage(TCustomizeState& state, QWidget* parent) : TCustomizePage(state, parent) {
  rgSkins = new QGroupBox("Use Skins ", this);
  rgSkins->setObjectName("rgSkins");
  rbNoSkins = new QRadioButton("No Skins (default)", rgSkins);
  rbNoSkins->setObjectName("rbNoSkins");
  rbSelectSkin = new QRadioButton("Select a Skin", rgSkins);
  rbSelectSkin->setObjectName("rbSelectSkin");
  auto* choice = new QVBoxLayout(rgSkins);
  choice->addWidget(rbNoSkins);
  choice->addWidget(rbSelectSkin);
  lblTrvSkins = new QLabel("Select a skin:", this);
  lblTrvSkins->setObjectName("lblTrvSkins");
  trvSkins = new QTreeWidget(this);
  trvSkins->setObjectName("trvSkins");
  trvSkins->setHeaderHidden(true);
  trvSkins->setRootIsDecorated(false);
  trvSkins->setContextMenuPolicy(Qt::NoContextMenu);
  btnSkinsPreview = new QPushButton("Pre&view", this);
  btnSkinsPreview->setObjectName("btnSkinsPreview");
  for (QWidget* widget :
       {static_cast<QWidget*>(lblTrvSkins), static_cast<QWidget*>(trvSkins), static_cast<QWidget*>(btnSkinsPreview)})
    widget->setEnabled(false);

  auto* right = new QVBoxLayout;
  right->addWidget(lblTrvSkins);
  right->addWidget(trvSkins, 1);
  auto* previewRow = new QHBoxLayout;
  previewRow->addStretch();
  previewRow->addWidget(btnSkinsPreview);
  right->addLayout(previewRow);
  auto* left = new QVBoxLayout;
  left->addWidget(rgSkins);
  left->addStretch();
  auto* whole = new QHBoxLayout(this);
  whole->addLayout(left);
  whole->addLayout(right, 1);

  connect(rbNoSkins, &QRadioButton::toggled, this, [this] { rgSkinsClick(); });
  connect(rbSelectSkin, &QRadioButton::toggled, this, [this] { rgSkinsClick(); });
  connect(btnSkinsPreview, &QPushButton::clicked, this, [this] { btnSkinsPreviewClick(); });
}

void TSkinsPage::loadSettings() {
  const bool skins = fnCfgReadString(kPreference, "Use_Skins", "N") == "Y";
  (skins ? rbSelectSkin : rbNoSkins)->setChecked(true);
  rgSkinsClick();
  trvSkins->clear();
  const QDir folder(fnSkinFolder());
  LoadSkinList(s(folder.filePath(kSkinListFile)));
  LoadSkinList(s(folder.filePath(QString(kAddOnFolder) + "/" + kAddOnSkinListFile)));
  trvSkins->sortItems(0, Qt::AscendingOrder);
  SelectSkin(fnCfgReadString(kPreference, "Skin_name", ""));
}

void TSkinsPage::LoadSkinList(const std::string& listFile) {
  if (!QFileInfo::exists(q(listFile))) {
    if (listFile.find(kAddOnFolder) == std::string::npos) fnShowInfoMsg("File not found: " + listFile);
    return;
  }
  // The item picture of the other look trees.
  const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  for (const std::string& name : fnReadSkinList(listFile)) {
    auto* item = new QTreeWidgetItem(trvSkins, {q(name)});
    item->setData(0, Qt::UserRole, kSkinItem);
    item->setIcon(0, icon);
  }
}

void TSkinsPage::SelectSkin(const std::string& skinName) {
  if (skinName.empty()) return;
  const std::string wanted = fnAsciiLowerStr(skinName);
  for (int i = 0; i < trvSkins->topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = trvSkins->topLevelItem(i);
    const std::string text = s(item->text(0));
    if (!text.empty() && fnAsciiLowerStr(text) == wanted) trvSkins->setCurrentItem(item);
  }
}

void TSkinsPage::rgSkinsClick() {
  const bool choose = rbSelectSkin->isChecked();
  lblTrvSkins->setEnabled(choose);
  trvSkins->setEnabled(choose);
  btnSkinsPreview->setEnabled(choose);
}

std::string TSkinsPage::chosenSkin() const {
  const QTreeWidgetItem* item = trvSkins->currentItem();
  return rbSelectSkin->isChecked() && item ? s(item->text(0)) : std::string();
}

void TSkinsPage::btnSkinsPreviewClick() {
  const std::string name = chosenSkin();
  fnApplySkin(!name.empty(), true, name);
  if (QWidget* dialog = window()) dialog->activateWindow();
}

void TSkinsPage::storeSettings(TIniDocument& cfg) {
  const bool skins = rbSelectSkin->isChecked();
  cfg.writeString(kPreference, "Use_Skins", skins ? "Y" : "N");
  const QTreeWidgetItem* item = trvSkins->currentItem();
  cfg.writeString(kPreference, "Skin_name", item ? s(item->text(0)) : std::string());
  MainGame.m_bSkinsOn = skins ? 1 : 0;
}

void TSkinsPage::closing(bool) {
  // A skin tried on while skins were off goes; the opener then applies the
  // stored choice.
  if (state().skinsAtOpen == 'N' && SkinData1().Active()) fnApplySkin(false, true, "");
}

/*
 * Lets the player pick a table background in a tree and paints the pick in a sample. loadSettings
 * turns the stored look into a selected node; from then on choice() derives the values to store
 * from that node's number, so the selection, customColour_ and keepDefault_ together are the
 * page's state. A new selection goes through showSample, which also sets the buttons, while a new
 * colour or fade setting needs only paintSample. applyToRegister writes the fields and the two
 * look names, and storeSettings runs it first because it then copies those names into the
 * document.
 */
#include "customize/backgrounds_page.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>

#include "core/cfg_file.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/platform/folders.h"
#include "core/platform/gradient.h"
#include "core/platform/resources.h"
#include "core/preferences.h"
#include "core/resource_names.h"
#include "core/text_utils.h"
#include "customize/cfg_edit.h"
#include "customize/preference_keys.h"
#include "customize/start_look.h"
#include "render/card_images.h"
#include "render/shown_pictures.h"
#include "render/table_background.h"

namespace {

// Each byte becomes one character, the reverse of the toLatin1 calls in addBackground, so a stored
// path comes back unchanged.
QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

// Text that is no number counts as 0, which loadSettings takes as no colour stored.
int32_t registerColour(CfgField field) { return fnStrToIntDef(fnReadCfgField(field), 0); }

// A TColor (0x00BBGGRR) from a QColor and back.
int32_t tcolorOf(const QColor& colour) { return colour.red() | (colour.green() << 8) | (colour.blue() << 16); }

// Only reports: both callers carry on afterwards and rebuild the tree from the configuration
// document.
void tellUnsaved(const std::string& what) { fnShowInfoMsg(what + "\r\r" + fnKeptSettingsText()); }

}  // namespace

TBackgroundsPage::TBackgroundsPage(TCustomizeState& state, QWidget* parent)
    : TLookPage(state, TLookKind::Backgrounds, "BackGrounds", parent) {
  chkRandom->setObjectName("chkRandomBackground");
  chkRandom->setText("&Random backgrounds");
  chkFadeBackground = new QCheckBox("&Fade background", this);
  chkFadeBackground->setObjectName("chkFadeBackground");
  btnColore = new QPushButton("C&olors...", this);
  btnColore->setObjectName("btnColore");
  btnCustomizedBackgounds = new QPushButton("A&dd a background...", this);
  btnCustomizedBackgounds->setObjectName("btnCustomizedBackgounds");
  sideLayout->addWidget(chkFadeBackground);
  sideLayout->addWidget(btnColore);
  sideLayout->addWidget(btnPreview);
  sideLayout->addWidget(btnCustomizedBackgounds);
  sideLayout->addStretch(1);

  mergeAddOnIndex(kBackgroundCatalogFile);
  addTreeMenu("Add a customized background...", "Delete a customized background", [this] { addBackground(); });
  // A double click adds a picture only on the category row or its placeholder; on a real item it
  // does nothing here.
  connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const TLookNode* node = tree->nodeOf(item);
    if (node && (node->number == kCustomizedCategory || node->number == kPlaceholderItem)) addBackground();
  });
  connect(btnCustomizedBackgounds, &QPushButton::clicked, this, [this] { addBackground(); });
  // clicked is not emitted by setChecked, so loadSettings can set the box without painting through
  // this handler.
  connect(chkFadeBackground, &QCheckBox::clicked, this, [this] { paintSample(); });
  connect(btnColore, &QPushButton::clicked, this, [this] {
    const QColor picked = QColorDialog::getColor(QColor(fnColourOfTColor(customColour_)), this);
    // A cancelled colour dialog returns an invalid colour; the old custom colour then stays.
    if (!picked.isValid()) return;
    customColour_ = tcolorOf(picked);
    paintSample();
  });
}

// Reads the player's pictures from the document each time, so it has to run again after an
// addition or a deletion. The callers in this file select a node afterwards.
void TBackgroundsPage::loadCustomizedItems() {
  tree->rebuild(
      [](TLookCatalogue& catalogue) { catalogue.setCustomizedItems(fnCustomizedBackgrounds(fnCfgFile().document())); });
}

void TBackgroundsPage::loadSettings() {
  customColour_ = registerColour(m_BackgroundCol);
  if (customColour_ == 0) customColour_ = kButtonFaceColour;
  // Only "N" turns fading off; an empty field leaves it on.
  chkFadeBackground->setChecked(fnReadCfgField(m_FadeBackground) != "N");
  chkRandom->setChecked(fnCfgFlag(m_RandomBackground));
  loadCustomizedItems();
  // Silences the tree until this method returns. Otherwise selectWhere could reach
  // selectionChanged, which clears keepDefault_. For the same reason showSample is called by hand
  // at the end.
  QSignalBlocker quiet(tree);
  const TStartLook start = fnStartLook();
  keepDefault_ = false;
  if (start.customizedBackground) {
    const std::string entry = fnBackgroundEntryOfPath(start.names.customizedBackground);
    // Customized items share one number, so the text must match as well; the add-on items below
    // work the same way.
    tree->selectWhere([&](const TLookNode& node) { return node.number == kCustomizedItem && node.text == entry; });
  } else if (start.additionalBackground) {
    const std::string& key = start.names.additionalBackground;
    // Keeps what follows the last slash: "a/b" gives "b". Without a slash find_last_of returns
    // npos, npos + 1 wraps to 0 and the whole key is used.
    const std::string name = fnCatalogValueOfKey(key.substr(key.find_last_of('/') + 1), "Backgrounds");
    tree->selectWhere([&](const TLookNode& node) { return node.number == kAddOnItem && node.text == name; });
  } else if (!start.defaultBackground) {
    const int32_t solid = start.fixedColour;
    const int picture = start.picture;
    // Colours and pictures share one number line: above kLastPictureItem lie the solid colours,
    // between kCustomColourItem and kLastPictureItem the pictures. A stored solid colour wins over
    // a picture; with neither, the custom colour is meant. A number no node carries ends there
    // too.
    const int wanted = solid > kLastPictureItem ? solid : picture > kCustomColourItem ? picture : kCustomColourItem;
    if (!tree->selectWhere([&](const TLookNode& node) { return node.number == wanted; }))
      tree->selectWhere([&](const TLookNode& node) { return node.number == kCustomColourItem; });
  } else {
    // The number test keeps a picture of the same name from matching. The green node only shows
    // the default: keepDefault_ makes choice() store the default flag instead of this colour's
    // number.
    tree->selectWhere([](const TLookNode& node) { return node.text == "Green" && node.number > kLastPictureItem; });
    keepDefault_ = true;
  }
  showSample();
}

void TBackgroundsPage::selectionChanged() {
  // Loading selects without signals: every change is the player's.
  keepDefault_ = false;
  showSample();
}

// Paints again because the sample depends on state().fadeAllowed, which this file reads but does
// not set.
void TBackgroundsPage::entered() { paintSample(); }

bool TBackgroundsPage::acceptsOk() {
  if (tree->currentItem()) return true;
  fnShowInfoMsg("Please select a Background.");
  return false;
}

TBackgroundsPage::TChoice TBackgroundsPage::choice() const {
  TChoice c;
  const TLookNode* node = tree->currentNode();
  const int number = node ? node->number : kCategoryNode;
  // Without a node the number is kCategoryNode, so an empty selection ends here as well. The
  // customized and add-on numbers are excepted by name, as the range test alone could take them
  // for category rows.
  if (keepDefault_ || (number <= kCategoryNode && number != kCustomizedItem && number != kAddOnItem)) {
    c.useDefault = true;
  } else if (number == kCustomizedItem) {
    c.customized = true;
  } else if (number == kAddOnItem) {
    c.addOn = true;
  } else if (number > kLastPictureItem) {
    c.fixedColour = number;
  } else if (number > kCustomColourItem) {
    c.picture = std::to_string(number);
  }
  // With the custom colour selected no branch applies: picture stays "0", fixedColour 0 and the
  // flags false. The colour itself is stored from customColour_, whatever is selected.
  return c;
}

void TBackgroundsPage::applyToRegister() {
  const TChoice c = choice();
  const TLookNode* node = tree->currentNode();
  fnWriteCfgField(m_FadeBackground, fnYesNo(chkFadeBackground->isChecked()));
  fnWriteCfgField(m_BackgroundBmp, c.picture);
  fnWriteCfgField(m_BackgroundDef, fnYesNo(c.useDefault));
  fnWriteCfgField(m_BackgroundCol, std::to_string(customColour_));
  fnWriteCfgField(m_BackgroundFixedCol, std::to_string(c.fixedColour));
  fnWriteCfgField(m_CustomizedBackground, fnYesNo(c.customized));
  fnWriteCfgField(m_AdditionalBackground, fnYesNo(c.addOn));
  // node may be used here: customized and addOn are set only from a node's own number. The name
  // not chosen is emptied, so at most one of the two is filled.
  state().lookNames.customizedBackground = c.customized ? fnEntryToCatalogKey(node->text) : "";
  state().lookNames.additionalBackground = c.addOn ? fnCatalogKeyOfValue(node->text, "Backgrounds") : "";
}

void TBackgroundsPage::storeSettings(TIniDocument& cfg) {
  // Must come first: the two look names written at the end of this method are set in there.
  applyToRegister();
  fnStoreFlag(cfg, "Random_Background", chkRandom->isChecked(), m_RandomBackground);
  const TChoice c = choice();
  cfg.writeString(kPreferenceSection, "Background_bmp", c.picture);
  cfg.writeString(kPreferenceSection, "Background_Col", std::to_string(customColour_));
  cfg.writeString(kPreferenceSection, "Background_Fixed_Col", std::to_string(c.fixedColour));
  fnStoreFlag(cfg, "Background_Def", c.useDefault);
  fnStoreFlag(cfg, "Fade_Background", chkFadeBackground->isChecked());
  cfg.writeString(kPreferenceSection, "Customized_Background", state().lookNames.customizedBackground);
  cfg.writeString(kPreferenceSection, "Additional_Background", state().lookNames.additionalBackground);
}

void TBackgroundsPage::showSample() {
  const TLookNode* node = tree->currentNode();
  pnlRandom->updateButtons();
  lblName->setText(node && node->isItem() ? q(node->text) : QString());
  const int number = node ? node->number : kCategoryNode;
  btnColore->setEnabled(number == kCustomColourItem);
  // Fading works on plain colours only, the custom one or a solid one, and only while the state
  // allows it.
  chkFadeBackground->setEnabled((number == kCustomColourItem || number > kLastPictureItem) && state().fadeAllowed);
  paintSample();
}

void TBackgroundsPage::paintSample() {
  const QSize size = fnLookSampleSize();
  QImage sample(size, QImage::Format_RGB32);
  // A picture that cannot be read paints nothing: the sample then shows the
  // default green, not whatever the memory held.
  sample.fill(qRgb(0, 128, 0));
  const TLookNode* node = tree->currentNode();
  const int number = node ? node->number : kCategoryNode;
  const auto fill = [&](int32_t tcolor) {
    QPainter painter(&sample);
    const QColor colour(fnColourOfTColor(tcolor));
    // The box can stay checked while it is disabled, so fadeAllowed is tested again here.
    if (chkFadeBackground->isChecked() && state().fadeAllowed)
      fnFillGradientV(painter, sample.rect(), colour, Qt::black);
    else painter.fillRect(sample.rect(), colour);
  };
  if (keepDefault_ || !node || !node->isItem()) {
    // The default green.
  } else if (number == kCustomizedItem) {
    fnTileBackground(sample, size.width(), size.height(), fnEntryToCatalogKey(node->text), false, QImage(), false);
  } else if (number == kAddOnItem) {
    const QImage picture = fnShownAddOnBackground(fnCatalogKeyOfValue(node->text, "Backgrounds"));
    fnTileBackground(sample, size.width(), size.height(), "", false, picture, false);
  } else if (number == kCustomColourItem) {
    fill(customColour_);
  } else if (number > kLastPictureItem) {
    fill(number);
  } else {
    fnTileBackground(sample, size.width(), size.height(), fnBackgroundPictureName(number), true, QImage(),
                     number < 500);
  }
  state().backgroundSample = sample;
  imgSample->setPixmap(QPixmap::fromImage(sample));
}

void TBackgroundsPage::addBackground() {
  const QString start = q(fnFileDialogFolder(lastFolder_));
  const QString file =
      QFileDialog::getOpenFileName(this, "Add a background", start,
                                   "All image files (*.jpg *.jpeg *.bmp);;Bitmaps (*.bmp);;JPG files (*.jpg *.jpeg)");
  if (file.isEmpty()) return;
  // Cfg.dat holds Latin-1: a path beyond it could not be found again.
  if (QString::fromLatin1(file.toLatin1()) != file) {
    fnShowInfoMsg("The name or the folder of this picture holds characters that cannot be stored.");
    return;
  }
  const std::string path = file.toLatin1().toStdString();
  const std::string entry = fnBackgroundEntryOfPath(path);
  // Keeps the closing slash: "/pics/a.bmp" gives "/pics/", where the next file dialog starts.
  lastFolder_ = path.substr(0, path.find_last_of('/') + 1);
  if (!fnEditCfgFile([&](TIniDocument& cfg) { fnAddCustomizedBackground(cfg, entry); }))
    tellUnsaved("The background " + path + " could not be saved in " + fnCfgFilePath() + ".");
  loadCustomizedItems();
  tree->selectWhere([&](const TLookNode& node) { return node.number == kCustomizedItem && node.text == entry; });
}

void TBackgroundsPage::deleteSelected() {
  const TLookNode* node = tree->currentNode();
  // Built-in and add-on items cannot be deleted; the request is dropped without a message.
  if (!node || node->number != kCustomizedItem) return;
  if (QMessageBox::warning(this, "Customize", "Are you sure you want to delete this background?",
                           QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  const std::string entry = node->text;
  if (!fnEditCfgFile([&](TIniDocument& cfg) { fnDeleteCustomizedBackground(cfg, entry); }))
    tellUnsaved("The deletion of the background could not be saved in " + fnCfgFilePath() + ".");
  loadCustomizedItems();
  // Moves to a customized item that is left; when there is none, the condition matches nothing.
  tree->selectWhere([](const TLookNode& each) { return each.number == kCustomizedItem; });
}

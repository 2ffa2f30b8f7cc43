/*
 * Lets the player pick a card back from a tree of built-in, customized and add-on decks and shows
 * it on a sample of the background. loadSettings fills the tree and selects the deck in use, and
 * showSample draws whatever is selected. applyToRegister turns the selection into register fields
 * and the shared lookNames, and storeSettings copies those into the preferences. A deck is told
 * apart by its node number: kCustomizedItem and kAddOnItem mark the two outside sources, which are
 * known by name instead of by number.
 */
#include "customize/decks_page.h"

#include <QApplication>
#include <QPainter>

#include "core/ascii_case.h"
#include "core/cfg_file.h"
#include "core/data_folder.h"
#include "core/file_utils.h"
#include "core/messages.h"
#include "core/platform/resources.h"
#include "core/resource_names.h"
#include "core/text_utils.h"
#include "customize/customize_host.h"
#include "customize/preference_keys.h"
#include "customize/start_look.h"
#include "render/card_images.h"
#include "render/picture_reader.h"
#include "render/corners.h"

namespace {

QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

// The name comes without its extension; showSample checks it with fnIsSafeNamePart before it
// becomes part of a path.
std::string customDeckPath(const std::string& name) { return DataFolder + kCustomDeckFolder + name + ".bmp"; }

// The sample's size follows the picture's width.
QSize sampleSizeOfWidth(int width) {
  // A width not listed takes the 71 by 96 size, and so does a null picture, whose width is 0.
  switch (width) {
    case 49: return {49, 66};
    case 59: return {59, 80};
    case 85: return {85, 115};
    case 102: return {102, 138};
    default: return {71, 96};
  }
}

}  // namespace

TDecksPage::TDecksPage(TCustomizeState& state, QWidget* parent) : TLookPage(state, TLookKind::Decks, "Decks", parent) {
  chkRandom->setObjectName("chkRandomDeck");
  chkRandom->setText("Random &decks");
  btnCustomizedDecks = new QPushButton("A&dd a deck...", this);
  btnCustomizedDecks->setObjectName("btnCustomizedDecks");
  sideLayout->addWidget(btnPreview);
  sideLayout->addWidget(btnCustomizedDecks);
  sideLayout->addStretch(1);

  mergeAddOnIndex(kDeckCatalogFile);
  addTreeMenu("Add a customized deck...", "Delete a customized deck", [this] { addDeck(); });
  connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    const TLookNode* node = tree->nodeOf(item);
    // Both the Customized category and its placeholder line open the editor; nodeOf may give null,
    // so it is tested first.
    if (node && (node->number == kCustomizedCategory || node->number == kPlaceholderItem)) addDeck();
  });
  connect(btnCustomizedDecks, &QPushButton::clicked, this, [this] { addDeck(); });
}

void TDecksPage::loadCustomizedItems() {
  tree->rebuild([](TLookCatalogue& catalogue) {
    catalogue.setCustomizedItems(fnCustomizedFileItems(DataFolder + kCustomDeckFolder, ".bmp"));
  });
}

void TDecksPage::loadSettings() {
  chkRandom->setChecked(fnCfgFlag(m_RandomDeck));
  // The customized items must be in the tree before the selection below, or a customized deck
  // could not be found.
  loadCustomizedItems();
  // Keeps the tree's signals quiet while the start deck is selected; entered() draws the sample
  // later.
  QSignalBlocker quiet(tree);
  const TStartLook start = fnStartLook();
  const TLookNames& names = start.names;
  if (start.customizedDeck) {
    const std::string wanted = fnAsciiLowerStr(names.customizedDeck);
    tree->selectWhere([&](const TLookNode& node) { return fnAsciiLowerStr(node.text) == wanted; });
  } else if (start.additionalDeck) {
    // The preference holds the catalogue key while the tree shows the value, so the key is
    // translated before comparing.
    const std::string wanted = fnAsciiLowerStr(fnCatalogValueOfKey(names.additionalDeck, "Decks"));
    tree->selectWhere([&](const TLookNode& node) { return fnAsciiLowerStr(node.text) == wanted; });
  } else {
    // A built-in back is matched by number: "029" becomes 29, which selects Classic Blue.
    const int back = fnStrToIntDef(start.back, 0);
    tree->selectWhere([&](const TLookNode& node) { return node.number == back; });
  }
}

void TDecksPage::entered() { showSample(); }

bool TDecksPage::acceptsOk() {
  if (tree->currentItem()) return true;
  fnShowInfoMsg("Please select a Deck.");
  return false;
}

void TDecksPage::applyToRegister() {
  const TLookNode* node = tree->currentNode();
  // With nothing selected the page acts as if a category were, so node is not dereferenced below.
  const int number = node ? node->number : kCategoryNode;
  TLookNames& names = state().lookNames;
  // A number of 0 or less leaves the last built-in back in the register.
  if (number > 0) fnWriteCfgField(m_BackCard, fnThreeDigits(number));
  fnWriteCfgField(m_CustomizedDeck, fnYesNo(number == kCustomizedItem));
  fnWriteCfgField(m_AdditionalDeck, fnYesNo(number == kAddOnItem));
  // The name that does not apply is emptied, so an earlier customized or add-on choice does not
  // linger beside a new one.
  names.customizedDeck = number == kCustomizedItem ? node->text : "";
  names.additionalDeck = number == kAddOnItem ? fnCatalogKeyOfValue(node->text, "Decks") : "";
}

void TDecksPage::storeSettings(TIniDocument& cfg) {
  // Must come first: the names and the back number written below are read from what it sets.
  applyToRegister();
  fnStoreFlag(cfg, "Random_Deck", chkRandom->isChecked(), m_RandomDeck);
  cfg.writeString(kPreferenceSection, "Customized_Deck", state().lookNames.customizedDeck);
  cfg.writeString(kPreferenceSection, "Additional_Deck", state().lookNames.additionalDeck);
  // Written without leading zeros, "007" as 7; a field that is no number gives 29.
  cfg.writeString(kPreferenceSection, "Back_Card", std::to_string(fnStrToIntDef(fnReadCfgField(m_BackCard), 29)));
}

void TDecksPage::showSample() {
  const TLookNode* node = tree->currentNode();
  pnlRandom->updateButtons();
  lblName->setText(node && node->isItem() ? q(node->text) : QString());
  // On a category the name is cleared but the last sample stays.
  if (!node || !node->isItem()) return;
  QImage picture;
  if (node->number == kCustomizedItem) {
    // A refused name leaves the picture null, and the sample then shows the bare background.
    if (fnIsSafeNamePart(node->text)) picture = fnLoadPictureFile(customDeckPath(node->text));
  } else if (node->number == kAddOnItem) {
    picture = fnAddOnDeckPicture(q(fnCatalogKeyOfValue(node->text, "Decks")));
    if (picture.isNull()) {
      fnShowInfoMsg("Error loading the Deck: " + node->text + "\rPlease install again Corvanta Graphics Pack");
      fnDelFile(DataFolder + "Rnd_read.dat");
    }
  } else {
    picture = fnBackPicture('B', q(fnThreeDigits(node->number)));
  }
  const QSize card = sampleSizeOfWidth(picture.width());
  QImage sample = sampleOnBackground();
  const QSize area = sample.size();
  if (!picture.isNull()) {
    // Centres the card: on an area 171 wide, a card of 71 starts at 50.
    const QRect place(QPoint((area.width() - card.width()) / 2, (area.height() - card.height()) / 2), card);
    QImage back =
        picture.scaled(card, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    // Whatever a picture holds in its corners, the rounded card shows the table there.
    fnCopyCardCorners(sample, place, back, back.rect());
    QPainter(&sample).drawImage(place.topLeft(), back);
  }
  imgSample->setPixmap(QPixmap::fromImage(sample));
}

// The editor returns the name of the saved deck, empty when none was saved.
void TDecksPage::addDeck() { selectSavedItem(CustomizeHost.runDeckEditor(this)); }

void TDecksPage::deleteSelected() {
  deleteCustomizedFile("Are you sure you want to delete this deck?", DataFolder + kCustomDeckFolder, ".bmp");
}

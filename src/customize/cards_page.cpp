/*
 * Offers the card sets in a tree, paints six hearts of the selected one on the background, and
 * carries the choice to the register and to Cfg.dat. showSample leaves a code of three digits and
 * a size letter in the shared state's chosenCardSet; acceptsOk checks that code and storeSettings
 * splits it again. A set that is not built in is coded "000" plus its size, and is told apart by
 * two register flags and a name. The same flags steer the lookup of a set's size, so they have to
 * be written before it, as setPicture and randomList do.
 */
#include "customize/cards_page.h"

#include <QFileInfo>
#include <QPainter>

#include "core/ascii_case.h"
#include "core/build_constants.h"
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
#include "engine/board/card_metrics.h"
#include "render/card_images.h"
#include "render/picture_reader.h"

namespace {

// Reads the bytes as Latin-1, so one byte becomes one character and no byte can fail to convert.
QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

// Where Eight to King of hearts lie in a suit's rows (Ace-5, 6-10, J-Q-K).
constexpr QPoint kSampleCells[] = {{2, 1}, {3, 1}, {4, 1}, {0, 2}, {1, 2}, {2, 2}};

// A set's size by the name of its category; ' ' when the name tells none.
char letterOfCategory(const std::string& category) {
  const std::string name = fnAsciiLowerStr(category);
  // The order matters: "Extra Large" holds both "extra" and "large", and must give 'X' before
  // "large" can give 'S'. A category called "Medium" matches no word and gives ' ', which sends
  // randomList to the set itself.
  for (const auto& [word, letter] : {std::pair{"normal", 'B'}, {"small", 'N'}, {"extra", 'X'}, {"large", 'S'}})
    if (name.find(word) != std::string::npos) return letter;
  return ' ';
}

std::string customSetPath(const std::string& name) { return DataFolder + kCustomCardSetFolder + name + ".crs"; }

}  // namespace

TCardsPage::TCardsPage(TCustomizeState& state, QWidget* parent) : TLookPage(state, TLookKind::Cards, "Cards", parent) {
  chkRandom->setObjectName("chkRandomCard");
  chkRandom->setText("&Random cards");
  chkAutomaticCardSize = new QCheckBox("Automatic Card Size", this);
  chkAutomaticCardSize->setObjectName("chkAutomaticCardSize");
  btnCustomizedCardsSetAdd = new QPushButton("A&dd a card set...", this);
  btnCustomizedCardsSetAdd->setObjectName("btnCustomizedCardsSetAdd");
  sideLayout->addWidget(chkAutomaticCardSize);
  sideLayout->addWidget(btnPreview);
  sideLayout->addWidget(btnCustomizedCardsSetAdd);
  sideLayout->addStretch(1);

  // Merged before loadCustomizedItems first rebuilds the tree, so the add-on sets are in the
  // catalogue by then.
  mergeAddOnIndex(kCardSetCatalogFile);
  addTreeMenu("Add a customized Cards Set...", "Delete a customized Cards Set", [this] { addCardSet(); });
  connect(btnCustomizedCardsSetAdd, &QPushButton::clicked, this, [this] {
    // The button opens the wizard only when the library file lies in the add-on folder under the
    // program's folder; otherwise a message is shown and nothing changes.
    const std::string library = fnCustomizeProgramFolder() + kAddOnFolder + "/" + kSizeXLibraryFile;
    if (QFileInfo::exists(q(library))) {
      addCardSet();
      return;
    }
    fnShowInfoMsg(std::string("The \"Add a Card Set\" feature requires the \"Corvanta Graphics Pack\" package.\r") +
                  "\"Corvanta Graphics Pack\" is available for free for all the Corvanta's customers.\r" +
                  "To download Corvanta Graphics Pack please open: " + build::kWebAddress + "graphics-pack/");
  });
}

// Reads the folder afresh and rebuilds the tree, so loadSettings calls it before it selects an
// item.
void TCardsPage::loadCustomizedItems() {
  tree->rebuild([](TLookCatalogue& catalogue) {
    catalogue.setCustomizedItems(fnCustomizedFileItems(DataFolder + kCustomCardSetFolder, ".crs"));
  });
}

void TCardsPage::loadSettings() {
  chkRandom->setChecked(fnCfgFlag(m_RandomCard));
  chkAutomaticCardSize->setChecked(fnCfgReadString(kPreferenceSection, "Automatic_Card_Size", "Y") == "Y");
  loadCustomizedItems();
  // The tree sends no signals for the rest of the method, so selecting the start set sets off
  // nothing; entered() paints the sample later.
  QSignalBlocker quiet(tree);
  const TStartLook start = fnStartLook();
  const TLookNames& names = start.names;
  const std::string& set = start.cardSet;
  const std::string& size = start.cardSize;
  // A filled m_SavedCardSet means that the size in use was forced, so the set in the register is
  // not the player's own choice. The first top-level entry is made current instead; storing the
  // settings clears the field.
  if (!fnReadCfgField(m_SavedCardSet).empty()) {
    tree->setCurrentItem(tree->topLevelItem(0));
  } else if (start.customizedSet) {
    // Both sides are lowered, so a name that differs from the file's only in case still finds its
    // node.
    const std::string wanted = fnAsciiLowerStr(names.customizedCardSet);
    tree->selectWhere([&](const TLookNode& node) { return fnAsciiLowerStr(node.text) == wanted; });
  } else if (start.additionalSet) {
    // The settings hold the add-on's key while the tree shows its catalogue value, so the key is
    // translated before the comparison.
    const std::string wanted = fnAsciiLowerStr(fnCatalogValueOfKey(names.additionalCardSet, "Cards"));
    tree->selectWhere([&](const TLookNode& node) { return fnAsciiLowerStr(node.text) == wanted; });
  } else {
    // The digits alone do not tell the tree's number, since one set number comes in several sizes.
    // "003" with 'N' is item 7 and with 'M' item 6, while "003" with another letter stays 3.
    // Digits that are no number give item 1.
    int item = fnStrToIntDef(set, 1);
    if (set == "003" && size == "N") item = 7;
    else if (set == "003" && size == "M") item = 6;
    else if (set == "001" && size == "S") item = 4;
    tree->selectWhere([&](const TLookNode& node) { return node.number == item; });
  }
}

void TCardsPage::entered() { showSample(); }

// A refusal stops the dialog's OK before anything is stored and leaves the dialog open.
bool TCardsPage::acceptsOk() {
  if (tree->currentItem() && !fnRTrimStr(state().chosenCardSet).empty()) return true;
  fnShowInfoMsg("Please select a Card Set.");
  return false;
}

void TCardsPage::applyToRegister() {
  const TLookNode* node = tree->currentNode();
  // Without a node the category number stands in, which matches neither test below: both flags
  // become "no", both names are emptied, and the null node is not read.
  const int number = node ? node->number : kCategoryNode;
  TLookNames& names = state().lookNames;
  // Both flags are written together, so picking one kind of set also clears the mark of the other,
  // including what a sample's lookup left there.
  fnWriteCfgField(m_CustomizedCardSet, fnYesNo(number == kCustomizedItem));
  fnWriteCfgField(m_AdditionalCardSet, fnYesNo(number == kAddOnItem));
  names.customizedCardSet = number == kCustomizedItem ? node->text : "";
  names.additionalCardSet = number == kAddOnItem ? fnCatalogKeyOfValue(node->text, "Cards") : "";
}

void TCardsPage::storeSettings(TIniDocument& cfg) {
  // Comes first because it fills the two names in lookNames that are written to the file below.
  applyToRegister();
  const std::string& chosen = state().chosenCardSet;
  // "003N" splits into "003" and "N"; a code without a fourth character counts as size 'B'.
  const std::string digits = chosen.substr(0, 3), letter = chosen.size() > 3 ? chosen.substr(3, 1) : "B";
  fnStoreFlag(cfg, "Random_Card", chkRandom->isChecked(), m_RandomCard);
  // The file gets the plain number and the register the three digits: "003" is stored as 3 here
  // and kept as "003" there.
  cfg.writeString(kPreferenceSection, "Card", std::to_string(fnStrToIntDef(digits, 1)));
  fnWriteCfgField(m_CardSet, digits);
  cfg.writeString(kPreferenceSection, "Card_Size", letter);
  fnWriteCfgField(m_CardSize, letter);
  cfg.writeString(kPreferenceSection, "Customized_Cards_Set", state().lookNames.customizedCardSet);
  cfg.writeString(kPreferenceSection, "Additional_Cards_Set", state().lookNames.additionalCardSet);
  fnStoreFlag(cfg, "Automatic_Card_Size", chkAutomaticCardSize->isChecked());
}

// Returns the picture that holds the set's hearts and hands its size letter back through size.
// Though const, it changes the two register flags when the set is not built in.
QImage TCardsPage::setPicture(const TLookNode& node, char& size) const {
  const std::string code = fnBuiltInCardSetCode(node.number);
  if (!code.empty()) {
    size = code[3];
    return fnSuitPicture(size, q(code.substr(0, 3)), 'H');
  }
  // The loaders tell a file from an add-on key by the register's flags.
  const bool addOn = node.number == kAddOnItem;
  fnWriteCfgField(m_CustomizedCardSet, fnYesNo(!addOn));
  fnWriteCfgField(m_AdditionalCardSet, fnYesNo(addOn));
  const std::string name = addOn ? fnCatalogKeyOfValue(node.text, "Cards") : customSetPath(node.text);
  std::string letter;
  // A set whose size cannot be found gets ' ', which showSample then treats like the large sizes
  // when placing the cards.
  size = fnCardSetSizeLetter(name, letter) ? letter[0] : ' ';
  return addOn ? fnAddOnCardSetPicture(q(name)) : fnLoadPictureFile(name);
}

void TCardsPage::showSample() {
  TLookNode* node = tree->currentNode();
  pnlRandom->updateButtons();
  lblName->setText(node && node->isItem() ? q(node->text) : QString());
  // On a category or with no selection the name is cleared, but the last sample and chosenCardSet
  // stay as they were.
  if (!node || !node->isItem()) return;
  char size = 'B';
  const QImage picture = setPicture(*node, size);
  const std::string code = fnBuiltInCardSetCode(node->number);
  if (!code.empty()) {
    state().chosenCardSet = code;
    // Number 5 goes into chosenCardSet alone; the register keeps its former set and size until the
    // dialog applies or stores the choice.
    if (node->number != 5) {
      fnWriteCfgField(m_CardSize, code.substr(3, 1));
      fnWriteCfgField(m_CardSet, code.substr(0, 3));
    }
  } else {
    state().chosenCardSet = "000" + std::string(1, size);
  }
  int width = 71, height = 96;
  fnCardSizeOfLetter(size, width, height);
  QImage sample = sampleOnBackground();
  const QSize area = sample.size();
  // Three columns and two rows with gaps of 2 pixels take 3 * width + 4 by 2 * height + 2, so
  // cards of 71 by 96 need 217 by 194. In an area 300 wide they start at (300 - 217) / 2 = 41.
  // Other sizes start at 5, 5, and whatever passes the edge is cut off by the painter.
  const bool centred = size == 'B' || size == 'M' || size == 'N';
  const int left = centred ? (area.width() - 3 * width - 4) / 2 : 5;
  const int top = centred ? (area.height() - 2 * height - 2) / 2 : 5;
  QPainter painter(&sample);
  for (int i = 0; i < 6; ++i) {
    // For i = 4, the Queen, the cell {1, 2} of a 71 by 96 set is read from 71, 192 and drawn 73
    // right of and 98 below the first card.
    const QPoint cell = kSampleCells[i];
    const QRect source(cell.x() * width, cell.y() * height, width, height);
    painter.drawImage(QPoint(left + (i % 3) * (width + 2), top + (i / 3) * (height + 2)), picture, source);
  }
  imgSample->setPixmap(QPixmap::fromImage(sample));
}

// Finds a size letter for an item from the cheapest source that knows it: the built-in code, then
// the category's name, then the set itself.
TIniValues TCardsPage::randomList() const {
  return catalogue_.randomList([](const TLookNode& item, const std::string& category) {
    const std::string code = fnBuiltInCardSetCode(item.number);
    if (!code.empty()) return code.substr(3, 1);
    const char byName = letterOfCategory(category);
    if (byName != ' ') return std::string(1, byName);
    // An add-on set's picture lies in the add-on library, under its key.
    const bool isAddOn = item.number == kAddOnItem;
    // The flags are kept and put back around the lookup, because the list is built after OK has
    // stored the choice; otherwise the last set looked up would leave its own flags behind.
    const std::string customized = fnReadCfgField(m_CustomizedCardSet), addOn = fnReadCfgField(m_AdditionalCardSet);
    fnWriteCfgField(m_CustomizedCardSet, fnYesNo(!isAddOn));
    fnWriteCfgField(m_AdditionalCardSet, fnYesNo(isAddOn));
    std::string letter;
    const std::string set = isAddOn ? fnCatalogKeyOfValue(item.text, "Cards") : customSetPath(item.text);
    if (!fnCardSetSizeLetter(set, letter)) letter = " ";
    fnWriteCfgField(m_CustomizedCardSet, customized);
    fnWriteCfgField(m_AdditionalCardSet, addOn);
    return letter;
  });
}

void TCardsPage::addCardSet() {
  const TLookNode* node = tree->currentNode();
  // The wizard starts from the selected set only if it is the player's own; any other selection
  // passes an empty name. An empty answer leaves the tree as it is.
  const std::string selected = node && node->number == kCustomizedItem ? node->text : std::string();
  const std::string saved = CustomizeHost.runCardSetWizard(this, selected);
  if (!saved.empty()) selectSavedItem(saved);
}

void TCardsPage::deleteSelected() {
  deleteCustomizedFile("Are you sure you want to delete this cards set?", DataFolder + kCustomCardSetFolder, ".crs");
}

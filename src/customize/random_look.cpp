/*
 * Draws a random background, card back and card set for a deal from the lists in Rnd_cfg.dat.
 * fnApplyRandomLook first has the lists rebuilt if needed, then runs one draw function for each
 * kind whose flag is on. Each of them picks a line through draw(), clears the flags of its kind in
 * the register and sets those of the pick, while customized and add-on names go into a shared
 * TLookNames. Only after those names are set as the working ones are the images loaded and the
 * background painted.
 */
#include "customize/random_look.h"

#include <QDate>
#include <QFileInfo>
#include <filesystem>
#include <random>

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/resource_names.h"
#include "core/text_utils.h"
#include "customize/customize_dialog.h"
#include "customize/look_catalogue.h"
#include "customize/look_page.h"
#include "customize/random_config.h"
#include "engine/board/main_game.h"
#include "render/card_images.h"
#include "render/look_names.h"
#include "render/surfaces.h"
#include "render/table_background.h"

namespace {

// The name stays empty when the fallback was used, since only a real list line sets it.
struct TDrawn {
  std::string name;
  int number = 0;
};

// Seeded once, on first use; later draws continue the same sequence.
std::mt19937& generator() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

// One line of a section drawn uniformly among those the player left in.
TDrawn draw(const TIniValues& lines, const std::string& fallback, const std::function<bool(const std::string&)>& keep) {
  // Only a leading 'n' excludes a line, so an empty value stays in if keep accepts it. The
  // pointers refer into lines, which must outlive them.
  std::vector<const std::pair<std::string, std::string>*> left;
  for (const auto& line : lines)
    if (!(line.second.size() > 0 && line.second[0] == 'n') && keep(line.second)) left.push_back(&line);
  std::string value = fallback;
  TDrawn drawn;
  if (!left.empty()) {
    std::uniform_int_distribution<size_t> pick(0, left.size() - 1);
    const auto* line = left[pick(generator())];
    drawn.name = fnRandomListName(line->first);
    value = line->second;
  }
  // The number starts at the third character: "y 011" gives 11. A value of two characters or fewer
  // gives 0.
  drawn.number = value.size() > 2 ? fnStrToIntDef(value.substr(2), 0) : 0;
  return drawn;
}

// Answers true once per newer file date, because it stores that date before returning. Whole days
// are compared, so a second change on the same day goes unnoticed.
bool addOnLibraryIsNewer() {
  const QFileInfo library(
      QString::fromLatin1((fnCustomizeProgramFolder() + kAddOnFolder + "/" + kSizeXLibraryFile).c_str()));
  if (!library.exists()) return false;
  const QDate fileDate = library.lastModified().date();
  QDate stored =
      QDate::fromString(QString::fromLatin1(fnCfgReadString("Parameters", "Plus_Date", "").c_str()), "yyyyMMdd");
  // A missing or unreadable date counts as the start of 2000, so a library dated later is newer.
  if (!stored.isValid()) stored = QDate(2000, 1, 1);
  if (fileDate <= stored) return false;
  fnCfgWriteString("Parameters", "Plus_Date", fileDate.toString("yyyyMMdd").toStdString());
  return true;
}

void drawBackground(TLookNames& names) {
  const TIniDocument rnd = fnRandomConfig();
  const TIniValues lines = rnd.sectionValues("Backgrounds");
  if (rnd.readString("Version", "V01", "0000") < "1900") fnRebuildRandomLists();
  const TDrawn drawn = draw(lines, "y 0", [](const std::string&) { return true; });
  // All the selectors are reset first, so that whichever branch follows leaves a single kind of
  // background chosen.
  fnWriteCfgField(m_BackgroundDef, "N");
  fnWriteCfgField(m_BackgroundBmp, "0");
  fnWriteCfgField(m_BackgroundFixedCol, "0");
  fnWriteCfgField(m_CustomizedBackground, "N");
  fnWriteCfgField(m_AdditionalBackground, "N");
  names.customizedBackground.clear();
  names.additionalBackground.clear();
  if (drawn.number == kCustomizedItem) {
    fnWriteCfgField(m_CustomizedBackground, "Y");
    names.customizedBackground = fnEntryToCatalogKey(drawn.name);
  } else if (drawn.number == kAddOnItem) {
    fnWriteCfgField(m_AdditionalBackground, "Y");
    names.additionalBackground = fnCatalogKeyOfValue(drawn.name, "Backgrounds");
  } else if (drawn.number <= 0) {
    fnWriteCfgField(m_BackgroundDef, "Y");
  } else if (drawn.number == kCustomColourItem) {
    // Colour 0 counts as no colour chosen and leads to the default background.
    const int colour = fnCfgReadInteger("Preference", "Background_Col", 0);
    if (colour != 0) fnWriteCfgField(m_BackgroundCol, std::to_string(colour));
    else fnWriteCfgField(m_BackgroundDef, "Y");
  } else if (drawn.number <= kLastPictureItem) {
    fnWriteCfgField(m_BackgroundBmp, std::to_string(drawn.number));
  } else {
    fnWriteCfgField(m_BackgroundFixedCol, std::to_string(drawn.number));
  }
}

void drawDeck(TLookNames& names) {
  const TDrawn drawn = draw(fnRandomConfig().sectionValues("Decks"), "y 011", [](const std::string&) { return true; });
  fnWriteCfgField(m_CustomizedDeck, "N");
  fnWriteCfgField(m_AdditionalDeck, "N");
  names.customizedDeck.clear();
  names.additionalDeck.clear();
  if (drawn.number == kCustomizedItem) {
    fnWriteCfgField(m_CustomizedDeck, "Y");
    names.customizedDeck = drawn.name;
  } else if (drawn.number == kAddOnItem) {
    fnWriteCfgField(m_AdditionalDeck, "Y");
    names.additionalDeck = fnCatalogKeyOfValue(drawn.name, "Decks");
  } else {
    fnWriteCfgField(m_BackCard, fnThreeDigits(drawn.number));
  }
}

void drawCardSet(TLookNames& names) {
  const std::string size = fnReadCfgField(m_CardSize);
  // The second character of a value is its card size: with size "2", "y2003" stays in and gives
  // set 3. The fallback does not pass this filter.
  const TDrawn drawn = draw(fnRandomConfig().sectionValues("Cards"), "y 001", [&](const std::string& value) {
    return value.size() > 1 && std::string(1, value[1]) == size;
  });
  fnWriteCfgField(m_CustomizedCardSet, "N");
  fnWriteCfgField(m_AdditionalCardSet, "N");
  names.customizedCardSet.clear();
  names.additionalCardSet.clear();
  if (drawn.number == kCustomizedItem) {
    fnWriteCfgField(m_CustomizedCardSet, "Y");
    names.customizedCardSet = drawn.name;
  } else if (drawn.number == kAddOnItem) {
    fnWriteCfgField(m_AdditionalCardSet, "Y");
    names.additionalCardSet = fnCatalogKeyOfValue(drawn.name, "Cards");
  } else {
    fnWriteCfgField(m_CardSet, fnThreeDigits(drawn.number));
  }
}

}  // namespace

// The lists are built by a Customize dialog that is created but never shown here. A failed save is
// reported to the player.
void fnRebuildRandomLists() {
  TfrmCustomize hidden(nullptr, 0);
  if (!hidden.SaveRandomConfig()) fnShowInfoMsg(fnUnsavedFilesMessage({DataFolder + kRandomConfigFile}));
}

void fnApplyRandomLook() {
  std::error_code ec;
  const bool unread = !std::filesystem::exists(DataFolder + kRandomReadFile, ec);
  // The library check comes first so that it runs and stores its date even when the marker is
  // missing; otherwise the next call could rebuild again.
  if (addOnLibraryIsNewer() || unread) fnRebuildRandomLists();
  // Starting from the names in use keeps those of the kinds that are not drawn.
  TLookNames names = fnWorkingLookNames().value_or(fnStoredLookNames());
  if (fnCfgFlag(m_RandomBackground)) drawBackground(names);
  if (fnCfgFlag(m_RandomDeck)) drawDeck(names);
  if (fnCfgFlag(m_RandomCard)) drawCardSet(names);
  fnSetWorkingLookNames(names);
  if (fnCfgFlag(m_RandomDeck)) fnLoadCardBack();
  if (fnCfgFlag(m_RandomCard)) fnLoadCardSet();
  fnPaintChosenBackground(TCanvas::buffer());
}

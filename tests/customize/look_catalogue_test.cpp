// The catalogues of card sets, decks and backgrounds: add-on merging, the
// player's own items, the random lists and the customized background list.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "customize/look_catalogue.h"
#include "render/card_images.h"

namespace {

// Keeps the order of the nodes, which lets the tests compare sorting as well as content.
std::vector<std::string> textsOf(const std::vector<TLookNode>& nodes) {
  std::vector<std::string> texts;
  for (const TLookNode& node : nodes) texts.push_back(node.text);
  return texts;
}

// Gives the first top-level node with this text, as a reference into the catalogue, so don't hold
// it across a change to that catalogue. A missing category throws, which googletest reports as a
// failure with the name in it.
const TLookNode& category(const TLookCatalogue& catalogue, const std::string& text) {
  for (const TLookNode& node : catalogue.nodes())
    if (node.text == text) return node;
  throw std::runtime_error("no category " + text);
}

TEST(LookCatalogue, AddOnSectionsJoinOrSortInAmongTheCategories) {
  TLookCatalogue decks(TLookKind::Decks);
  // Three cases in one index: Animals exists already, Aquarium belongs between existing
  // categories, and Zoo goes after the last one. Fox stands before Ant in the file, so the merge
  // has to sort the items too.
  decks.mergeAddOnIndex(
      TIniDocument("[Animals]\r\nDFox=Fox\r\nDAnt=Ant\r\n[Aquarium]\r\nDShark=Shark\r\n[Zoo]\r\nDEmu=Emu\r\n"));
  EXPECT_EQ(textsOf(category(decks, "Animals").children),
            (std::vector<std::string>{"Ant", "Birds", "Eagle", "Fox", "Penguin", "Tropical fish"}));
  const std::vector<std::string> top = textsOf(decks.nodes());
  // A text that isn't found gives the size of the list, so a missing Aquarium can't satisfy the
  // neighbour check below.
  const auto at = [&](const std::string& text) { return std::find(top.begin(), top.end(), text) - top.begin(); };
  EXPECT_EQ(at("Aquarium") + 1, at("Children"));
  EXPECT_EQ(top.back(), "Zoo");
  EXPECT_EQ(top.front(), "Customized") << "the empty Customized category is passed over";
  // Add-on items share one marker number instead of having numbers of their own, so only their
  // text tells them apart.
  EXPECT_EQ(category(decks, "Aquarium").children.at(0).number, kAddOnItem);
}

TEST(LookCatalogue, CardSetMediumSizeJoinsItsOwnCategory) {
  TLookCatalogue cards(TLookKind::Cards);
  cards.mergeAddOnIndex(TIniDocument("[Medium size]\r\nCMed=Art medium\r\n"));
  EXPECT_EQ(textsOf(category(cards, "Medium size").children),
            (std::vector<std::string>{"Art medium", "Classic medium"}));
  const std::vector<std::string> top = textsOf(cards.nodes());
  // category() stops at the first match and would hide a second category of the same name, hence
  // the count.
  EXPECT_EQ(std::count(top.begin(), top.end(), "Medium size"), 1);
}

// With no items of the player's own, decks and backgrounds get a placeholder line, while the card
// sets' category stays empty.
TEST(LookCatalogue, CustomizedItemsOrThePlaceholder) {
  TLookCatalogue decks(TLookKind::Decks), cards(TLookKind::Cards), backgrounds(TLookKind::Backgrounds);
  decks.setCustomizedItems({});
  cards.setCustomizedItems({});
  backgrounds.setCustomizedItems({});
  EXPECT_EQ(category(decks, "Customized").children.at(0).text, "(Double click to add a deck)");
  EXPECT_EQ(category(decks, "Customized").children.at(0).number, kPlaceholderItem);
  EXPECT_EQ(category(backgrounds, "Customized").children.at(0).text, "(Double click to add a background)");
  EXPECT_TRUE(category(cards, "Customized").children.empty());
  // A second call replaces the children: the placeholder must be gone, not stand beside the two
  // decks.
  decks.setCustomizedItems({"Mine", "Yours"});
  EXPECT_EQ(textsOf(category(decks, "Customized").children), (std::vector<std::string>{"Mine", "Yours"}));
  EXPECT_EQ(category(decks, "Customized").children.at(1).number, kCustomizedItem);
}

TEST(LookCatalogue, BuiltInBackgroundsAreTheFortyFivePicturesAndTheColours) {
  TLookCatalogue backgrounds(TLookKind::Backgrounds);
  int pictures = 0, colours = 0;
  backgrounds.visit([&](const TLookNode& node) {
    // Numbers above kCustomColourItem up to and including kLastPictureItem are pictures, and
    // higher ones are colours. Categories and the custom colour item must fall outside both
    // ranges.
    if (node.number > kCustomColourItem && node.number <= kLastPictureItem) ++pictures;
    if (node.number > kLastPictureItem) ++colours;
    return true;
  });
  EXPECT_EQ(pictures, 45);
  EXPECT_EQ(colours, 6);
}

// The "(none)" fallback keeps a missing key apart from a key with an empty value.
std::string valueOf(const TIniValues& values, const std::string& key) {
  for (const auto& [k, v] : values)
    if (k == key) return v;
  return "(none)";
}

TEST(LookCatalogue, RandomListValuesOfEachKind) {
  TLookCatalogue cards(TLookKind::Cards), decks(TLookKind::Decks), backgrounds(TLookKind::Backgrounds);
  cards.setCustomizedItems({"Mine"});
  // The callback supplies the size letter of a card set: S for the player's own, otherwise the
  // fourth character of the built-in code.
  const TIniValues cardList = cards.randomList([](const TLookNode& item, const std::string&) {
    return item.number == kCustomizedItem ? std::string("S") : fnBuiltInCardSetCode(item.number).substr(3, 1);
  });
  // A card value is the flag, the size letter and the number padded to three digits: y, B and 1
  // give yB001. The own set's -102 needs no padding and gives yS-102.
  EXPECT_EQ(valueOf(cardList, "Default"), "yB001");
  EXPECT_EQ(valueOf(cardList, "Classic small"), "yN003");
  EXPECT_EQ(valueOf(cardList, "Classic large"), "yS001");
  EXPECT_EQ(valueOf(cardList, "Mine"), "yS-102");
  // Decks and backgrounds need no size callback. A space takes the place of the size letter and
  // the number isn't padded, hence "y 18".
  EXPECT_EQ(valueOf(decks.randomList({}), "Eagle"), "y 18");
  // The icon of a node is its inclusion flag: giving Cloth the excluded icon turns its y into n.
  backgrounds.visitMutable([&](TLookNode& node) {
    if (node.text == "Cloth") node.icon = backgrounds.excludedIcon();
  });
  const TIniValues backgroundList = backgrounds.randomList({});
  EXPECT_EQ(valueOf(backgroundList, "Cloth"), "n 323");
  EXPECT_EQ(valueOf(backgroundList, "Green"), "y 32768");
}

// A picture "Blue" and the colour "Blue" keep their own flags through the file.
TEST(LookCatalogue, ItemsOfTheSameNameKeepTheirOwnFlags) {
  TLookCatalogue backgrounds(TLookKind::Backgrounds);
  backgrounds.visitMutable([&](TLookNode& node) {
    // The text alone matches two nodes, so the number picks the one to exclude.
    if (node.text == "Blue" && node.number == 274) node.icon = backgrounds.excludedIcon();
  });
  TIniDocument file;
  // The list passes through a real ini document, where two equal keys would overwrite each other
  // and one flag would be lost.
  for (const auto& [key, value] : backgrounds.randomList({})) ASSERT_TRUE(file.writeString("Backgrounds", key, value));
  TLookCatalogue reloaded(TLookKind::Backgrounds);
  reloaded.applyRandomList(file.sectionValues("Backgrounds"));
  reloaded.visit([&](const TLookNode& node) {
    if (node.text == "Blue") {
      // Both nodes are checked: 274 must come back excluded and its namesake included.
      EXPECT_EQ(node.icon, node.number == 274 ? reloaded.excludedIcon() : reloaded.includedIcon()) << node.number;
    }
    return true;
  });
}

TEST(LookCatalogue, RandomListKeysHoldAnyNodeText) {
  // Each text holds something an ini file could take for syntax or trim away: an equals sign,
  // section brackets, a leading semicolon, or spaces at either end.
  for (const std::string text : {"a=b", "[x]", "50% #1", " lead", "trail ", ";semi", "Copy (2).jpg (/p/)"}) {
    const std::string key = fnRandomListKey(text, -102, false);
    TIniDocument file;
    ASSERT_TRUE(file.writeString("Cards", key, "y -102")) << text;
    // A key that was split, dropped or read as a section would leave a count other than one.
    // ASSERT guards the [0] below.
    ASSERT_EQ(file.sectionValues("Cards").size(), 1u) << text;
    EXPECT_EQ(fnRandomListName(file.sectionValues("Cards")[0].first), text);
    // The name must also come back from a key made with another number and the last argument true.
    EXPECT_EQ(fnRandomListName(fnRandomListKey(text, 7, true)), text);
  }
}

TEST(CustomizedBackgrounds, KeysStayContiguousAfterADelete) {
  TIniDocument cfg;
  for (const char* entry : {"a.jpg (/p/)", "b.jpg (/p/)", "c.jpg (/p/)"}) fnAddCustomizedBackground(cfg, entry);
  // Deleting entry 001 moves c down from 002 to 001 and removes 002, so the next background added
  // takes 002 again.
  fnDeleteCustomizedBackground(cfg, "b.jpg (/p/)");
  EXPECT_EQ(cfg.readString("Customized backgrounds", "Background000", ""), "a.jpg (/p/)");
  EXPECT_EQ(cfg.readString("Customized backgrounds", "Background001", ""), "c.jpg (/p/)");
  EXPECT_FALSE(cfg.valueExists("Customized backgrounds", "Background002"));
  fnAddCustomizedBackground(cfg, "d.jpg (/p/)");
  EXPECT_EQ(fnCustomizedBackgrounds(cfg), (std::vector<std::string>{"a.jpg (/p/)", "c.jpg (/p/)", "d.jpg (/p/)"}));
}

// Names and folders may both hold " (": the entry still gives the path back.
TEST(CustomizedBackgrounds, AnEntryGivesItsPathBack) {
  // An entry is the file name followed by its folder in brackets. Cutting "Copy (2).jpg
  // (/home/ann/pics/)" at the first " (" would leave just "Copy", and cutting the second path's
  // entry at the last " (" would land inside "old (2019)".
  for (const std::string path : {"/home/ann/pics/Copy (2).jpg", "/home/ann/old (2019)/Sea (big).jpg", "/a/b.jpg"}) {
    const std::string entry = fnBackgroundEntryOfPath(path);
    EXPECT_EQ(fnEntryToCatalogKey(entry), path) << entry;
  }
  EXPECT_EQ(fnBackgroundEntryOfPath("/home/ann/pics/Copy (2).jpg"), "Copy (2).jpg (/home/ann/pics/)");
}

}  // namespace

// corvanta-table: draws the dealt table of a game into a PNG, for tests and
// reviews. Runs headless (QT_QPA_PLATFORM=offscreen).
//
//   corvanta-table <game> <number> <width>x<height> <size> <card set> <back> <background> <out.png>
//
// size: N, M, B, S or X (the game may ask for a smaller one, as the program's
// automatic card size does; the size used is printed); card set and back:
// three digits ("001", "029"); background: "default", "colour:<TColor>" or
// the number of a built-in picture. Without QT_QPA_PLATFORM it draws offscreen.
#include <sys/stat.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/front_end.h"
#include "app/window/windowed_services.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/platform/folders.h"
#include "core/platform/resource_library.h"
#include "core/platform/resources.h"
#include "core/preferences.h"
#include "core/resource_names.h"
#include "core/text_utils.h"
#include "corvanta-play/scratch_data_folder.h"
#include "engine/board/main_game.h"
#include "engine/deal/deal_number.h"
#include "engine/rules/games_file.h"
#include "render/display_info.h"
#include "render/shown_game.h"
#include "render/surfaces.h"

namespace {

int usage() {
  std::fprintf(stderr,
               "usage: corvanta-table <game> <number> <width>x<height> <size N|M|B|S|X> <card set> <back> "
               "<background default|colour:N|number> <out.png>\n");
  return 2;
}

// Says what is wrong with an argument, then how the tool is called.
int refuse(const std::string& problem) {
  std::fprintf(stderr, "corvanta-table: %s\n", problem.c_str());
  return usage();
}

bool isThreeDigits(const std::string& text) { return text.size() == 3 && fnIsAllDigits(text); }

bool isBackground(const std::string& text) {
  if (text == "default") return true;
  if (text.rfind("colour:", 0) == 0) {
    const std::string colour = text.substr(7);
    return !colour.empty() && colour.size() <= 10 && fnIsAllDigits(colour);
  }
  return !text.empty() && text.size() <= 3 && fnIsAllDigits(text);
}

// A width or height of the window: 100 to 8000 pixels.
bool readSide(const std::string& text, int& side) {
  if (text.empty() || text.size() > 4 || !fnIsAllDigits(text)) return false;
  side = fnStrToInt(text);
  return side >= 100 && side <= 8000;
}

void chooseBackground(const std::string& text) {
  fnWriteCfgField(m_BackgroundDef, "N");
  fnWriteCfgField(m_CustomizedBackground, "N");
  fnWriteCfgField(m_AdditionalBackground, "N");
  fnWriteCfgField(m_FadeBackground, "N");
  fnWriteCfgField(m_BackgroundBmp, "0");
  fnWriteCfgField(m_BackgroundFixedCol, "0");
  if (text == "default") {
    fnWriteCfgField(m_BackgroundDef, "Y");
    fnWriteCfgField(m_FadeBackground, "Y");
  } else if (text.rfind("colour:", 0) == 0) {
    fnWriteCfgField(m_BackgroundCol, text.substr(7));
  } else {
    fnWriteCfgField(m_BackgroundBmp, text);
  }
}

// What the resource library lacks of the look asked for, empty when it has all.
std::string missingLook(const std::string& cardSet, const std::string& back, const std::string& background) {
  TResourceLibrary& library = fnResourceLibrary();
  if (!library.contains(QString::fromStdString(fnSuitPictureName('B', cardSet, kSuitLetters[0]))))
    return "there is no card set " + cardSet;
  if (!library.contains(QString::fromStdString(fnBackPictureName('B', back)))) return "there is no back " + back;
  if (fnIsAllDigits(background) &&
      !library.contains(QString::fromStdString(fnBackgroundPictureName(fnStrToInt(background)))))
    return "there is no background " + background;
  return {};
}

}  // namespace

int main(int argc, char* argv[]) {
  // The arguments are checked before Qt starts: a wrong call needs no display.
  if (argc != 9) return usage();
  const std::string number = argv[2];
  const std::string windowSize = argv[3];
  const std::string size = argv[4];
  const std::string cardSet = argv[5];
  const std::string back = argv[6];
  const std::string background = argv[7];
  if (!fnIsAllDigits(argv[1]) || std::string(argv[1]).empty() || std::string(argv[1]).size() > 4)
    return refuse("the game \"" + std::string(argv[1]) + "\" is no game code");
  if (number.empty() || number.size() > static_cast<std::size_t>(kDealNumberDigits) || !fnIsAllDigits(number))
    return refuse("the game number \"" + number + "\" is not 1 to 13 digits");
  const std::size_t by = windowSize.find('x');
  if (by == std::string::npos || windowSize.find('x', by + 1) != std::string::npos)
    return refuse("the window size \"" + windowSize + "\" is not WIDTHxHEIGHT");
  int width = 0, height = 0;
  if (!readSide(windowSize.substr(0, by), width) || !readSide(windowSize.substr(by + 1), height))
    return refuse("the window size \"" + windowSize + "\" is not 100 to 8000 pixels each way");
  if (size.size() != 1 || std::string("NMBSX").find(size) == std::string::npos)
    return refuse("the card size \"" + size + "\" is none of N, M, B, S, X");
  if (!isThreeDigits(cardSet)) return refuse("the card set \"" + cardSet + "\" is not three digits");
  if (!isThreeDigits(back)) return refuse("the back \"" + back + "\" is not three digits");
  if (!isBackground(background))
    return refuse("the background \"" + background + "\" is none of default, colour:N, a number");

  // The tool never touches the player's files, and leaves nothing behind.
  const TScratchDataFolder scratch("corvanta-table");
  if (!scratch.problem().empty()) {
    std::fprintf(stderr, "corvanta-table: %s\n", scratch.problem().c_str());
    return 1;
  }
  // Qt keeps files of its own in the session's runtime folder; without a
  // session it would make one in the temporary folder and leave it there.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) {
    const std::string own = scratch.path() + "runtime";
    if (::mkdir(own.c_str(), 0700) == 0) ::setenv("XDG_RUNTIME_DIR", own.c_str(), 1);
  }
  // The table is drawn into a picture: no display is needed.
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);

  THeadlessMessages messages;
  messages.echoToStderr = true;
  fnSetMessageService(&messages);
  DataFolder = scratch.path();
  fnInitCfgRegister();
  fnSetFixedPreferences();
  fnWriteCfgField(m_CardSize, size);
  fnWriteCfgField(m_CardSet, cardSet);
  fnWriteCfgField(m_BackCard, back);
  fnWriteCfgField(m_PilesTT, "N");
  chooseBackground(background);
  fnSetDisplayFacts(width, height, true);

  const std::string programFolder = fnGetProgramFolder();
  if (!fnLoadResourceLibrary(QString::fromStdString(programFolder))) return 1;
  if (const std::string missing = missingLook(cardSet, back, background); !missing.empty()) return refuse(missing);
  if (!fnLoadGamesFile(programFolder)) {
    std::fprintf(stderr, "corvanta-table: cannot load %s%s\n", programFolder.c_str(), kGamesFileName);
    return 1;
  }
  const int code = fnStrToInt(argv[1]);
  if (MainGame.GameNameOfCode(code).empty()) return refuse("no game has code " + std::string(argv[1]));
  fnSizeSurfaces(width, height);
  TWindowedServices services(nullptr);
  TFrontEnd frontEnd = services.pictureFrontEnd();
  frontEnd.messages = &messages;
  frontEnd.headless.push_back(TSlot::Messages);  // echoed to stderr
  const TFrontEndScope started(frontEnd);
  fnLoadFirstCardSet();
  if (!fnStartShownGame(code, number, false)) return 1;
  std::printf("card size %s\n", fnReadCfgField(m_CardSize).c_str());
  if (!FormImage.save(QString::fromLocal8Bit(argv[8]), "PNG")) {
    std::fprintf(stderr, "corvanta-table: cannot write %s\n", argv[8]);
    return 1;
  }
  return 0;
}

// corvanta-table: draws the dealt table of a game into a PNG, for tests and
// reviews. Runs headless (QT_QPA_PLATFORM=offscreen).
//
//   corvanta-table <game> <number> <width>x<height> <size> <card set> <back> <background> <out.png>
//
// size: N, M, B, S or X (the game may ask for a smaller one, as the program's
// automatic card size does; the size used is printed); card set and back:
// three digits ("001", "029"); background: "default", "colour:<TColor>" or
// the number of a built-in picture.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "app/front_end.h"
#include "app/window/windowed_services.h"
#include "core/cfg_register.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/platform/folders.h"
#include "core/platform/resources.h"
#include "core/preferences.h"
#include "core/text_utils.h"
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

bool chooseBackground(const std::string& text) {
  fnWriteCfgField(m_BackgroundDef, "N");
  fnWriteCfgField(m_CustomizedBackground, "N");
  fnWriteCfgField(m_AdditionalBackground, "N");
  fnWriteCfgField(m_FadeBackground, "N");
  fnWriteCfgField(m_BackgroundBmp, "0");
  fnWriteCfgField(m_BackgroundFixedCol, "0");
  if (text == "default") {
    fnWriteCfgField(m_BackgroundDef, "Y");
    fnWriteCfgField(m_FadeBackground, "Y");
    return true;
  }
  if (text.rfind("colour:", 0) == 0) {
    fnWriteCfgField(m_BackgroundCol, text.substr(7));
    return fnIsAllDigits(text.substr(7));
  }
  if (!fnIsAllDigits(text)) return false;
  fnWriteCfgField(m_BackgroundBmp, text);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 9) return usage();
  const std::string size = argv[4];
  const QStringList window = QString(argv[3]).split('x');
  if (window.size() != 2 || size.size() != 1 || std::string("NMBSX").find(size) == std::string::npos) return usage();
  const int width = window[0].toInt(), height = window[1].toInt();
  if (width < 100 || height < 100 || width > 8000 || height > 8000) return usage();

  THeadlessMessages messages;
  messages.echoToStderr = true;
  fnSetMessageService(&messages);
  // The tool never touches the player's files.
  QTemporaryDir scratch;
  DataFolder = scratch.path().toStdString() + "/";
  fnInitCfgRegister();
  fnSetFixedPreferences();
  fnWriteCfgField(m_CardSize, size);
  fnWriteCfgField(m_CardSet, argv[5]);
  fnWriteCfgField(m_BackCard, argv[6]);
  fnWriteCfgField(m_PilesTT, "N");
  if (!chooseBackground(argv[7])) return usage();
  fnSetDisplayFacts(width, height, true);

  const std::string programFolder = fnGetProgramFolder();
  if (!fnLoadResourceLibrary(QString::fromStdString(programFolder))) return 1;
  if (!fnLoadGamesFile(programFolder)) return 1;
  fnSizeSurfaces(width, height);
  TWindowedServices services(nullptr);
  TFrontEnd frontEnd = services.pictureFrontEnd();
  frontEnd.messages = &messages;
  frontEnd.headless.push_back(TSlot::Messages);  // echoed to stderr
  const TFrontEndScope started(frontEnd);
  fnLoadFirstCardSet();
  if (!fnStartShownGame(fnStrToIntDef(argv[1], -1), argv[2], false)) return 1;
  std::printf("card size %s\n", fnReadCfgField(m_CardSize).c_str());
  if (!FormImage.save(QString::fromLocal8Bit(argv[8]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[8]);
    return 1;
  }
  return 0;
}

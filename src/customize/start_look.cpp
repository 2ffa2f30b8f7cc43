#include "customize/start_look.h"

#include "core/cfg_file.h"
#include "core/cfg_register.h"
#include "core/resource_names.h"
#include "core/text_utils.h"
#include "customize/preference_keys.h"

TStartLook fnStartLook() {
  const TIniDocument cfg = fnCfgFile().document();
  const TLookNames stored = fnStoredLookNames();
  const TLookNames shown = fnWorkingLookNames().value_or(stored);
  const auto text = [&](const char* key, const char* fallback) {
    return cfg.readString(kPreferenceSection, key, fallback);
  };
  TStartLook look;
  look.names = shown;
  if (fnCfgFlag(m_RandomCard)) {
    look.cardSet = fnThreeDigits(fnStrToIntDef(text("Card", "1"), 1));
    look.cardSize = text("Card_Size", "B");
    look.customizedSet = !stored.customizedCardSet.empty();
    look.additionalSet = !look.customizedSet && !stored.additionalCardSet.empty();
    look.names.customizedCardSet = stored.customizedCardSet;
    look.names.additionalCardSet = stored.additionalCardSet;
  } else {
    look.cardSet = fnReadCfgField(m_CardSet);
    look.cardSize = fnReadCfgField(m_CardSize);
    look.customizedSet = fnCfgFlag(m_CustomizedCardSet);
    look.additionalSet = fnCfgFlag(m_AdditionalCardSet);
  }
  if (fnCfgFlag(m_RandomDeck)) {
    look.back = fnThreeDigits(fnStrToIntDef(text("Back_Card", "29"), 29));
    look.customizedDeck = !stored.customizedDeck.empty();
    look.additionalDeck = !look.customizedDeck && !stored.additionalDeck.empty();
    look.names.customizedDeck = stored.customizedDeck;
    look.names.additionalDeck = stored.additionalDeck;
  } else {
    look.back = fnReadCfgField(m_BackCard);
    look.customizedDeck = fnCfgFlag(m_CustomizedDeck);
    look.additionalDeck = fnCfgFlag(m_AdditionalDeck);
  }
  if (fnCfgFlag(m_RandomBackground)) {
    look.customizedBackground = !stored.customizedBackground.empty();
    look.additionalBackground = !look.customizedBackground && !stored.additionalBackground.empty();
    look.defaultBackground = text("Background_Def", "N") == "Y";
    look.picture = fnStrToIntDef(text("Background_bmp", "323"), 0);
    look.fixedColour = fnStrToIntDef(text("Background_Fixed_Col", "0"), 0);
    look.names.customizedBackground = stored.customizedBackground;
    look.names.additionalBackground = stored.additionalBackground;
  } else {
    look.customizedBackground = fnCfgFlag(m_CustomizedBackground);
    look.additionalBackground = fnCfgFlag(m_AdditionalBackground);
    look.defaultBackground = fnCfgFlag(m_BackgroundDef);
    look.picture = fnStrToIntDef(fnReadCfgField(m_BackgroundBmp), 0);
    look.fixedColour = fnStrToIntDef(fnReadCfgField(m_BackgroundFixedCol), 0);
  }
  return look;
}

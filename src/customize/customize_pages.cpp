/*
 * Turns a page index into a new page object, passing on the one state that the pages share and the
 * parent widget. The k...Page constants decide the match, so the order of the cases need not
 * follow the tabs.
 */
#include "customize/customize_pages.h"

#include "customize/animations_page.h"
#include "customize/backgrounds_page.h"
#include "customize/cards_page.h"
#include "customize/decks_page.h"
#include "customize/general_page.h"
#include "customize/sounds_page.h"
#include "customize/skins_page.h"

TCustomizePage* fnMakeCustomizePage(int index, TCustomizeState& state, QWidget* parent) {
  switch (index) {
    case kGeneralPage: return new TGeneralPage(state, parent);
    case kCardsPage: return new TCardsPage(state, parent);
    case kDecksPage: return new TDecksPage(state, parent);
    case kBackgroundsPage: return new TBackgroundsPage(state, parent);
    case kAnimationsPage: return new TAnimationsPage(state, parent);
    case kSoundsPage: return new TSoundsPage(state, parent);
    case kSkinsPage: return new TSkinsPage(state, parent);
    // An index without a case still gives a usable page rather than null.
    default:
      // A page still to come shows empty.
      return new TCustomizePage(state, parent);
  }
}

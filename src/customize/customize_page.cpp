/*
 * Closes the top-level window around the page, not the page itself.
 */
#include "customize/customize_page.h"

void TCustomizePage::closeDialog() { window()->close(); }

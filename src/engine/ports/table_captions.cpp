/*
 * Sends caption drawing to the installed object, or to the silent default when null.
 */
#include "engine/ports/table_captions.h"

namespace {
TTableCaptions silent;
TTableCaptions* current = nullptr;
}  // namespace

void fnSetTableCaptions(TTableCaptions* captions) { current = captions; }
TTableCaptions& fnTableCaptions() { return current ? *current : silent; }

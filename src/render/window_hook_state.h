#pragma once
// The hooks the table window installed for the drawing, as they stand, for
// the program's check that none was left silent.
#include "render/surfaces.h"
#include "render/table_drawing.h"

const TTableHooks& fnTableHooks();
const TWindowHooks& fnWindowHooks();

#include "input/input_hooks.h"

namespace {
TTableInputHooks installed;
}

void fnSetTableInputHooks(TTableInputHooks hooks) { installed = std::move(hooks); }

const TTableInputHooks& fnTableInputHooks() { return installed; }

#include "shell/main_window/window_effects.h"

TWindowEffects WindowEffects;

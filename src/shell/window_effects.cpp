#include "shell/window_effects.h"

TWindowEffects WindowEffects;

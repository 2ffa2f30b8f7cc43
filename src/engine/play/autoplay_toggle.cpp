#include "engine/play/autoplay_toggle.h"

TAutoPlayToggle AutoPlayToggle;

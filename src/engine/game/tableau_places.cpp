#include "engine/game/tableau_places.h"

int16_t TableauX[kTableauPlaces]{};
int16_t TableauY[kTableauPlaces]{};
int16_t TableauAngle[kTableauPlaces]{};

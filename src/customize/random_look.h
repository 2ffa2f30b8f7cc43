#pragma once
// The random look at each new deal: a background, card back or card set
// drawn from the items the player left in the random lists, each kind only
// while its "Random" box is on. The draw changes the register and the names
// the loaders read, never the player's stored choice in Cfg.dat.
void fnApplyRandomLook();
// Builds Rnd_cfg.dat again from the catalogues, keeping the player's exclusions.
void fnRebuildRandomLists();

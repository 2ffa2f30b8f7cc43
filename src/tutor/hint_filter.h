#pragma once
// Which announced moves a hint may show: no whole pile onto an empty pile,
// no shift of a run that already lies in sequence while some pile's top is
// out of sequence, one chosen pile for stock cards in games that deal them
// to the tableau, and nothing that was shown already (or its reverse).

// targetKind: 3 waste, 4 tableau, 5 foundation, 6 reserve.
bool fnHintMoveAllowed(int card, int targetKind, int targetIndex);

// No tableau pile of two or more cards has a face-up top card that could not
// stand on the card beneath it by the pile's rules.
bool fnTableauTopsInSequence();

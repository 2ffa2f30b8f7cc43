#pragma once
// Piles numbered 1, 2, ... whose top card passes play on, and the stock and
// sum preconditions of single games. Pile indexes are from 0.
#include <string>
#include <vector>

// The top card goes under the pile and the next one turns up; then play passes on.
bool fnMoveTopCardToBottom(int pile);
// A top card of its own pile's number passes play to the next pile still
// holding a face-down top card (the clock game only).
bool fnCycleMatchedPile(int pile);
// Every tableau pile but the last holds a card.
bool fnCheckFoundationsFull();
// The stock may turn again unless the stock has turned three single cards
// since tableau piles 1 to 13 were last all filled, and the waste and piles
// 14 to 22 hold cards enough to fill their vacancies.
bool fnCheckSecondRowFilled();
// The stock sizes of the undo steps since piles 1 to 13 were last all
// filled, oldest first: the first four different ones. They are all the
// history the test above reads.
std::vector<int> fnStockSizesSinceRowFull();
// The ranks of the top cards from pile 1 up to the first empty pile total 91.
bool fnIsTopSumNinetyOne();

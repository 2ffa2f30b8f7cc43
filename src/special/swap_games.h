#pragma once
// The swap game: pairs totalling 14 in one row or column of a grid five
// cards wide leave the table; once a game two cards that are no pair may
// change places instead. Apart from it, a card dropped on a pile of the
// swapping build rule is seen passing the card it landed on and going back.

// The two tableau piles (one card each) give each other their card: one
// undo step, no move counted here.
void fnSwapTableauCards(int pileA, int pileB);

// The question before the one exchange of a game. The headless default
// answers yes.
class TSwapQuestion {
 public:
  virtual ~TSwapQuestion() = default;
  virtual bool askExchange() { return true; }
};
void fnSetSwapQuestion(TSwapQuestion* question);
TSwapQuestion& fnSwapQuestion();

// The game registers its press (once at start-up).
void fnRegisterSwapGames();

#pragma once
// The memory games: the run of turned cards from the Ace up, the pairs that
// match, and the places of the twins to find in the pool.
#include <cstdint>
#include <vector>

// Cards turned in order: the length of their run Ace, 2, 3, ... from the
// first card (suits ignored); 0 when a lone card is no Ace or the second
// card already breaks the run.
int fnSequenceRunLength(const std::vector<int>& cards);
// Two turned cards match by rank; with twinsOnly they must also be the same
// card of the two decks.
bool fnIsMemoryMatch(bool twinsOnly, int a, int b);
// The pool pile (index into taken) for each of `twins` cards: each search
// starts at a pile drawn from the stream and takes the next free pile after
// it, wrapping round; -1 when the pool is full.
std::vector<int> fnForgetMeNotPlaces(std::vector<bool> taken, int twins, uint32_t seed);
// Answer cell i matches when it holds the twin (code + 52) of card i.
int fnCountTwinMatches(const std::vector<int>& cards, const std::vector<int>& answers);

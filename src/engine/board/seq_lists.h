#pragma once
// One comma-ended group of three-digit marks per undo or redo step, oldest
// first: "," for a step without a mark, "003," for a step marked 3. List 1
// is UndoSeqList; every other number selects RedoSeqList.
#include <string>
#include <vector>

extern std::string& UndoSeqList;
extern std::string& RedoSeqList;

// Step marks.
inline constexpr int kMarkTableauDrop = 1;
inline constexpr int kMarkRedealCount = 2;
inline constexpr int kMarkRedeal = 3;
inline constexpr int kMarkSpecialMove = 4;

void fnSeqListAppend(int list, const std::string& group);
// List 1 only: the last group becomes the one mark.
void fnSeqListReplaceLast(int code);
// List 1 only: the last group takes one more mark beside those it has.
void fnSeqListAddToLast(int code);
void fnSeqListDropLast(int list);
std::string fnSeqListLast(int list);
// Removes the group before the last; the last one stays.
void fnSeqListDropPrevious(int list);
int fnSeqListCountCode(int list, int code);
bool fnSeqListLastHasCode(int list, int code);
// The groups of a list, newest first.
std::vector<std::string> fnSeqListGroupsNewestFirst(int list);
bool fnSeqGroupHasCode(const std::string& group, int code);
std::string fnSeqListGet(int list);
void fnSeqListSet(int list, const std::string& text);
void fnSeqListClear(int list);
int fnSeqListLength(int list);

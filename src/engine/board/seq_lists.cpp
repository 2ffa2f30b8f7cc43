#include "engine/board/seq_lists.h"

#include "core/text_utils.h"

namespace {
constexpr int kMarkWidth = 3;

std::string& listText(int list) { return list == 1 ? UndoSeqList : RedoSeqList; }

// The comma that ends the group before the last: searched from the
// second-to-last character back to the first.
size_t previousComma(const std::string& text) {
  if (text.size() < 2) return std::string::npos;
  return text.rfind(',', text.size() - 2);
}

int countInGroup(const std::string& group, int code) {
  int count = 0;
  for (size_t i = 0; i + kMarkWidth <= group.size(); i += kMarkWidth)
    if (fnStrToIntDef(group.substr(i, kMarkWidth), -1) == code) ++count;
  return count;
}
}  // namespace

void fnSeqListAppend(int list, const std::string& group) { listText(list) += group + ","; }

void fnSeqListReplaceLast(int code) {
  fnSeqListDropLast(1);
  UndoSeqList += fnZeroPadInt(code, kMarkWidth) + ",";
}

void fnSeqListAddToLast(int code) {
  if (UndoSeqList.empty()) UndoSeqList = ",";
  UndoSeqList.insert(UndoSeqList.size() - 1, fnZeroPadInt(code, kMarkWidth));
}

void fnSeqListDropLast(int list) {
  std::string& text = listText(list);
  const size_t comma = previousComma(text);
  if (comma == std::string::npos) text.clear();
  else text.resize(comma + 1);
}

std::string fnSeqListLast(int list) {
  const std::string& text = listText(list);
  const size_t comma = previousComma(text);
  if (comma != std::string::npos) return text.substr(comma + 1, text.size() - comma - 2);
  if (!text.empty() && text.back() == ',') return text.substr(0, text.size() - 1);
  return text;
}

void fnSeqListDropPrevious(int list) {
  // An empty list has no group to keep; adding one would put it out of step
  // with the snapshots.
  if (listText(list).empty()) return;
  const std::string last = fnSeqListLast(list);
  fnSeqListDropLast(list);
  fnSeqListDropLast(list);
  listText(list) += last + ",";
}

bool fnSeqListLastHasCode(int list, int code) { return countInGroup(fnSeqListLast(list), code) > 0; }

std::vector<std::string> fnSeqListGroupsNewestFirst(int list) {
  const std::string& text = listText(list);
  std::vector<std::string> groups;
  size_t start = 0;
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
    groups.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return {groups.rbegin(), groups.rend()};
}

bool fnSeqGroupHasCode(const std::string& group, int code) { return countInGroup(group, code) > 0; }

int fnSeqListCountCode(int list, int code) {
  int count = 0;
  for (const std::string& group : fnSeqListGroupsNewestFirst(list)) count += countInGroup(group, code);
  return count;
}

std::string fnSeqListGet(int list) { return listText(list); }
void fnSeqListSet(int list, const std::string& text) { listText(list) = text; }
void fnSeqListClear(int list) { listText(list).clear(); }
int fnSeqListLength(int list) { return static_cast<int>(listText(list).size()); }

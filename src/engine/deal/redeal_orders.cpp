#include <vector>

#include "engine/board/board_piles.h"
#include "engine/board/pile_string.h"
#include "engine/deal/redeal.h"

std::vector<int> fnRedealReorder(std::vector<int> gathered) {
  std::vector<int> order;
  order.reserve(gathered.size());
  size_t cursor = gathered.size() / 2;
  while (!gathered.empty()) {
    if (cursor >= gathered.size()) cursor = 0;
    order.push_back(gathered[cursor]);
    gathered.erase(gathered.begin() + static_cast<long>(cursor));
    cursor += order.size() % 2 == 0 ? 5 : 2;
  }
  return order;
}

void fnRemixStock() {
  std::vector<int> stock = fnPileCodes(StockPiles[kStockSlot]);
  std::vector<int> order;
  size_t position = stock.size() / 2;
  while (!stock.empty()) {
    if (position >= stock.size()) position = 0;
    order.push_back(stock[position]);
    stock.erase(stock.begin() + static_cast<long>(position));
    position += stock.size() % 2 == 0 ? 5 : 3;
  }
  StockPiles[kStockSlot] = fnPileOfCodes(order);
}

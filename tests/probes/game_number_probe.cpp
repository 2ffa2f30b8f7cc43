// Prints the game number a freshly started program draws first.
#include <iostream>

#include "core/cfg_register.h"
#include "engine/deal/deal_number.h"

int main() {
  fnInitCfgRegister();
  std::cout << fnNewGameNumber() << '\n';
  return 0;
}

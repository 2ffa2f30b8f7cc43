#pragma once
// Every port and service the engine and the windows call through, in one
// list: the check that the running program answers each with its own
// implementation, never a headless default, reads it.
#include <string>
#include <vector>

struct TPortState {
  std::string name;
  // The program's own implementation is connected: not the headless default,
  // nor a class built on it.
  bool own = false;
};

std::vector<TPortState> fnProgramPorts();

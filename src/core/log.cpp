/*
 * Prints a message to stderr when its topic is named in the comma-separated CORVANTA_LOG variable,
 * or when that lists "all". The topics are read at first use and kept until a reload.
 */
#include "core/log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <sstream>

namespace {

struct TLogTopics {
  bool all = false;
  std::set<std::string, std::less<>> names;
};

TLogTopics readTopics() {
  TLogTopics topics;
  const char* value = std::getenv("CORVANTA_LOG");
  std::istringstream list(value ? value : "");
  for (std::string name; std::getline(list, name, ',');) {
    if (name == "all") topics.all = true;
    else if (!name.empty()) topics.names.insert(name);
  }
  return topics;
}

std::mutex& guard() {
  static std::mutex mutex;
  return mutex;
}

// Callers hold guard(), as a reload replaces the set that a look-up may be searching.
TLogTopics& topics() {
  static TLogTopics instance = readTopics();
  return instance;
}

}  // namespace

bool fnLogEnabled(std::string_view topic) {
  const std::lock_guard lock(guard());
  const TLogTopics& current = topics();
  return current.all || current.names.find(topic) != current.names.end();
}

void fnLog(std::string_view topic, const std::string& text) {
  if (!fnLogEnabled(topic)) return;
  // The precision bounds the topic, since a string_view need not end in a null.
  std::fprintf(stderr, "corvanta[%.*s]: %s\n", static_cast<int>(topic.size()), topic.data(), text.c_str());
}

void fnReloadLogTopics() {
  const std::lock_guard lock(guard());
  topics() = readTopics();
}

#pragma once
// Notes for whoever looks into a run, about what the player never sees (a
// deal that had to step around a rule case, ...). Off unless the environment
// variable CORVANTA_LOG names the topics to write, separated by commas
// ("deal,layout"), or holds "all". Lines go to standard error as
// "corvanta[topic]: text".
#include <string>
#include <string_view>

bool fnLogEnabled(std::string_view topic);
void fnLog(std::string_view topic, const std::string& text);

// Reads CORVANTA_LOG again (it is read once, at the first note).
void fnReloadLogTopics();

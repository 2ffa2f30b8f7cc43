#include "stats/clear_report.h"

#include <algorithm>
#include <filesystem>

#include "core/ascii_case.h"
#include "stats/stat_file_reach.h"
#include "stats/stat_files.h"

namespace {

std::string valuesOf(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string lower = fnAsciiLowerStr(name);
  if (lower.starts_with("stat_prg_") && lower.ends_with(".dat") && name.size() > 13)
    return "The progression of " + name.substr(9, name.size() - 13);
  const std::pair<const char*, const char*> kValues[] = {
      {kStatFile, "The statistics"},       {kWebValuesFile, "The Internet Single Game Values"},
      {kStatLogFile, "The Log records"},   {kHiScoreFile, "The Hi-Scores"},
      {kOverallFile, "The Overall Score"}, {kSeriesScoreFile, "The Series Hi-Scores"},
  };
  for (const auto& [file, values] : kValues)
    if (lower == fnAsciiLowerStr(file)) return values;
  return "The values";
}

}  // namespace

const TClearReport::TFile* TClearReport::find(const std::string& path) const {
  const auto at = std::ranges::find(m_files, path, &TFile::path);
  return at == m_files.end() ? nullptr : &*at;
}

bool TClearReport::reachable(const std::string& path) {
  if (!fnStatFileUnreachable(path)) return true;
  if (!find(path)) m_files.push_back({path, true});
  return false;
}

bool TClearReport::cleared(const std::string& path, bool ok) {
  if (ok) m_cleared.push_back(path);
  else if (!find(path)) m_files.push_back({path, fnStatFileUnreachable(path)});
  return ok;
}

void TClearReport::add(const TClearReport& other) {
  for (const TFile& file : other.m_files)
    if (!find(file.path)) m_files.push_back(file);
  m_cleared.insert(m_cleared.end(), other.m_cleared.begin(), other.m_cleared.end());
}

std::vector<std::string> TClearReport::files() const {
  std::vector<std::string> paths;
  for (const TFile& file : m_files) paths.push_back(file.path);
  return paths;
}

bool TClearReport::unreadable(const std::string& path) const {
  const TFile* file = find(path);
  return file && file->unreadable;
}

bool TClearReport::anyCleared() const {
  return std::ranges::any_of(m_cleared, [this](const std::string& path) { return !find(path); });
}

std::string fnClearFailureMessage(const TClearReport& report, const std::string& verb, const std::string& whose) {
  if (report.complete()) return {};
  std::string message;
  for (const std::string& path : report.files())
    message += valuesOf(path) + whose + " could not be " + verb + ": the file " + path + " cannot be " +
               (report.unreadable(path) ? "read" : "written") + ".\n";
  if (report.anyCleared()) message += "Everything else has been " + verb + ".";
  else message.pop_back();
  return message;
}

std::string fnUnreadableValuesText(const std::string& path) {
  if (!fnStatFileUnreachable(path)) return {};
  return valuesOf(path) + " cannot be shown: the file " + path + " cannot be read.";
}

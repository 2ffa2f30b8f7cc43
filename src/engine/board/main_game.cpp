#include "engine/board/main_game.h"

#include <algorithm>

#include "core/data_folder.h"
#include "core/file_cache.h"
#include "core/line_file.h"
#include "core/messages.h"
#include "core/text_utils.h"
#include "engine/board/column_text.h"

namespace {

// A custom game record: 30 lines from the file's second line on.
constexpr size_t kRecordLines = 30;

struct TCustomRecord {
  std::string head;      // code, name, base code
  std::string ruleLine;  // the record's second line
};

bool fnReadCustomRecords(std::vector<TCustomRecord>& records) {
  records.clear();
  const std::string path = fnFindFileCaseless(DataFolder, "GAM_CUST.DAT");
  std::vector<std::string> lines;
  if (path.empty() || !fnReadLineFile(path, lines)) return false;
  for (size_t k = 1; k < lines.size(); k += kRecordLines)
    records.push_back({lines[k], k + 1 < lines.size() ? lines[k + 1] : std::string()});
  return true;
}

std::string fnRecordCodeText(const TCustomRecord& r) { return fnColumnText(r.head, 1, 4); }
std::string fnRecordNameField(const TCustomRecord& r) { return fnColumnText(r.head, 5, 50); }
std::string fnRecordBaseText(const TCustomRecord& r) { return fnColumnText(r.head, 55, 4); }

std::string fnNameKey(const std::string& name) { return fnLowerLatin1(fnRTrimStr(name)); }

std::string fnCatalogueName(const std::string& line) { return fnColumnText(line, 11, 50); }
int fnCatalogueCode(const std::string& line) { return fnStrToIntDef(fnColumnText(line, 5, 3), -1); }

bool fnLessNoCase(const std::string& a, const std::string& b) { return fnLowerLatin1(a) < fnLowerLatin1(b); }

}  // namespace

void TMainGame::CreateLists() {
  m_Catalogue.clear();
  m_PileTips.clear();
  m_SpareList.clear();
}

void TMainGame::FreeLists() { CreateLists(); }

int TMainGame::CatalogIndexOfCode(int code) const {
  if (code < 0 || code >= kFirstCustomCode) return -1;
  const auto direct = static_cast<size_t>(code);
  if (direct < m_Catalogue.size() && fnCatalogueCode(m_Catalogue[direct]) == code) return code;
  for (size_t i = 0; i < m_Catalogue.size(); ++i)
    if (fnCatalogueCode(m_Catalogue[i]) == code) return static_cast<int>(i);
  return -1;
}

int TMainGame::GameCodeOfName(const std::string& name) const {
  const std::string wanted = fnNameKey(name);
  for (const auto& line : m_Catalogue)
    if (fnNameKey(fnCatalogueName(line)) == wanted) return fnCatalogueCode(line);
  return CustomCodeOfName(name);
}

std::string TMainGame::GameNameOfCode(int code) const {
  if (code >= kFirstCustomCode) return CustomNameOfCode(code);
  const int index = CatalogIndexOfCode(code);
  return index < 0 ? std::string() : fnRTrimStr(fnCatalogueName(m_Catalogue[static_cast<size_t>(index)]));
}

int TMainGame::GameTypeOfCode(int code) const {
  if (code >= kFirstCustomCode) return kCustomGameType;
  const int index = CatalogIndexOfCode(code);
  if (index < 0) return -1;
  return fnStrToIntDef(fnColumnText(m_Catalogue[static_cast<size_t>(index)], 1, 3), -1);
}

int TMainGame::CustomCodeOfName(const std::string& name) const {
  std::vector<TCustomRecord> records;
  fnReadCustomRecords(records);
  const std::string wanted = fnNameKey(name);
  int found = -1;
  for (const auto& record : records) {
    const int code = fnStrToIntDef(fnRecordCodeText(record), -1);
    if (code >= 0 && fnNameKey(fnRecordNameField(record)) == wanted) found = code;
  }
  return found;
}

std::string TMainGame::CustomNameOfCode(int code) const {
  std::vector<TCustomRecord> records;
  fnReadCustomRecords(records);
  for (const auto& record : records)
    if (fnStrToIntDef(fnRecordCodeText(record), 0) == code) return fnRTrimStr(fnRecordNameField(record));
  return {};
}

bool TMainGame::CustomBaseGame(int code, int& baseCode, std::string& ruleLine) const {
  baseCode = -1;
  std::vector<TCustomRecord> records;
  fnReadCustomRecords(records);
  for (const auto& record : records) {
    if (fnStrToIntDef(fnRecordCodeText(record), 0) != code) continue;
    baseCode = fnStrToIntDef(fnRecordBaseText(record), -1);
    ruleLine = record.ruleLine;
    return true;
  }
  return false;
}

bool TMainGame::ReadCustomGames(std::vector<std::string>& names, std::vector<std::string>& codes,
                                std::vector<std::string>& baseCodes, std::vector<std::string>& ruleHeads) const {
  names.clear();
  codes.clear();
  baseCodes.clear();
  ruleHeads.clear();
  std::vector<TCustomRecord> records;
  if (!fnReadCustomRecords(records)) return false;
  std::stable_sort(records.begin(), records.end(), [](const TCustomRecord& a, const TCustomRecord& b) {
    return fnLessNoCase(fnRecordNameField(a), fnRecordNameField(b));
  });
  for (const auto& record : records) {
    names.push_back(fnRecordNameField(record));
    codes.push_back(fnRecordCodeText(record));
    baseCodes.push_back(fnRecordBaseText(record));
    ruleHeads.push_back(fnColumnText(record.ruleLine, 1, 7));
  }
  return true;
}

std::vector<std::string> TMainGame::AllGameNames() const {
  std::vector<std::string> list;
  for (const auto& line : m_Catalogue) list.push_back(fnCatalogueName(line));
  std::vector<TCustomRecord> records;
  fnReadCustomRecords(records);
  for (const auto& record : records) list.push_back(fnRTrimStr(fnRecordNameField(record)));
  std::stable_sort(list.begin(), list.end(), fnLessNoCase);
  return list;
}

int TMainGame::GameNameIndex(const std::vector<std::string>& names, int code) const {
  return code < 0 ? -1 : fnIndexOfTrimmed(names, GameNameOfCode(code));
}

bool TMainGame::CheckScreenForGame(int code, int screenWidth) const {
  if (screenWidth >= 650) return true;
  int lookedUp = code;
  if (code >= kFirstCustomCode) {
    std::string ruleLine;
    CustomBaseGame(code, lookedUp, ruleLine);
  }
  const int index = CatalogIndexOfCode(lookedUp);
  if (index < 0) return true;
  if (fnColumnText(m_Catalogue[static_cast<size_t>(index)], 9, 1) != "1") return true;
  fnShowInfoMsg("Your video card's display is 640x480 pixels.\nYou can't play: " + GameNameOfCode(code) +
                "\nPlease set your screen resolution to 800x600 pixels or higher.");
  return false;
}

void TMainGame::LoadPileTipLines(const std::string& path, const std::string& tag) {
  m_PileTips.clear();
  std::string bytes;
  if (tag.empty() || !fnReadFileBytesCached(path, bytes)) return;
  const std::vector<std::string> lines = fnSplitLines(bytes);
  const auto starts = [&tag](const std::string& line) { return line.compare(0, tag.size(), tag) == 0; };
  auto first = std::find_if(lines.begin(), lines.end(), starts);
  for (auto it = first; it != lines.end() && starts(*it); ++it) m_PileTips.push_back(*it);
}

bool TMainGame::PileTipRawValue(const std::string& key, std::string& rawValue) const {
  rawValue.clear();
  const std::string prefix = key + "=";
  for (const auto& line : m_PileTips) {
    if (line.compare(0, prefix.size(), prefix) != 0) continue;
    rawValue = line.substr(prefix.size());
    return true;
  }
  return false;
}

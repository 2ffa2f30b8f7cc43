#include "render/shown_pictures.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <list>

#include "core/platform/jpeg_decode.h"
#include "core/platform/resources.h"
#include "core/resource_names.h"
#include "render/card_images.h"
#include "render/picture_reader.h"

namespace {

// The table, the Customize dialog's sample and a tiled add-on: a few at once.
constexpr size_t kKeptPictures = 4;

struct TKeptPicture {
  std::string source;  // the file's path with its size and time, or the add-on library and key
  QSize asked;         // the area it was decoded for
  QImage picture;
};

std::list<TKeptPicture> kept;

QString q(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<int>(text.size())); }

std::string fileIdentity(const std::string& path) {
  std::error_code error;
  // The name as the readers open it.
  const std::filesystem::path file(QFile::encodeName(q(path)).toStdString());
  const auto bytes = std::filesystem::file_size(file, error);
  if (error) return {};
  const auto time = std::filesystem::last_write_time(file, error);
  if (error) return {};
  return path + '\n' + std::to_string(bytes) + '\n' + std::to_string(time.time_since_epoch().count());
}

// Whether a part decoded for `asked` serves an area of `shown`: it covers
// that area, or it is all the picture has on that side.
bool serves(const TKeptPicture& entry, QSize shown) {
  const QSize part = entry.picture.size();
  return (part.width() >= shown.width() || part.width() < entry.asked.width()) &&
         (part.height() >= shown.height() || part.height() < entry.asked.height());
}

std::list<TKeptPicture>::iterator find(const std::string& source) {
  return std::find_if(kept.begin(), kept.end(), [&](const TKeptPicture& entry) { return entry.source == source; });
}

void keep(TKeptPicture entry) {
  if (const auto old = find(entry.source); old != kept.end()) kept.erase(old);
  kept.push_front(std::move(entry));
  if (kept.size() > kKeptPictures) kept.pop_back();
}

}  // namespace

QImage fnShownPicturePart(const std::string& path, QSize shown, std::string* refusal) {
  refusal->clear();
  const std::string source = fileIdentity(path);
  if (source.empty()) return fnLoadPicturePart(path, shown, refusal);
  if (const auto entry = find(source); entry != kept.end()) {
    if (serves(*entry, shown)) {
      kept.splice(kept.begin(), kept, entry);
      return entry->picture;
    }
    // A larger area: the one decoded next serves both.
    shown = shown.expandedTo(entry->asked);
  }
  QImage picture = fnLoadPicturePart(path, shown, refusal);
  if (!picture.isNull()) keep({source, shown, picture});
  return picture;
}

QImage fnShownAddOnBackground(const std::string& key) {
  const TResourceLibrary* library = fnAddOnLibrary(kBackgroundLibraryFile);
  if (library == nullptr) return {};
  const std::string source = "plus\n" + library->path().toStdString() + '\n' + key;
  if (const auto entry = find(source); entry != kept.end()) {
    kept.splice(kept.begin(), kept, entry);
    return entry->picture;
  }
  QImage picture = fnOpaque(fnDecodeJpeg(fnAddOnBackgroundJpeg(q(key))));
  if (!picture.isNull()) keep({source, QSize(), picture});
  return picture;
}

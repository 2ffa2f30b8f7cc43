#pragma once
// The player's own decks ("custom decks/<name>.bmp") and card sets
// ("custom card sets/<name>.crs") in the data folder: their paths, the check
// of the names typed for them, and the safe write of their pictures.
#include <QImage>
#include <QString>
#include <string>
#include <vector>

std::string fnCustomDeckPath(const std::string& name);
std::string fnCustomCardSetPath(const std::string& name);

// The player's card sets: the ".crs" files of the data folder, by name.
std::vector<std::string> fnCustomCardSetNames();

// Why a typed name cannot name a deck or set file ("what" is "Deck" or
// "Card Set"); empty when it can.
std::string fnCustomNameProblem(const QString& name, const std::string& what);

// Writes the picture as a Windows bitmap at Path, creating its folder when
// missing. The file is replaced only by a complete new one: on failure the
// old file stays and Reason says why.
bool fnSavePictureFile(const QImage& picture, const std::string& path, std::string& reason);

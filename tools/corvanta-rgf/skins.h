#pragma once
// The program's skins: a style sheet per skin with the pictures it draws
// with, packed into the skin archive, and the skin list that names them.
#include <QString>

class Bundle;

// Adds every skin to the archive's bundle and writes the list file.
void addSkins(Bundle& archive, const QString& listPath);

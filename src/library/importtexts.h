#pragma once

#include <QString>

// Why a file of an import was not stored, as the user reads it.
namespace ImportTexts {

inline const QString unreadableFile = QStringLiteral("не вдалося розібрати файл");
inline const QString notSaved = QStringLiteral("не вдалося зберегти");

} // namespace ImportTexts

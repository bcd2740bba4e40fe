#pragma once

#include <QString>

// File paths as the file system compares them: without regard to case on Windows, by their exact characters
// elsewhere. The store keys battles by path, so a path must name its file one way however it was typed or found.
namespace FilePaths {

inline constexpr Qt::CaseSensitivity caseSensitivity =
#if defined(Q_OS_WIN)
    Qt::CaseInsensitive;
#else
    Qt::CaseSensitive;
#endif

// The path as the file system spells the file, where names ignore case and the file exists: "c:/games/X.wotreplay"
// and "C:/Games/x.wotreplay" give the same string. Elsewhere, and for a file that is gone, the path unchanged.
QString fileSystemSpelling(const QString& path);

// A key under which two paths are equal exactly when the file system takes them for the same name.
QString key(const QString& path);

} // namespace FilePaths

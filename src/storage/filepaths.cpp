/*
 * Gives each path one spelling per file: on case-insensitive systems the canonical path of an
 * existing file, and case-folded keys for comparing.
 */
#include "storage/filepaths.h"

#include <QFileInfo>

namespace FilePaths {

QString fileSystemSpelling(const QString& path)
{
    if constexpr (caseSensitivity == Qt::CaseSensitive)
        return path;
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

QString key(const QString& path)
{
    return caseSensitivity == Qt::CaseSensitive ? path : path.toCaseFolded();
}

} // namespace FilePaths

#include "fileoutput/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace WholeFile {

namespace {

// The system's words only where it reported an error: a writer that gave up on its own content leaves none.
WriteResult failure(WriteProblem problem, const QFileDevice& file)
{
    return {problem, file.error() == QFileDevice::NoError ? QString() : file.errorString()};
}

// The problem of a device whose open, write or commit failed. Qt reports only ENOSPC as a ResourceError of a write;
// the rest is told from what the file system shows.
WriteProblem problemOf(const QFileDevice& file, const QFileInfo& target)
{
    if (file.error() == QFileDevice::ResourceError)
        return WriteProblem::DiskFull;
    const QFileInfo folder(target.absolutePath());
    if (!folder.isWritable() || (target.exists() && !target.isWritable()))
        return WriteProblem::NotPermitted;
    return WriteProblem::Failed;
}

// What the content and its last bytes came to: flushing writes what is still buffered, so that a full disk shows
// before the file is committed. QSaveFile itself discards the file only for a failed write, not for a failed flush.
bool contentWritten(QFileDevice& file, const std::function<bool(QIODevice& device)>& writeContent)
{
    const bool made = writeContent(file);
    const bool flushed = file.flush();
    return made && flushed && file.error() == QFileDevice::NoError;
}

WriteResult writeDirectly(const QFileInfo& target, const std::function<bool(QIODevice& device)>& writeContent)
{
    QFile file(target.filePath());
    if (!file.open(QIODevice::WriteOnly))
        return failure(problemOf(file, target), file);
    if (!contentWritten(file, writeContent))
        return failure(problemOf(file, target), file);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return failure(problemOf(file, target), file);
    return {};
}

} // namespace

WriteResult write(const QString& filePath, const std::function<bool(QIODevice& device)>& writeContent)
{
    const QFileInfo target(filePath);
    if (target.isDir())
        return {WriteProblem::IsFolder, {}};
    if (!QFileInfo(target.absolutePath()).isDir())
        return {WriteProblem::FolderMissing, {}};
    if (target.exists() && !target.isFile())
        return writeDirectly(target, writeContent);

    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return failure(problemOf(file, target), file);
    if (!contentWritten(file, writeContent)) {
        const WriteResult result = failure(problemOf(file, target), file);
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return result;
    }
    if (!file.commit())
        return failure(problemOf(file, target), file);
    return {};
}

WriteResult write(const QString& filePath, const QByteArray& content)
{
    return write(filePath, [&content](QIODevice& device) { return writeAll(device, content); });
}

bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = device.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace WholeFile

#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// A file the user asked for, written whole or not at all. The content goes to a temporary file beside the target,
// which takes the target's name only once every byte is written: a failed write (a full disk, a writer that gives up)
// leaves no partial file, and a file already at the target stays as it was. A target that is not a regular file (a
// device such as /dev/stdout, a pipe) has nothing to rename over and is written directly.
namespace WholeFile {

// Why a file was not written, for the message that says it; the texts live with whoever shows them.
enum class WriteProblem
{
    None,
    FolderMissing, // the folder it goes into is not there (or is a file)
    IsFolder,      // the target is a folder
    NotPermitted,  // the folder or the file may not be written: no permission, or a read-only file system
    DiskFull,      // no space left on the device
    Failed,        // anything else; the detail is the system's own words
};

struct WriteResult
{
    WriteProblem problem = WriteProblem::None;
    QString detail; // the system's description of the failure (QFileDevice::errorString()), for a log or Failed

    bool written() const { return problem == WriteProblem::None; }
    explicit operator bool() const { return written(); }
};

// Opens the file and hands it to writeContent, which returns false when it could not make its content (a picture
// that does not encode, a document that does not print); the file is then not written either.
WriteResult write(const QString& filePath, const std::function<bool(QIODevice& device)>& writeContent);
WriteResult write(const QString& filePath, const QByteArray& content);

// Writes every byte to the device. A write that takes only part (a disk filling up) is followed by one for the rest,
// which fails with the system's reason for the device to report.
bool writeAll(QIODevice& device, const QByteArray& bytes);

} // namespace WholeFile

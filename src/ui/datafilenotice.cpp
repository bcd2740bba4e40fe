/*
 * Turns the user's rejected game data files into a warning text and shows it once they have been
 * read. showWhenRead runs rejectedUserDataFiles on the background pool and watches the result with
 * a watcher that belongs to the window; when it finishes, text() joins an intro with one line per
 * file from lineOf and a warning opens only when that text is not empty.
 */
#include "ui/datafilenotice.h"

#include "background/backgroundpool.h"
#include "gamedata/userdatafile.h"
#include "ui/datafiletexts.h"

#include <QFutureWatcher>
#include <QLocale>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace DataFileNotice {

namespace {

constexpr double bytesPerMebibyte = 1024.0 * 1024.0;
// Enough digits for every bound in GameDataLimits: 0.001, 20 000, 16 777 215.
constexpr int boundDigits = 10;

// One decimal in the user's locale: 1 572 864 bytes give 1.5, with the locale's decimal mark.
QString mebibytes(qint64 bytes)
{
    return QLocale().toString(double(bytes) / bytesPerMebibyte, 'f', 1);
}

QString bound(double value)
{
    return QLocale().toString(value, 'g', boundDigits);
}

QString lineOf(const RejectedDataFile& file)
{
    const DataProblem& problem = file.problem;
    switch (problem.kind) {
    case DataProblem::Kind::Unreadable:
        return DataFileTexts::unreadable().arg(file.path);
    case DataProblem::Kind::TooLarge:
        return DataFileTexts::tooLarge().arg(file.path, mebibytes(problem.fileBytes),
                                             mebibytes(GameDataLimits::largestFileBytes));
    case DataProblem::Kind::WrongHeader:
        return DataFileTexts::wrongHeader().arg(file.path, problem.expected);
    case DataProblem::Kind::MalformedLine:
        return DataFileTexts::malformedLine().arg(file.path).arg(problem.line);
    case DataProblem::Kind::BadValue:
        if (problem.allowed)
            return DataFileTexts::valueOutside()
                .arg(file.path)
                .arg(problem.line)
                .arg(problem.columnName, problem.found, bound(problem.allowed->lowest),
                     bound(problem.allowed->highest));
        return DataFileTexts::valueUnfit().arg(file.path).arg(problem.line).arg(problem.columnName, problem.found);
    }
    // Reached only for a kind the switch does not list, which then gives an empty line.
    return {};
}

} // namespace

QString text(const QList<RejectedDataFile>& files)
{
    if (files.isEmpty())
        return {};
    QStringList lines{DataFileTexts::intro()};
    for (const RejectedDataFile& file : files)
        lines << lineOf(file);
    return lines.join(u'\n');
}

void showWhenRead(QWidget* window)
{
    // Owned by the window: when it closes first, the result is dropped.
    auto* reading = new QFutureWatcher<QList<RejectedDataFile>>(window);
    QObject::connect(reading, &QFutureWatcherBase::finished, window, [reading, window] {
        // deleteLater rather than delete, since the watcher's result is read on the next line and
        // this runs inside its own signal.
        reading->deleteLater();
        const QString message = text(reading->result());
        if (message.isEmpty())
            return;
        auto* box = new QMessageBox(QMessageBox::Warning, DataFileTexts::title(), message, QMessageBox::Ok, window);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // open() shows the box without blocking the window, and WA_DeleteOnClose frees it once
        // closed.
        box->open();
    });
    reading->setFuture(QtConcurrent::run(BackgroundPool::instance(), rejectedUserDataFiles));
}

} // namespace DataFileNotice

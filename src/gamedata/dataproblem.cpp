/*
 * Words a DataProblem in English from its kind and parts, and puts a rejected file's path before
 * it.
 */
#include "gamedata/dataproblem.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double bytesPerMebibyte = 1024.0 * 1024.0;

QString mebibytes(qint64 bytes)
{
    // One decimal place: 1,572,864 bytes give "1.5", and the 2 MiB limit gives "2.0".
    return QString::number(double(bytes) / bytesPerMebibyte, 'f', 1);
}

} // namespace

QString DataProblem::text() const
{
    switch (kind) {
    case Kind::Unreadable:
        return u"the file cannot be read"_s;
    case Kind::TooLarge:
        return u"the file has %1 MiB, more than the %2 MiB any game data file needs, and was not read"_s.arg(
            mebibytes(fileBytes), mebibytes(GameDataLimits::largestFileBytes));
    case Kind::WrongHeader:
        return u"line %1: the header should be \"%2\""_s.arg(line).arg(expected);
    case Kind::MalformedLine:
        return u"line %1: %2"_s.arg(line).arg(expected);
    case Kind::BadValue:
        // The three texts go into one arg call, which fills %3 to %5 in a single pass, so a
        // percent sign inside the found text is not taken for a marker.
        return u"line %1: column %2 (%3) should be %4, not \"%5\""_s.arg(line).arg(column).arg(columnName, expected,
                                                                                               found);
    }
    return {};
}

QString RejectedDataFile::text() const
{
    return u"%1: %2"_s.arg(path, problem.text());
}

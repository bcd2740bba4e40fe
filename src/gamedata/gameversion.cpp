/*
 * Finds a version in free text and writes it back out. fromText looks for the first number that
 * contains a dot and splits it into at most maxParts numbers. toString prints those numbers,
 * dropping trailing zeros after the second.
 */
#include "gamedata/gameversion.h"

#include <QStringList>

namespace {

bool isDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

// Length of the run of digits and dots that starts at `start`, without a trailing dot.
qsizetype versionRunLength(QStringView text, qsizetype start)
{
    qsizetype end = start;
    // A dot joins the run only when a digit follows it, so in "1.6." the run is "1.6" and the
    // final dot is left out.
    while (end < text.size() &&
           (isDigit(text[end]) || (text[end] == u'.' && end + 1 < text.size() && isDigit(text[end + 1]))))
        ++end;
    return end - start;
}

} // namespace

GameVersion GameVersion::fromText(QStringView text)
{
    for (qsizetype start = 0; start < text.size(); ++start) {
        // A run starts only at the first digit of a number, so in "v12.3" no second run is tried
        // from "2".
        if (!isDigit(text[start]) || (start > 0 && isDigit(text[start - 1])))
            continue;
        const QStringView run = text.sliced(start, versionRunLength(text, start));
        // A plain number such as "#1461" has no dot, so the scan moves on to the next number.
        if (!run.contains(u'.'))
            continue;
        GameVersion version;
        int index = 0;
        for (const QStringView part : run.split(u'.')) {
            bool valid = false;
            const int number = part.toInt(&valid);
            // Only overflow of int can fail here, and it makes the whole text invalid; later runs
            // are not tried.
            if (!valid)
                return {};
            if (index < maxParts)
                version.m_parts[index++] = number;
        }
        version.m_valid = true;
        return version;
    }
    return {};
}

QString GameVersion::toString() const
{
    if (!m_valid)
        return {};
    int last = maxParts - 1;
    while (last > 1 && m_parts[last] == 0)
        --last;
    QStringList parts;
    for (int index = 0; index <= last; ++index)
        parts.append(QString::number(m_parts[index]));
    return parts.join(u'.');
}

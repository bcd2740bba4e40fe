#include "report/battlemapsection.h"

#include "analysis/positions/battletracks.h"
#include "report/battlemap.h"
#include "report/reportfragments.h"
#include "report/reportlook.h"

#include <QBuffer>
#include <QByteArray>
#include <QDebug>
#include <QFileInfo>
#include <QImage>

namespace BattleMapSection {

namespace {

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        qWarning() << "The battle map could not be encoded as PNG";
        return {};
    }
    return bytes;
}

bool hasPositions(const ParsedReplay& replay)
{
    return replay.positions && replay.positions->sampleCount() > 0;
}

} // namespace

int drawnPixels(ReportMedium medium)
{
    return medium == ReportMedium::Print ? 2 * shownPixels : shownPixels;
}

// An unknown arena is told first: reading the file again would not draw its map either.
QString html(const ParsedReplay& replay, ReportMedium medium)
{
    using namespace ReportFragments;
    const ReportLook& look = reportLook(medium);
    QString section = battleMapHeading.arg(look.sectionHeading);
    const BattleTracks tracks = battleTracks(replay);
    if (!tracks.arena)
        return section + unknownArenaNotice.arg(look.quietNotice);
    if (!hasPositions(replay)) {
        // The store keeps no positions: they come from the file, which may be gone since.
        if (!replay.filePath.isEmpty() && !QFileInfo::exists(replay.filePath))
            return section + replayFileGoneNotice.arg(look.quietNotice, replay.filePath.toHtmlEscaped());
        return section + noPositionsNotice.arg(look.quietNotice);
    }
    const QImage map =
        drawBattleMap(tracks, replay.shotEvents.value_or(QList<ShotEvent>()), drawnPixels(medium), medium);
    const QByteArray png = pngBytes(map);
    if (png.isEmpty())
        return section + noPositionsNotice.arg(look.quietNotice);
    return section + battleMapPicture.arg(QString::fromLatin1(png.toBase64()), QString::number(shownPixels));
}

} // namespace BattleMapSection

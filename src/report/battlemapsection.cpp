/*
 * Builds the report's battle-map section: a heading, then either the drawn map or one escaped line
 * saying why there is none. html first asks missingMap, which checks the arena before the
 * positions and the replay file on disk, and noticeText turns any reason into words. Otherwise the
 * map is drawn at drawnPixels for the medium. With a ReportImages list the picture is appended
 * under a fixed name and the HTML refers to it by that name; without one the PNG is embedded as
 * base64, and a failed encoding falls back to the no-positions notice.
 */
#include "report/battlemapsection.h"

#include "pictures/battlemap.h"
#include "report/reportfragments.h"
#include "report/reportlog.h"
#include "report/reportlook.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>

namespace BattleMapSection {

namespace {

// Encodes through a QBuffer into an in-memory array; an empty result stands for failure of either
// the open or the save, and html reads it that way.
QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        qCWarning(reportLog) << "The battle map could not be encoded as PNG";
        return {};
    }
    return bytes;
}

// The name the HTML gives a map handed beside it.
const QString mapImageName = QStringLiteral("battle-map.png");

// A positions set that is present but holds no samples counts as no positions.
bool hasPositions(const ParsedReplay& replay)
{
    return replay.positions && replay.positions->sampleCount() > 0;
}

} // namespace

// For Print this is 2 × 600 = 1200 pixels, still shown at 600, so paper gets twice the density in
// the same space.
int drawnPixels(ReportMedium medium)
{
    return medium == ReportMedium::Print ? 2 * shownPixels : shownPixels;
}

// An unknown arena is told first: reading the file again would not draw its map either.
std::optional<MissingMap> missingMap(const ParsedReplay& replay, const BattleTracks& tracks)
{
    if (!tracks.arena)
        return MissingMap::UnknownArena;
    if (hasPositions(replay))
        return std::nullopt;
    // An empty file path skips the existence check, so a replay without a path reports
    // NoPositions, not ReplayFileGone.
    if (!replay.filePath.isEmpty() && !QFileInfo::exists(replay.filePath))
        return MissingMap::ReplayFileGone;
    return MissingMap::NoPositions;
}

QString noticeText(MissingMap reason, const QString& replayFilePath)
{
    switch (reason) {
    case MissingMap::UnknownArena:
        return ReportFragments::unknownArenaText();
    case MissingMap::ReplayFileGone:
        return ReportFragments::replayFileGoneText().arg(replayFilePath);
    // NoPositions leaves the switch so that the return after it also covers any value outside the
    // three cases.
    case MissingMap::NoPositions:
        break;
    }
    return ReportFragments::noPositionsText();
}

QString html(const ParsedReplay& replay, const BattleTracks& tracks, ReportMedium medium, ReportImages* separate)
{
    const ReportLook& look = reportLook(medium);
    const QString section = ReportFragments::battleMapHeading().arg(look.sectionHeading);
    // The notice text is plain text and may contain the file path, so it is escaped before it goes
    // into the HTML.
    const auto notice = [&](MissingMap reason) {
        return section + ReportFragments::battleMapNotice.arg(look.quietNotice,
                                                              noticeText(reason, replay.filePath).toHtmlEscaped());
    };
    if (const std::optional<MissingMap> missing = missingMap(replay, tracks))
        return notice(*missing);
    // Missing shot events become an empty list, so the map is drawn from the tracks alone.
    const QImage map =
        drawBattleMap(tracks, replay.shotEvents.value_or(QList<ShotEvent>()), drawnPixels(medium), medium);
    // Each call hands the picture over under the same mapImageName.
    if (separate) {
        separate->append({mapImageName, map});
        return section + ReportFragments::battleMapPictureNamed.arg(mapImageName, QString::number(shownPixels));
    }
    const QByteArray png = pngBytes(map);
    // A map that cannot be encoded is reported in the same way as a battle without positions.
    if (png.isEmpty())
        return notice(MissingMap::NoPositions);
    return section +
           ReportFragments::battleMapPicture.arg(QString::fromLatin1(png.toBase64()), QString::number(shownPixels));
}

} // namespace BattleMapSection

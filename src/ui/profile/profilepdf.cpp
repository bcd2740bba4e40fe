/*
 * Turns a profile into a printed document. chartPictures draws the class pie and the three trend
 * charts in the paper look as images. ProfileDocument::html puts them together with the profile
 * and the filter's description, and the result goes to a PDF file through ReportPdf or to the
 * print preview. Both get the same footer, dated on the day of the call. The file name offered for
 * saving is also built here, from the player's name and a day.
 */
#include "ui/profile/profilepdf.h"

#include "report/profiledocument.h"
#include "report/reportpdf.h"
#include "ui/printpreview.h"
#include "ui/profile/profilecharts.h"
#include "ui/profile/profilepagetexts.h"

#include <QDate>
#include <QSize>

namespace ProfilePdf {

namespace {

// The pictures of the charts on paper, in pixels; the document scales them to the page's width.
const QSize classChartSize(1000, 380);
const QSize trendChartSize(1000, 420);

QList<ProfileDocument::ChartPicture> chartPictures(const PlayerProfile& profile)
{
    using namespace ProfileCharts;
    using Texts = ProfilePageTexts;
    // A profile without battles gets no pictures at all, not empty charts.
    if (profile.overall.battlesPlayed() == 0)
        return {};
    // The pie comes first, then damage, win rate and rating; each chart is drawn into an image of
    // its fixed size.
    return {
        {Texts::chartTitle(),
         picture(classChart(ProfileTables::classShares(profile.overall), Look::Paper), classChartSize)},
        {Texts::damageChartTitle(), picture(damageChart(profile.trends, Look::Paper), trendChartSize)},
        {Texts::winRateChartTitle(), picture(winRateChart(profile.trends, Look::Paper), trendChartSize)},
        {Texts::ratingChartTitle(), picture(ratingChart(profile.trends, Look::Paper), trendChartSize)},
    };
}

} // namespace

QString suggestedFileName(const QString& playerName, const QDate& day)
{
    QString name = playerName;
    // Any character other than a letter, a digit, "_" or "-" becomes "_": "[X] Y" turns into
    // "_X__Y".
    for (QChar& character : name) {
        if (!character.isLetterOrNumber() && character != u'_' && character != u'-')
            character = u'_';
    }
    // Underscores are trimmed only at the ends, so "_X__Y" becomes "X__Y" and inner runs stay.
    while (name.startsWith(u'_'))
        name.remove(0, 1);
    while (name.endsWith(u'_'))
        name.chop(1);
    const QString date = day.toString(Qt::ISODate);
    using Texts = ProfilePageTexts;
    return name.isEmpty() ? Texts::pdfFileNameWithoutPlayer.arg(date) : Texts::pdfFileName.arg(name, date);
}

WholeFile::WriteResult print(const PlayerProfile& profile, const QString& filterDescription, const QString& filePath)
{
    // The footer takes today's date at the moment of printing, not the day given to
    // suggestedFileName.
    return ReportPdf::printHtml(ProfileDocument::html(profile, chartPictures(profile), filterDescription),
                                ProfileDocument::footerLine(profile, QDate::currentDate()), filePath);
}

void preview(const PlayerProfile& profile, const QString& filterDescription, QWidget* parent)
{
    PrintPreview::open(ProfileDocument::html(profile, chartPictures(profile), filterDescription),
                       ProfileDocument::footerLine(profile, QDate::currentDate()), parent);
}

} // namespace ProfilePdf

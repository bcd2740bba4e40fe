/*
 * Turns a WN8 or efficiency band into its name in the installed language: the enum value, cast to
 * an index, picks a source text from a table kept in the enum's order, and
 * QCoreApplication::translate looks that text up under one context shared by both tables.
 */
#include "gamewords/ratingbandnames.h"

#include <QCoreApplication>

#include <array>

namespace {

// Must match the context written in every QT_TRANSLATE_NOOP below, because the texts are filed
// under that literal and translate looks them up under this one.
constexpr char context[] = "RatingBandNames";

// Worst band first, in the enums' order.
const std::array<const char*, 10> wn8BandNames{
    QT_TRANSLATE_NOOP("RatingBandNames", "дуже погано"),      QT_TRANSLATE_NOOP("RatingBandNames", "погано"),
    QT_TRANSLATE_NOOP("RatingBandNames", "нижче середнього"), QT_TRANSLATE_NOOP("RatingBandNames", "середньо"),
    QT_TRANSLATE_NOOP("RatingBandNames", "вище середнього"),  QT_TRANSLATE_NOOP("RatingBandNames", "добре"),
    QT_TRANSLATE_NOOP("RatingBandNames", "дуже добре"),       QT_TRANSLATE_NOOP("RatingBandNames", "чудово"),
    QT_TRANSLATE_NOOP("RatingBandNames", "унікум"),           QT_TRANSLATE_NOOP("RatingBandNames", "суперунікум"),
};

// Six efficiency bands against WN8's ten; a source text that appears in both tables shares one
// translation, since the context is the same.
const std::array<const char*, 6> efficiencyBandNames{
    QT_TRANSLATE_NOOP("RatingBandNames", "дуже погано"), QT_TRANSLATE_NOOP("RatingBandNames", "погано"),
    QT_TRANSLATE_NOOP("RatingBandNames", "середньо"),    QT_TRANSLATE_NOOP("RatingBandNames", "добре"),
    QT_TRANSLATE_NOOP("RatingBandNames", "дуже добре"),  QT_TRANSLATE_NOOP("RatingBandNames", "унікум"),
};

} // namespace

QString wn8BandName(Wn8Band band)
{
    // A band's position in its enum is its index: the third WN8 band, index 2, gets the third text
    // of the table.
    return QCoreApplication::translate(context, wn8BandNames[static_cast<std::size_t>(band)]);
}

QString efficiencyBandName(EfficiencyBand band)
{
    return QCoreApplication::translate(context, efficiencyBandNames[static_cast<std::size_t>(band)]);
}

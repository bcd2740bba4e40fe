#pragma once

#include "pictures/reportmedium.h"

#include <QString>

// How the report looks on one medium. The fragments and tables keep their texts and structure; they take from here
// the values of their style attributes (dark page and light text on screen, white paper and dark text in print).
// Only the result cards are laid out differently: a column of large tiles on screen, one row of figures
// across the page on paper. The timeline keeps its style sheet in its own file.
struct ReportLook
{
    // A <style> element ahead of everything; none on screen. Qt reads a table cell's padding only from a style
    // sheet, not from the table's style attribute.
    QString styleSheet;
    QString frame;
    QString titleRow;
    QString title;
    QString panel;

    QString generalHeading;
    QString resultsHeading;
    QString sectionHeading;
    QString subHeading;
    QString groupHeading; // %1 is the colour, which tells a group's outcome

    QString table;
    QString headerRow;     // the column titles
    bool hyphenatedTitles; // whether a title keeps its soft hyphens; paper is wide enough not to need them
    QString highlightedRow;
    // The longest names a table shows whole, in characters; a longer one ends in "…". The screen shows the whole
    // name as the cut one's tooltip; paper cannot, so it keeps every name the game allows (24 characters) whole and
    // cuts only what no real battle has.
    int nameLength;
    int vehicleNameLength;

    QString shortfallNotice; // too few data to compute a section
    QString failureNotice;   // an analysis that could not be done
    QString quietNotice;     // nothing to show, or why not
    QString partialBattleBanner;

    QString cardsOpen;
    QString cardLabel; // %1 is the label
    QString cardValue; // %1 is the colour, %2 the figure
    QString cardsClose;
};

const ReportLook& reportLook(ReportMedium medium);

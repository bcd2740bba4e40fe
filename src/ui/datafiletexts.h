#pragma once

#include <QCoreApplication>
#include <QString>

// What the window says of the user's own game data files that are ignored (RejectedDataFile). %1 is always the file.
class DataFileTexts final
{
    Q_DECLARE_TR_FUNCTIONS(DataFileTexts)

public:
    static QString title() { return tr("Власні дані гри не враховано"); }
    static QString intro()
    {
        return tr("Ці файли з папки даних програми не взято: доки їх не виправлено, техніку, мапи й WN8 програма "
                  "бере з вбудованих даних.");
    }
    static QString unreadable() { return tr("%1: файл не вдалося прочитати."); }
    // %2 the file's size, %3 the largest size read, in MiB.
    static QString tooLarge()
    {
        return tr("%1: файл має %2 МБ, а жодному файлу даних гри не треба більше ніж %3 МБ, тож його не прочитано.");
    }
    // %2 the expected header.
    static QString wrongHeader() { return tr("%1, рядок 1: заголовок має бути «%2»."); }
    // %2 the line.
    static QString malformedLine()
    {
        return tr("%1, рядок %2: у рядку не стільки полів, скільки стовпців у заголовку, або лапки не на місці.");
    }
    // %2 the line, %3 the column's name, %4 the text found, %5 and %6 the bounds.
    static QString valueOutside()
    {
        return tr("%1, рядок %2: у стовпці %3 стоїть «%4», а має бути число від %5 до %6.");
    }
    // %2 the line, %3 the column's name, %4 the text found.
    static QString valueUnfit() { return tr("%1, рядок %2: у стовпці %3 стоїть «%4», чого там бути не може."); }
};

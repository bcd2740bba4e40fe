/*
 * Turns each StoreProblem into a translated clause for the user. None and Other, and any value the
 * switch does not list, get the generic unknown-error text.
 */
#pragma once

#include "storage/storeproblem.h"

#include <QCoreApplication>
#include <QString>

// Why the store failed, as the window tells the user: the end of a sentence, "…: <reason>".
class StoreProblemTexts final
{
    // Gives the class tr, so that its texts are looked up in the StoreProblemTexts context.
    Q_DECLARE_TR_FUNCTIONS(StoreProblemTexts)

public:
    static QString reason(StoreProblem problem)
    {
        switch (problem) {
        case StoreProblem::Damaged:
            return tr("файл сховища пошкоджений");
        case StoreProblem::Busy:
            return tr("сховище зайняте іншою програмою");
        case StoreProblem::ReadOnly:
            return tr("сховище доступне лише для читання");
        case StoreProblem::DiskFull:
            return tr("на диску не лишилося місця");
        case StoreProblem::CannotOpen:
            return tr("файл сховища або його папка недоступні");
        case StoreProblem::InputOutput:
            return tr("диск не зміг прочитати або записати дані");
        case StoreProblem::NewerVersion:
            return tr("сховище записане новішою версією Varnholt");
        case StoreProblem::None:
        case StoreProblem::Other:
            break;
        }
        return tr("невідома помилка сховища");
    }
};

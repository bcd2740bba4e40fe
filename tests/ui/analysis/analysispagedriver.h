#pragma once

#include "common/testsupport.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

// Drives the analysis page as a user would: its buttons by their texts, its file dialogs by answering them.
namespace AnalysisPageDriver {

inline const QString selectText = QStringLiteral("📁 Вибрати реплей...");
inline const QString deleteText = QStringLiteral("🗑️ Видалити вибраний");
inline const QString exportText = QStringLiteral("📤 Експортувати як PDF");
inline const QString csvText = QStringLiteral("Експортувати CSV…");

inline QPushButton* buttonOf(const QWidget* page, const QString& text)
{
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Accepts the next file dialog with the given path, or cancels it for an empty path.
inline void answerFileDialog(const QString& path)
{
    TestSupport::onNextModalDialog([path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog)
            return;
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // selectFile leaves the name box alone while it has the focus, which a dialog shown on screen may have
        // given it already: the whole path typed there is read as it stands.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

// Chooses a file with the select button; returns when the page has started on it.
inline void chooseFile(const QWidget* page, const QString& path)
{
    answerFileDialog(path);
    buttonOf(page, selectText)->click();
}

} // namespace AnalysisPageDriver

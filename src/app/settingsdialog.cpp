#include "app/settingsdialog.h"

#include "app/shelltexts.h"
#include "storage/databasemanager.h"
#include "ui/storemessages.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(DatabaseManager* store, QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_store(store)
    , m_mainWindow(mainWindow)
{
    setWindowTitle(ShellTexts::settingsTitle);
    setFixedSize(400, 200);
    setStyleSheet(ShellTexts::settingsStyleSheet);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(ShellTexts::settingsLabel, this));
    auto* resetButton = new QPushButton(ShellTexts::resetButton, this);
    resetButton->setCursor(Qt::PointingHandCursor);
    layout->addWidget(resetButton);
    connect(resetButton, &QPushButton::clicked, this, &SettingsDialog::onResetClicked);
}

void SettingsDialog::onResetClicked()
{
    const auto answer = QMessageBox::question(m_mainWindow, ShellTexts::resetQuestionTitle, ShellTexts::resetQuestion,
                                              QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (!m_store)
        return;
    // After a failed reset the dialog stays open.
    if (!m_store->resetAllData()) {
        QMessageBox::critical(m_mainWindow, StoreMessages::errorTitle, StoreMessages::resetFailed, QMessageBox::Ok);
        return;
    }
    QMessageBox::information(m_mainWindow, ShellTexts::resetDoneTitle, ShellTexts::resetDone, QMessageBox::Ok);
    accept();
}

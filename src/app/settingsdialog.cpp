#include "app/settingsdialog.h"
#include "library/storeproblemtexts.h"

#include "app/shelltexts.h"
#include "language/languagesetting.h"
#include "library/usersettings.h"
#include "storage/databasemanager.h"
#include "ui/storemessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(DatabaseManager* store, QWidget* mainWindow)
    : QDialog(mainWindow)
    , m_store(store)
    , m_mainWindow(mainWindow)
    , m_followSettings(FollowSettings::load())
{
    setWindowTitle(ShellTexts::settingsTitle());
    setStyleSheet(ShellTexts::settingsStyleSheet);

    auto* layout = new QVBoxLayout(this);
    // As large as the content, a long folder path included, and no larger.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(ShellTexts::settingsLabel(), this));
    layout->addWidget(new QLabel(ShellTexts::replayFolderLabel(), this));
    layout->addLayout(createFolderRow());

    m_autoAddBox = new QCheckBox(ShellTexts::autoAddBox(), this);
    m_autoAddBox->setChecked(m_followSettings.autoAdd);
    layout->addWidget(m_autoAddBox);
    connect(m_autoAddBox, &QCheckBox::toggled, this, &SettingsDialog::onAutoAddToggled);

    layout->addSpacing(layout->spacing() * 2);
    layout->addLayout(createLanguageRow());
    layout->addWidget(new QLabel(ShellTexts::languageAfterRestart(), this));

    layout->addSpacing(layout->spacing() * 2);
    auto* resetButton = new QPushButton(ShellTexts::resetButton(), this);
    resetButton->setObjectName(ShellTexts::resetButtonName);
    resetButton->setCursor(Qt::PointingHandCursor);
    layout->addWidget(resetButton);
    connect(resetButton, &QPushButton::clicked, this, &SettingsDialog::onResetClicked);
}

QLayout* SettingsDialog::createFolderRow()
{
    auto* row = new QHBoxLayout;
    m_folderLabel = new QLabel(this);
    m_folderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    showReplayFolder();
    row->addWidget(m_folderLabel, 1);
    auto* chooseButton = new QPushButton(ShellTexts::chooseFolderButton(), this);
    chooseButton->setCursor(Qt::PointingHandCursor);
    row->addWidget(chooseButton);
    connect(chooseButton, &QPushButton::clicked, this, &SettingsDialog::chooseReplayFolder);
    return row;
}

QLayout* SettingsDialog::createLanguageRow()
{
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(ShellTexts::languageLabel, this);
    m_languageBox = new QComboBox(this);
    label->setBuddy(m_languageBox);
    m_languageBox->addItem(ShellTexts::systemLanguage(), int(LanguageChoice::System));
    m_languageBox->addItem(ShellTexts::ukrainianLanguage, int(LanguageChoice::Ukrainian));
    m_languageBox->addItem(ShellTexts::englishLanguage, int(LanguageChoice::English));
    m_languageBox->setCurrentIndex(m_languageBox->findData(int(LanguageSetting::read(userSettings()))));
    row->addWidget(label);
    row->addWidget(m_languageBox, 1);
    connect(m_languageBox, &QComboBox::currentIndexChanged, this, &SettingsDialog::onLanguageChosen);
    return row;
}

void SettingsDialog::onLanguageChosen(int index)
{
    QSettings settings = userSettings();
    LanguageSetting::write(settings, LanguageChoice(m_languageBox->itemData(index).toInt()));
}

void SettingsDialog::showReplayFolder()
{
    const QString folder = m_followSettings.replayFolder;
    m_folderLabel->setText(folder.isEmpty() ? ShellTexts::noReplayFolder() : QDir::toNativeSeparators(folder));
}

void SettingsDialog::chooseReplayFolder()
{
    const QString folder =
        QFileDialog::getExistingDirectory(this, ShellTexts::chooseFolderTitle(), m_followSettings.replayFolder);
    if (folder.isEmpty())
        return;
    m_followSettings.replayFolder = QDir::cleanPath(folder);
    showReplayFolder();
    saveFollowSettings();
}

void SettingsDialog::onAutoAddToggled(bool autoAdd)
{
    m_followSettings.autoAdd = autoAdd;
    saveFollowSettings();
}

void SettingsDialog::saveFollowSettings()
{
    m_followSettings.save();
    emit followSettingsChanged(m_followSettings);
}

void SettingsDialog::onResetClicked()
{
    // No is what a stray Enter answers: nothing of the store goes by accident.
    const auto answer =
        QMessageBox::question(m_mainWindow, ShellTexts::resetQuestionTitle(), ShellTexts::resetQuestion(),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    if (!m_store)
        return;
    // After a failed reset the dialog stays open.
    if (!m_store->resetAllData()) {
        QMessageBox::critical(m_mainWindow, StoreMessages::errorTitle(),
                              StoreMessages::resetFailed().arg(StoreProblemTexts::reason(m_store->lastProblem())),
                              QMessageBox::Ok);
        return;
    }
    QMessageBox::information(m_mainWindow, ShellTexts::resetDoneTitle(), ShellTexts::resetDone(), QMessageBox::Ok);
    accept();
}

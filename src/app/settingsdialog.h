#pragma once

#include "library/followsettings.h"

#include <QDialog>

class DatabaseManager;
class QCheckBox;
class QComboBox;
class QLabel;

// The settings dialog: the game's replays folder and whether its new battles are added by themselves, the interface's
// language (taken at the next start), and the reset of the replay store after a confirmation. A changed setting is
// saved and announced at once, without an OK button. Boxes are parented to the main window, as the rest of the frame's
// messages are.
class SettingsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsDialog)

public:
    SettingsDialog(DatabaseManager* store, QWidget* mainWindow);

signals:
    // Saved already.
    void followSettingsChanged(const FollowSettings& settings);

private slots:
    void onResetClicked();
    void chooseReplayFolder();
    void onAutoAddToggled(bool autoAdd);
    void onLanguageChosen(int index);

private:
    QLayout* createFolderRow();
    QLayout* createLanguageRow();
    void showReplayFolder();
    void saveFollowSettings();

    DatabaseManager* m_store;
    QWidget* m_mainWindow;
    FollowSettings m_followSettings;
    QLabel* m_folderLabel = nullptr;
    QCheckBox* m_autoAddBox = nullptr;
    QComboBox* m_languageBox = nullptr;
};

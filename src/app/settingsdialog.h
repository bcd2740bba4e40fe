#pragma once

#include <QDialog>

class DatabaseManager;

// The settings dialog; its one function resets the replay store after a confirmation.
// Boxes are parented to the main window, as the rest of the frame's messages are.
class SettingsDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SettingsDialog)

public:
    SettingsDialog(DatabaseManager* store, QWidget* mainWindow);

private slots:
    void onResetClicked();

private:
    DatabaseManager* m_store;
    QWidget* m_mainWindow;
};

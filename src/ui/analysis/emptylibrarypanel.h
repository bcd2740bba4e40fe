#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
template <typename T> class QFutureWatcher;

// What the battle table shows while the store holds no battle: how to bring battles in and, when the game's replays
// folder is known and holds replays, how many there are, with one button that imports them all. The folder is counted
// off the window's thread: a network share may take a while.
class EmptyLibraryPanel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmptyLibraryPanel)

public:
    explicit EmptyLibraryPanel(QWidget* parent = nullptr);
    ~EmptyLibraryPanel() override;

    // The game's replays folder; empty when none is known. Counts its replays anew.
    void setReplayFolder(const QString& folder);
    bool isCounting() const;
    // The replays found in the folder at the last count.
    qsizetype replaysFound() const { return m_found; }

signals:
    void importRequested(const QString& folder);

private:
    void onCounted();
    void showText();

    QLabel* m_text = nullptr;
    QPushButton* m_importButton = nullptr;
    QFutureWatcher<qsizetype>* m_counter = nullptr;
    QString m_folder;
    qsizetype m_found = 0;
};

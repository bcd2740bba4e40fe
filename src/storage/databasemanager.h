#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Whether a stored battle has its battle results, or only what the recording showed before it ended.
enum class StoredBattle
{
    WithResults,
    Partial,
};

// The replay store: every analysed replay as {"filePath", "analysisData"}, in the
// order paths were first added, mirrored to replays.json in the application-data
// folder. Memory is authoritative; every change rewrites the file at once.
class DatabaseManager final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DatabaseManager)

public:
    explicit DatabaseManager(QObject* parent = nullptr);

    QVariantList getAllReplays() const;
    QVariantMap getReplayData(const QString& filePath) const;
    // A partial battle's record carries "partial": true.
    bool saveReplayData(const QString& filePath, const QVariantMap& analysisData,
                        StoredBattle kind = StoredBattle::WithResults);
    void removeReplayData(const QString& filePath);
    // Empties the store; false when the emptied file could not be written (the caller tells the user).
    bool resetAllData();

    QString storeFilePath() const { return m_filePath; }

signals:
    void dataChanged();

private:
    bool loadFromFile();
    bool saveToFile();
    void takeSerialisedRecords();
    void keepUnreadableFile();
    qsizetype indexOf(const QString& filePath) const;

    QVariantList m_records;
    QString m_filePath;
    // The serialised text of each record, parallel to m_records. Records unchanged
    // since start-up refer into m_loadedFile instead of holding copies.
    QList<QByteArray> m_serialisedRecords;
    QByteArray m_loadedFile;
};

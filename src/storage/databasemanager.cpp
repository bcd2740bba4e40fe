#include "storage/databasemanager.h"

#include "storage/jsonvariantreader.h"
#include "storage/storefile.h"
#include "storage/storerecordkeys.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// The records of a store file, or nothing when it is not a JSON array.
std::optional<QVariantList> readRecords(const QByteArray& bytes)
{
    if (std::optional<QVariantList> records = readJsonArray(bytes))
        return records;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isArray())
        return std::nullopt;
    return document.array().toVariantList();
}

QString pathOf(const QVariant& record)
{
    return record.toMap().value(StoreRecordKeys::filePath).toString();
}

QVariantMap makeRecord(const QString& filePath, const QVariantMap& analysisData, StoredBattle kind)
{
    QVariantMap record{{StoreRecordKeys::filePath, filePath}, {StoreRecordKeys::analysisData, analysisData}};
    if (kind == StoredBattle::Partial)
        record.insert(StoreRecordKeys::partial, true);
    return record;
}

} // namespace

DatabaseManager::DatabaseManager(QObject* parent)
    : QObject(parent)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_filePath = folder + QDir::separator() + QStringLiteral("replays.json");
    if (!QDir().mkpath(folder))
        qDebug() << "Failed to create application data directory.";
    loadFromFile();
}

QVariantList DatabaseManager::getAllReplays() const
{
    return m_records;
}

QVariantMap DatabaseManager::getReplayData(const QString& filePath) const
{
    const qsizetype index = indexOf(filePath);
    if (index < 0)
        return {};
    return m_records.at(index).toMap().value(StoreRecordKeys::analysisData).toMap();
}

bool DatabaseManager::saveReplayData(const QString& filePath, const QVariantMap& analysisData, StoredBattle kind)
{
    const QVariantMap record = makeRecord(filePath, analysisData, kind);
    const QByteArray serialised = StoreFile::serialiseRecord(record);
    const qsizetype index = indexOf(filePath);
    if (index >= 0) {
        m_records[index] = record;
        m_serialisedRecords[index] = serialised;
    } else {
        m_records.append(record);
        m_serialisedRecords.append(serialised);
    }
    return saveToFile();
}

void DatabaseManager::removeReplayData(const QString& filePath)
{
    bool removed = false;
    for (qsizetype i = m_records.size() - 1; i >= 0; --i) {
        if (pathOf(m_records.at(i)) == filePath) {
            m_records.removeAt(i);
            m_serialisedRecords.removeAt(i);
            removed = true;
        }
    }
    if (removed)
        saveToFile();
}

bool DatabaseManager::resetAllData()
{
    m_records.clear();
    m_serialisedRecords.clear();
    const bool saved = saveToFile();
    if (!saved)
        qWarning() << "Failed to reset the data.";
    return saved;
}

bool DatabaseManager::loadFromFile()
{
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "File not found. Creating new one.";
        saveToFile();
        return false;
    }

    m_loadedFile = file.readAll();
    file.close();
    std::optional<QVariantList> records = readRecords(m_loadedFile);
    if (!records) {
        qDebug() << "Failed to parse JSON data. Re-creating file.";
        m_loadedFile.clear();
        keepUnreadableFile();
        resetAllData();
        return false;
    }
    m_records = std::move(*records);
    takeSerialisedRecords();
    qDebug() << "Data loaded successfully.";
    return true;
}

void DatabaseManager::takeSerialisedRecords()
{
    if (StoreFile::splitAssembled(m_loadedFile, m_records.size(), m_serialisedRecords))
        return;
    // A file in another layout (edited by hand, say) is serialised afresh.
    m_loadedFile.clear();
    m_serialisedRecords.clear();
    m_serialisedRecords.reserve(m_records.size());
    for (const QVariant& record : std::as_const(m_records))
        m_serialisedRecords.append(StoreFile::serialiseRecord(record.toMap()));
}

bool DatabaseManager::saveToFile()
{
    // Write-then-rename: a crash, kill or full disk mid-write leaves the previous file whole.
    QSaveFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "Failed to open file for writing.";
        return false;
    }
    if (!StoreFile::writeAssembled(file, m_serialisedRecords))
        file.cancelWriting();
    if (!file.commit()) {
        qDebug() << "Failed to write file:" << file.errorString();
        return false;
    }
    qDebug() << "Data saved successfully.";
    emit dataChanged();
    return true;
}

void DatabaseManager::keepUnreadableFile()
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString keptPath = m_filePath + QStringLiteral(".corrupt-") + stamp;
    if (QFile::rename(m_filePath, keptPath) || QFile::copy(m_filePath, keptPath))
        qWarning() << "Unreadable store kept as" << keptPath;
    else
        qWarning() << "Could not keep the unreadable store aside as" << keptPath;
}

qsizetype DatabaseManager::indexOf(const QString& filePath) const
{
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (pathOf(m_records.at(i)) == filePath)
            return i;
    }
    return -1;
}

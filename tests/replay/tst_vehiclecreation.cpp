#include "replay/vehiclecreation.h"

#include <QTest>
#include <QtEndian>

namespace {

constexpr int healthProperty = 6;
constexpr quint32 entity = 4711;

// (property, size) of the updates a stream holds.
using PropertyUpdates = QList<QPair<int, int>>;
const QVariant noHealth;

// A creation payload: entity id, the rest of a header of the given size ending in the block's length, the block.
QByteArray creationPayload(qsizetype headerSize, const QByteArray& block, qint32 lengthOffset = 0)
{
    QByteArray payload(headerSize, '\0');
    qToLittleEndian(entity, payload.data());
    qToLittleEndian(qint32(block.size()) + lengthOffset, payload.data() + headerSize - 4);
    return payload + block;
}

} // namespace

class TestVehicleCreation final : public QObject
{
    Q_OBJECT

private slots:
    void healthAtCreation_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<PropertyUpdates>("updates");
        QTest::addColumn<QVariant>("health");

        const PropertyUpdates usualUpdates = {{0, 1}, {5, 2}};
        const QByteArray usualBlock = QByteArray::fromHex("03 0007 05aabb 06d007");
        QTest::newRow("46-byte header") << creationPayload(46, usualBlock) << usualUpdates << QVariant(2000);
        QTest::newRow("42-byte header") << creationPayload(42, usualBlock) << usualUpdates << QVariant(2000);
        QTest::newRow("length that is not the rest's")
            << creationPayload(46, usualBlock, 1) << usualUpdates << noHealth;
        QTest::newRow("payload ending with the header") << creationPayload(46, {}) << usualUpdates << noHealth;
        QTest::newRow("no entries") << creationPayload(46, QByteArray::fromHex("00")) << usualUpdates << noHealth;
        QTest::newRow("never updated 2-byte property before health")
            << creationPayload(42, QByteArray::fromHex("04 0000 040000 052b80 06d007")) << usualUpdates
            << QVariant(2000);
        QTest::newRow("never updated 4-byte property before health")
            << creationPayload(46, QByteArray::fromHex("02 0300000000 06e803")) << usualUpdates << QVariant(1000);
        QTest::newRow("the size of the updates, not a number's width")
            << creationPayload(46, QByteArray::fromHex("02 03aabbcc 06e803")) << PropertyUpdates{{3, 3}}
            << QVariant(1000);
        QTest::newRow("each size a property's updates had")
            << creationPayload(46, QByteArray::fromHex("02 030000 06e803")) << PropertyUpdates{{3, 1}, {3, 2}}
            << QVariant(1000);
        QTest::newRow("updates too long for a value end the walk")
            << creationPayload(46, QByteArray::fromHex("02 0300 06e803")) << PropertyUpdates{{3, 1}, {3, 40}}
            << noHealth;
        QTest::newRow("ids that do not rise")
            << creationPayload(46, QByteArray::fromHex("03 0500 0300 06e803")) << PropertyUpdates{{5, 1}} << noHealth;
        QTest::newRow("health absent") << creationPayload(46, QByteArray::fromHex("02 0000 0701")) << usualUpdates
                                       << noHealth;
        QTest::newRow("health value cut short")
            << creationPayload(46, QByteArray::fromHex("01 06e8")) << usualUpdates << noHealth;
        QTest::newRow("dead vehicle") << creationPayload(46, QByteArray::fromHex("01 06f6ff")) << usualUpdates
                                      << QVariant(-10);
    }

    void healthAtCreation()
    {
        QFETCH(QByteArray, payload);
        QFETCH(PropertyUpdates, updates);
        PropertySizes sizes;
        for (const auto& [property, size] : updates)
            sizes.add(property, size);
        const std::optional<int> health = ::healthAtCreation(payload, healthProperty, sizes);
        QTEST(health ? QVariant(*health) : noHealth, "health");
    }
};

QTEST_GUILESS_MAIN(TestVehicleCreation)
#include "tst_vehiclecreation.moc"

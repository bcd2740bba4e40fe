/*
 * Checks the Blowfish block cipher against fixed key, plaintext and ciphertext triples, then
 * checks ReplayParser::decryptStream on battle streams. It must refuse sizes that are not whole
 * 8-byte blocks, read each 4-byte half little-endian, chain each block to its predecessor and undo
 * ReplayFixture::encipher. Each _data slot fills rows that the slot of the same name fetches. A
 * last test runs the plaintext-chained decipher of CipherChaining against the fixture's matching
 * encipher.
 */
#include "common/replayfixture.h"
#include "replay/blowfish.h"
#include "replay/cipherchaining.h"
#include "replay/replayparser.h"

#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

namespace {

// QByteArray::fromHex skips characters that are not hex digits, so a typo in a vector shortens the
// block instead of failing here.
QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

// Enciphers or deciphers one block taken as two big-endian halves, as the published vectors state them.
QByteArray runBigEndianBlock(const Blowfish& cipher, const QByteArray& block, bool encrypt)
{
    // Needs at least 8 bytes; hex("0123456789ABCDEF") gives left 0x01234567 and right 0x89ABCDEF.
    quint32 left = qFromBigEndian<quint32>(block.constData());
    quint32 right = qFromBigEndian<quint32>(block.constData() + 4);
    if (encrypt)
        cipher.encryptBlock(left, right);
    else
        cipher.decryptBlock(left, right);
    QByteArray result(8, Qt::Uninitialized);
    // Written back big-endian so the result compares byte for byte with the vector.
    qToBigEndian(left, result.data());
    qToBigEndian(right, result.data() + 4);
    return result;
}

} // namespace

class TestBlowfish final : public QObject
{
    Q_OBJECT

private slots:
    // Every key is 8 bytes except in the last row, which checks a 16-byte key.
    void publishedVectors_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("plaintext");
        QTest::addColumn<QByteArray>("ciphertext");
        QTest::newRow("zero key") << hex("0000000000000000") << hex("0000000000000000") << hex("4EF997456198DD78");
        QTest::newRow("all ones") << hex("FFFFFFFFFFFFFFFF") << hex("FFFFFFFFFFFFFFFF") << hex("51866FD5B85ECB8A");
        QTest::newRow("single bits") << hex("3000000000000000") << hex("1000000000000001") << hex("7D856F9A613063F2");
        QTest::newRow("repeated") << hex("1111111111111111") << hex("1111111111111111") << hex("2466DD878B963C9D");
        QTest::newRow("counting key") << hex("0123456789ABCDEF") << hex("1111111111111111") << hex("61F9C3802281B096");
        QTest::newRow("reversed key") << hex("FEDCBA9876543210") << hex("0123456789ABCDEF") << hex("0ACEAB0FC6A0A28D");
        QTest::newRow("16-byte key") << hex("0123456789ABCDEFF0E1D2C3B4A59687") << hex("C9EA8FAC45660330")
                                     << hex("6B77B4D63006DEE6");
    }

    void publishedVectors()
    {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, plaintext);
        QFETCH(QByteArray, ciphertext);
        const Blowfish cipher(key);
        // Both directions are checked, so a decipher that is not the inverse of encipher fails;
        // comparing toHex shows readable bytes when a comparison fails.
        QCOMPARE(runBigEndianBlock(cipher, plaintext, true).toHex(), ciphertext.toHex());
        QCOMPARE(runBigEndianBlock(cipher, ciphertext, false).toHex(), plaintext.toHex());
    }

    void decryptStreamRefusesPartialBlocks_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << 0;
        QTest::newRow("7 bytes") << 7;
        QTest::newRow("9 bytes") << 9;
    }

    void decryptStreamRefusesPartialBlocks()
    {
        QFETCH(int, size);
        const ReplayParser parser;
        // ignoreMessage also requires the warning: if it is not emitted the test fails, so even
        // the empty stream must be refused with this message.
        QTest::ignoreMessage(QtWarningMsg,
                             "The battle stream cannot be deciphered: its size is not a whole number of 8-byte blocks");
        QVERIFY(parser.decryptStream(QByteArray(size, 'x')).isEmpty());
    }

    // Blowfish under the replay key turns 01234567 89ABCDEF (big-endian halves) into 60E993BA 7C7B696B; the stream
    // stores each half little-endian.
    void decryptStreamReadsLittleEndianHalves()
    {
        const ReplayParser parser;
        // 67452301efcdab89 is the plaintext 01234567 89ABCDEF with each half's bytes reversed, so
        // the output halves are written little-endian too.
        QCOMPARE(parser.decryptStream(hex("BA93E9606B697B7C")).toHex(), QByteArray("67452301efcdab89"));
    }

    void decryptStreamChainsEachBlockToItsPredecessor()
    {
        const ReplayParser parser;
        const QByteArray block = hex("BA93E9606B697B7C");
        const QByteArray plaintext = parser.decryptStream(block + block + block);
        QCOMPARE(plaintext.size(), 24);
        // The first block equals the single-block result, so it is combined with nothing; the
        // second differs from it because it is combined with its predecessor.
        QCOMPARE(plaintext.left(8).toHex(), QByteArray("67452301efcdab89"));
        QVERIFY(plaintext.mid(8, 8) != plaintext.left(8));
        // From the second block on, each equal block is XORed with an equal predecessor.
        QCOMPARE(plaintext.mid(16, 8), plaintext.mid(8, 8));
    }

    void decryptStreamUndoesEncipher()
    {
        QByteArray plaintext;
        // 4096 bytes are 512 blocks; i * 7 alone repeats every 256 bytes, and the i / 256 term
        // shifts each repeat so later 256-byte spans differ from the first.
        for (int i = 0; i < 4096; ++i)
            plaintext.append(static_cast<char>(i * 7 + i / 256));
        const ReplayParser parser;
        QCOMPARE(parser.decryptStream(ReplayFixture::encipher(plaintext)), plaintext);
    }

    void environmentKeyOverridesTheBuiltInOne_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("used");
        // Only the 32-digit value is taken; a short or non-hex value is refused with a warning and
        // the built-in key stays.
        QTest::newRow("valid") << QByteArray("00112233445566778899aabbccddeeff") << true;
        QTest::newRow("too short") << QByteArray("00112233") << false;
        QTest::newRow("not hexadecimal") << QByteArray("00112233445566778899aabbccddeezz") << false;
    }

    void environmentKeyOverridesTheBuiltInOne()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, used);
        const QByteArray plaintext = QByteArray("sixteen bytes..!");
        const QByteArray otherKey = hex("00112233445566778899aabbccddeeff");
        // Set before the parsers are built and unset before the QCOMPAREs, since a failing
        // QCOMPARE returns early and would leave the variable set for later tests.
        qputenv("VARNHOLT_REPLAY_KEY", value);
        if (!used) {
            // Two warnings are expected, one for each of the two decipherings below.
            for (int call = 0; call < 2; ++call)
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression("VARNHOLT_REPLAY_KEY"));
        }
        const QByteArray deciphered = ReplayParser().decryptStream(ReplayFixture::encipher(plaintext, otherKey));
        const QByteArray withDefault = ReplayParser().decryptStream(ReplayFixture::encipher(plaintext));
        qunsetenv("VARNHOLT_REPLAY_KEY");
        // A valid override makes only the otherKey stream come back; a refused one makes only the
        // default-key stream come back.
        QCOMPARE(deciphered == plaintext, used);
        QCOMPARE(withDefault == plaintext, !used);
    }

    void plaintextChainingUndoesTheGameCipher()
    {
        QByteArray plaintext;
        for (int i = 0; i < 64; ++i)
            plaintext.append(static_cast<char>(i * 31));
        const QByteArray key = ReplayFixture::defaultKey();
        const QByteArray ciphertext = ReplayFixture::encipherPlaintextChained(plaintext, key);
        QByteArray deciphered(ciphertext.size(), Qt::Uninitialized);
        CipherChaining::decryptBigEndianPlaintextChained(Blowfish(key), ciphertext.constData(), deciphered.data(),
                                                         ciphertext.size());
        QCOMPARE(deciphered, plaintext);
        // The first block is plain Blowfish on big-endian halves.
        QCOMPARE(runBigEndianBlock(Blowfish(key), ciphertext.left(8), false), plaintext.left(8));
    }
};

QTEST_GUILESS_MAIN(TestBlowfish)
#include "tst_blowfish.moc"

#include "replay/cipherchaining.h"

#include "replay/blowfish.h"

#include <QtEndian>

void CipherChaining::decryptLittleEndianCbc(const Blowfish& cipher, const char* input, char* output, qsizetype size)
{
    quint32 previousLeft = 0;
    quint32 previousRight = 0;
    for (qsizetype offset = 0; offset < size; offset += 8) {
        const quint32 cipherLeft = qFromLittleEndian<quint32>(input + offset);
        const quint32 cipherRight = qFromLittleEndian<quint32>(input + offset + 4);
        quint32 left = cipherLeft;
        quint32 right = cipherRight;
        cipher.decryptBlock(left, right);
        qToLittleEndian<quint32>(left ^ previousLeft, output + offset);
        qToLittleEndian<quint32>(right ^ previousRight, output + offset + 4);
        previousLeft = cipherLeft;
        previousRight = cipherRight;
    }
}

void CipherChaining::decryptBigEndianPlaintextChained(const Blowfish& cipher, const char* input, char* output,
                                                      qsizetype size)
{
    quint32 previousLeft = 0;
    quint32 previousRight = 0;
    for (qsizetype offset = 0; offset < size; offset += 8) {
        quint32 left = qFromBigEndian<quint32>(input + offset);
        quint32 right = qFromBigEndian<quint32>(input + offset + 4);
        cipher.decryptBlock(left, right);
        previousLeft ^= left;
        previousRight ^= right;
        qToBigEndian<quint32>(previousLeft, output + offset);
        qToBigEndian<quint32>(previousRight, output + offset + 4);
    }
}

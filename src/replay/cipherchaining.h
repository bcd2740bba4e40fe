#pragma once

#include <QtGlobal>

class Blowfish;

// The two ways replay streams chain Blowfish blocks. Both take `size` bytes, a multiple of 8, from `input` and write
// as many to `output`; the two may be the same buffer.
namespace CipherChaining {

// Halves read and written little-endian; each deciphered block is XORed with the previous ciphertext block, the
// first with zeros (CBC with a zero initialisation vector).
void decryptLittleEndianCbc(const Blowfish& cipher, const char* input, char* output, qsizetype size);

// Halves read and written big-endian, as in the published test vectors; each deciphered block is XORed with the
// previous plaintext block, the first is left as it is. This is how the game enciphers its battle stream.
void decryptBigEndianPlaintextChained(const Blowfish& cipher, const char* input, char* output, qsizetype size);

} // namespace CipherChaining

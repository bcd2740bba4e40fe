/*
 * Parses a JSON array into QVariant values by recursive descent over one byte range, with
 * m_position as the only cursor. readDocument demands an array and nothing but whitespace after
 * it; readValue chooses a reader by the first byte, and every reader returns false at the first
 * fault, which passes up unchanged and ends in nullopt. Short plain ASCII strings, keys and values
 * alike, go through one table of shared QStrings, m_keys, whose string_view keys point into the
 * input bytes, so the input must outlive the reader, as it does inside readJsonArray.
 */
#include "storage/jsonvariantreader.h"

#include <QString>
#include <QVariantMap>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

// The depth at which QJsonDocument gives up too.
constexpr int maxDepth = 1024;
// Bounds the key table for documents whose keys never repeat.
constexpr size_t maxSharedKeys = 16384;
// Longer texts rarely repeat; hashing them would only cost time.
constexpr qsizetype maxSharedLength = 40;

class JsonReader
{
public:
    explicit JsonReader(QByteArrayView json)
        : m_position(json.data())
        , m_end(json.data() + json.size())
    {}

    std::optional<QVariantList> readDocument()
    {
        skipWhitespace();
        QVariantList array;
        // The outer array counts as depth 1.
        if (!consume('[') || !readArrayBody(array, 1))
            return std::nullopt;
        skipWhitespace();
        // Any byte left after the array, such as a second value, makes the whole input unreadable.
        if (m_position != m_end)
            return std::nullopt;
        return array;
    }

private:
    bool readValue(QVariant& value, int depth)
    {
        skipWhitespace();
        if (m_position == m_end)
            return false;
        switch (*m_position) {
        case '{': {
            ++m_position;
            QVariantMap object;
            // The deeper level is checked in the body, so 1025 nested arrays or objects fail
            // before any recursion past the limit.
            if (!readObjectBody(object, depth + 1))
                return false;
            value = std::move(object);
            return true;
        }
        case '[': {
            ++m_position;
            QVariantList array;
            if (!readArrayBody(array, depth + 1))
                return false;
            value = std::move(array);
            return true;
        }
        case '"': {
            QString text;
            if (!readSharedString(text))
                return false;
            value = std::move(text);
            return true;
        }
        case 't':
            return readLiteral("true", QVariant(true), value);
        case 'f':
            return readLiteral("false", QVariant(false), value);
        case 'n':
            // null is held as a std::nullptr_t variant, as Qt's own conversion gives it.
            return readLiteral("null", QVariant::fromValue(nullptr), value);
        default:
            // Anything else must be a number; a stray byte such as 'x' or ',' fails there.
            return readNumber(value);
        }
    }

    bool readArrayBody(QVariantList& array, int depth)
    {
        // The depth is checked before any element is read, which bounds the recursion.
        if (depth > maxDepth)
            return false;
        skipWhitespace();
        if (consume(']'))
            return true;
        while (true) {
            QVariant element;
            if (!readValue(element, depth))
                return false;
            array.append(std::move(element));
            skipWhitespace();
            if (consume(']'))
                return true;
            // A trailing comma, as in [1,], fails when readValue meets the ']'.
            if (!consume(','))
                return false;
        }
    }

    bool readObjectBody(QVariantMap& object, int depth)
    {
        if (depth > maxDepth)
            return false;
        skipWhitespace();
        if (consume('}'))
            return true;
        while (true) {
            skipWhitespace();
            QString key;
            // Only a string can be a key, since readSharedString fails unless it stands at a
            // quote.
            if (!readSharedString(key))
                return false;
            skipWhitespace();
            if (!consume(':'))
                return false;
            QVariant member;
            if (!readValue(member, depth))
                return false;
            // insert replaces an earlier value under the same key, so a repeated key keeps its
            // last value.
            object.insert(key, std::move(member));
            skipWhitespace();
            if (consume('}'))
                return true;
            if (!consume(','))
                return false;
        }
    }

    // Keys and short texts repeat across thousands of records ("damage", player and
    // vehicle names ...): sharing one QString per distinct plain text saves an
    // allocation and a conversion each time.
    bool readSharedString(QString& key)
    {
        if (m_position == m_end || *m_position != '"')
            return false;
        const char* start = m_position + 1;
        const char* end = start;
        // Looks for a closing quote with no escape and no byte of 0x80 or above before it.
        while (end != m_end && *end != '"' && *end != '\\' && static_cast<unsigned char>(*end) < 0x80)
            ++end;
        // Escapes, non-ASCII bytes, texts over 40 bytes and unterminated strings take the full
        // path and are not shared; m_position still stands on the opening quote, which readString
        // consumes.
        if (end == m_end || *end != '"' || end - start > maxSharedLength)
            return readString(key);
        const std::string_view raw(start, static_cast<size_t>(end - start));
        m_position = end + 1;
        // Assigning the stored QString shares its data instead of converting the bytes again.
        if (const auto known = m_keys.find(raw); known != m_keys.end()) {
            key = known->second;
            return true;
        }
        // Latin-1 decoding is right here because every byte is ASCII, where Latin-1 and UTF-8
        // agree.
        key = QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size()));
        // Once the table is full, new texts are still returned, only not remembered.
        if (m_keys.size() < maxSharedKeys)
            m_keys.emplace(raw, key);
        return true;
    }

    bool readString(QString& text)
    {
        if (!consume('"'))
            return false;
        const char* start = m_position;
        bool plainAscii = true;
        // Runs to the closing quote or the first backslash, noting whether any byte was non-ASCII.
        while (m_position != m_end && *m_position != '"' && *m_position != '\\') {
            plainAscii = plainAscii && static_cast<unsigned char>(*m_position) < 0x80;
            ++m_position;
        }
        if (m_position == m_end)
            return false;
        if (*m_position == '"') {
            const QByteArrayView raw(start, m_position - start);
            ++m_position;
            return appendUtf8(text, raw, plainAscii);
        }
        // The text read so far is decoded again in segments from its start.
        return readEscapedString(text, start);
    }

    // The slow path for strings with escapes: decode segment by segment.
    bool readEscapedString(QString& text, const char* start)
    {
        m_position = start;
        while (true) {
            const char* segment = m_position;
            while (m_position != m_end && *m_position != '"' && *m_position != '\\')
                ++m_position;
            if (m_position == m_end)
                return false;
            // Each run between escapes is decoded on its own; no UTF-8 character can be cut, since
            // quote and backslash are ASCII bytes and never occur inside a multi-byte sequence.
            if (!appendUtf8(text, QByteArrayView(segment, m_position - segment), false))
                return false;
            if (*m_position == '"') {
                ++m_position;
                return true;
            }
            ++m_position;
            // A backslash as the last byte of the input fails.
            if (m_position == m_end || !appendEscape(text))
                return false;
        }
    }

    bool appendEscape(QString& text)
    {
        const char escape = *m_position++;
        switch (escape) {
        case '"':
        case '\\':
        case '/':
            text.append(QLatin1Char(escape));
            return true;
        case 'b':
            text.append(QLatin1Char('\b'));
            return true;
        case 'f':
            text.append(QLatin1Char('\f'));
            return true;
        case 'n':
            text.append(QLatin1Char('\n'));
            return true;
        case 'r':
            text.append(QLatin1Char('\r'));
            return true;
        case 't':
            text.append(QLatin1Char('\t'));
            return true;
        case 'u': {
            if (m_end - m_position < 4)
                return false;
            unsigned int unit = 0;
            const auto [end, error] = std::from_chars(m_position, m_position + 4, unit, 16);
            if (error != std::errc() || end != m_position + 4)
                return false;
            m_position += 4;
            text.append(QChar(static_cast<char16_t>(unit)));
            return true;
        }
        default:
            // Escapes JSON does not define, such as \x, fail.
            return false;
        }
    }

    static bool appendUtf8(QString& text, QByteArrayView raw, bool plainAscii)
    {
        if (plainAscii) {
            // ASCII bytes are valid Latin-1, so no UTF-8 decoding is needed.
            text.append(QLatin1StringView(raw.data(), raw.size()));
            return true;
        }
        const QString decoded = QString::fromUtf8(raw);
        // A replacement character that the bytes do not spell out means invalid UTF-8.
        if (decoded.contains(QChar::ReplacementCharacter) && !raw.contains("\xEF\xBF\xBD"))
            return false;
        text.append(decoded);
        return true;
    }

    bool readNumber(QVariant& value)
    {
        const char* start = m_position;
        bool integral = true;
        if (m_position != m_end && *m_position == '-')
            ++m_position;
        // A bare minus, or a leading zero such as in 012, fails here.
        if (!skipDigits(true))
            return false;
        if (m_position != m_end && *m_position == '.') {
            integral = false;
            ++m_position;
            if (!skipDigits(false))
                return false;
        }
        if (m_position != m_end && (*m_position == 'e' || *m_position == 'E')) {
            integral = false;
            ++m_position;
            if (m_position != m_end && (*m_position == '+' || *m_position == '-'))
                ++m_position;
            if (!skipDigits(false))
                return false;
        }
        // Integral text is tried as qlonglong first; one out of range, such as
        // 9223372036854775808, sets an error and is read as a double below.
        if (integral) {
            qlonglong number = 0;
            const auto [end, error] = std::from_chars(start, m_position, number);
            if (error == std::errc() && end == m_position) {
                value = number;
                return true;
            }
        }
        double number = 0;
        const auto [end, error] = std::from_chars(start, m_position, number);
        // from_chars reports a value beyond the double range as an error, and the finite check
        // rejects anything that is not finite, so no non-finite double is ever stored.
        if (error != std::errc() || end != m_position || !std::isfinite(number))
            return false;
        // Qt keeps an integral double that fits in 64 bits as an integer.
        constexpr double twoTo63 = 9223372036854775808.0;
        // 1e3 gives 1000.0, which is integral and in range, so it is stored as qlonglong 1000; 1.5
        // stays double, and 2^63 stays double because the upper bound is exclusive.
        if (number == std::trunc(number) && number >= -twoTo63 && number < twoTo63)
            value = static_cast<qlonglong>(number);
        else
            value = number;
        return true;
    }

    // JSON digits: at least one, and no leading zero for the integer part.
    bool skipDigits(bool integerPart)
    {
        const char* first = m_position;
        while (m_position != m_end && *m_position >= '0' && *m_position <= '9')
            ++m_position;
        if (m_position == first)
            return false;
        // "0" passes and "01" fails; digits after a point or an exponent may start with zero.
        return !integerPart || *first != '0' || m_position - first == 1;
    }

    bool readLiteral(const char* literal, const QVariant& literalValue, QVariant& value)
    {
        const size_t length = std::strlen(literal);
        // Only the literal's bytes are compared, so in trueX the X is left for the caller, which
        // then fails on it.
        if (static_cast<size_t>(m_end - m_position) < length || std::memcmp(m_position, literal, length) != 0)
            return false;
        m_position += length;
        value = literalValue;
        return true;
    }

    void skipWhitespace()
    {
        while (m_position != m_end &&
               (*m_position == ' ' || *m_position == '\n' || *m_position == '\r' || *m_position == '\t'))
            ++m_position;
    }

    bool consume(char expected)
    {
        if (m_position == m_end || *m_position != expected)
            return false;
        ++m_position;
        return true;
    }

    const char* m_position;
    const char* m_end;
    // Valid only while the input bytes live; each reader and its table serve one document.
    std::unordered_map<std::string_view, QString> m_keys;
};

} // namespace

std::optional<QVariantList> readJsonArray(QByteArrayView json)
{
    // A fresh reader per call, so no shared texts carry over from one document to the next.
    return JsonReader(json).readDocument();
}

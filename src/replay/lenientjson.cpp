#include "replay/lenientjson.h"

#include <QJsonParseError>

#include <array>
#include <optional>
#include <string_view>

namespace {

// "-Infinity" comes before "Infinity" so that the sign is replaced with the rest of the token.
constexpr std::array<std::string_view, 3> nonFiniteTokens = {"-Infinity", "Infinity", "NaN"};

// The characters that can stand right before or after a value outside strings. A token joined to anything else
// ("Infinityx", "1-Infinity") is no number and must keep failing.
bool isValueBoundary(char character)
{
    switch (character) {
    case ' ':
    case '\t':
    case '\n':
    case '\r':
    case ',':
    case ':':
    case '[':
    case ']':
    case '{':
    case '}':
        return true;
    default:
        return false;
    }
}

// The length of the non-finite token that starts at the position as a value of its own; 0 when none does.
qsizetype nonFiniteTokenLengthAt(QByteArrayView text, qsizetype position)
{
    if (position > 0 && !isValueBoundary(text[position - 1]))
        return 0;
    const QByteArrayView rest = text.sliced(position);
    for (const std::string_view token : nonFiniteTokens) {
        const qsizetype length = qsizetype(token.size());
        const bool endsAsValue = rest.size() == length || (rest.size() > length && isValueBoundary(rest[length]));
        if (endsAsValue && rest.startsWith(QByteArrayView(token.data(), length)))
            return length;
    }
    return 0;
}

// The text with each non-finite token outside strings replaced by null; nothing when it holds none, since parsing
// it again could not succeed.
std::optional<QByteArray> withNonFiniteNumbersAsNull(QByteArrayView text)
{
    QByteArray rewritten;
    rewritten.reserve(text.size());
    bool replaced = false;
    bool inString = false;
    bool escaped = false;
    qsizetype position = 0;
    while (position < text.size()) {
        const char character = text[position];
        if (!inString) {
            if (const qsizetype length = nonFiniteTokenLengthAt(text, position)) {
                rewritten += "null";
                position += length;
                replaced = true;
                continue;
            }
            inString = character == '"';
        } else if (escaped) {
            escaped = false;
        } else if (character == '\\') {
            escaped = true;
        } else if (character == '"') {
            inString = false;
        }
        rewritten += character;
        ++position;
    }
    if (!replaced)
        return std::nullopt;
    return rewritten;
}

} // namespace

QJsonDocument parseJsonAllowingNonFiniteNumbers(const QByteArray& text)
{
    // Nearly every block is strict JSON: the rewrite costs a copy of the text, so only a failed parse pays for it.
    QJsonParseError error;
    const QJsonDocument strict = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::NoError)
        return strict;
    const std::optional<QByteArray> rewritten = withNonFiniteNumbersAsNull(text);
    return rewritten ? QJsonDocument::fromJson(*rewritten) : strict;
}

/*
 * Finds one integer member of the outermost JSON object by scanning bytes once, keeping only the
 * nesting depth and whether the next string at depth 1 is a key. Strings are skipped whole, so
 * braces, brackets and commas inside them never change the depth. Nothing is validated beyond what
 * the scan needs, and any unterminated string ends it with nullopt.
 */
#include "storage/jsonmemberscan.h"

namespace JsonMemberScan {

namespace {

// The index just past the string that starts at json[start] (a quote), or -1 when it does not end.
qsizetype endOfString(QByteArrayView json, qsizetype start)
{
    // A backslash skips the byte after it, so an escaped quote such as \" does not end the string.
    for (qsizetype at = start + 1; at < json.size(); ++at) {
        if (json[at] == '\\')
            ++at;
        else if (json[at] == '"')
            return at + 1;
    }
    return -1;
}

qsizetype skipSpace(QByteArrayView json, qsizetype at)
{
    while (at < json.size() && (json[at] == ' ' || json[at] == '\n' || json[at] == '\r' || json[at] == '\t'))
        ++at;
    return at;
}

std::optional<qint64> integerAt(QByteArrayView json, qsizetype at)
{
    // Only an optional minus and digits are taken; a value such as true or "x" leaves an empty
    // slice, which toLongLong rejects, and so does a number too large for 64 bits.
    qsizetype end = at;
    if (end < json.size() && json[end] == '-')
        ++end;
    while (end < json.size() && json[end] >= '0' && json[end] <= '9')
        ++end;
    // A fraction or an exponent makes it no integer.
    if (end < json.size() && (json[end] == '.' || json[end] == 'e' || json[end] == 'E'))
        return std::nullopt;
    bool ok = false;
    const qint64 value = json.sliced(at, end - at).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

std::optional<qint64> topLevelInteger(QByteArrayView json, QByteArrayView key)
{
    // The cursor stays on the opening brace, so the loop itself counts it, making depth 1 and the
    // first string a key.
    qsizetype at = skipSpace(json, 0);
    if (at >= json.size() || json[at] != '{')
        return std::nullopt;
    int depth = 0;
    bool expectingKey = false;
    while (at < json.size()) {
        const char c = json[at];
        if (c == '"') {
            const qsizetype end = endOfString(json, at);
            if (end < 0)
                return std::nullopt;
            if (depth == 1 && expectingKey) {
                const qsizetype colon = skipSpace(json, end);
                // The slice drops both quotes and is compared byte for byte. For
                // {"a":{"b":1},"b":2} and key b, the inner "b" at depth 2 is passed over and the
                // outer one gives 2.
                if (json.sliced(at + 1, end - at - 2) == key && colon < json.size() && json[colon] == ':')
                    return integerAt(json, skipSpace(json, colon + 1));
                // The string after this key is its value or belongs to it, so it must not be taken
                // for a key.
                expectingKey = false;
            }
            at = end;
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
            // Only the outermost brace opens keys; arrays and inner objects just deepen the
            // nesting.
            expectingKey = c == '{' && depth == 1;
        } else if (c == '}' || c == ']') {
            --depth;
            expectingKey = false;
        } else if (c == ',') {
            // A comma inside the outermost object means the next string is a key again; commas
            // deeper down do not.
            expectingKey = depth == 1;
        }
        ++at;
    }
    return std::nullopt;
}

} // namespace JsonMemberScan

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <compare>

// A game client version such as 0.9.15.1.1, compared number by number; missing numbers count as 0, so 1.6 equals
// 1.6.0.0. Suffixes of test clients ("1.17.0.0_CT") and the text around the numbers are ignored.
class GameVersion final
{
public:
    GameVersion() = default;

    // The first run of dot-separated numbers with at least one dot in the text:
    // "World of Tanks v.1.6.0.7 #1461" -> 1.6.0.7, "1.17.0.0_CT" -> 1.17.0.0. Invalid when there is none.
    static GameVersion fromText(QStringView text);

    bool isValid() const { return m_valid; }
    QString toString() const;

    friend bool operator==(const GameVersion&, const GameVersion&) = default;
    friend std::strong_ordering operator<=>(const GameVersion&, const GameVersion&) = default;

private:
    static constexpr int maxParts = 6;
    // Declared first so that the ordering compares validity first: an invalid version sorts before every valid one.
    bool m_valid = false;
    std::array<int, maxParts> m_parts{};
};

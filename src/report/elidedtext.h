#pragma once

#include <QString>

// Names from a replay have no upper length the report can rely on, and a name without spaces cannot wrap: cut to a
// length, it stays in its own column.
namespace ElidedText {

// The text whole when it has at most `maxCharacters` characters, otherwise its first `maxCharacters - 1` followed by
// "…", so that the result has `maxCharacters` characters. A character is what the reader sees as one: an accented
// letter or an emoji made of several code points is kept or dropped whole. Spaces before the "…" go.
//   ("appetite4destruction", 12) -> "appetite4de…"
//   ("Object 268 Version 4", 12) -> "Object 268…"
// A limit below 1 leaves every text whole.
QString elided(const QString& text, int maxCharacters);

} // namespace ElidedText

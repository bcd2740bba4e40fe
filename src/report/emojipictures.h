#pragma once

class QTextDocument;

// Colour emoji for paper. Qt's PDF writer embeds a colour emoji font as though its glyphs had outlines, which they
// have not, so the emoji print as nothing; the raster engine does draw them. Each emoji of a document to be printed
// is therefore replaced by a picture of it, drawn by the raster engine.
namespace EmojiPictures {

// Replaces every emoji (a grapheme with a pictograph of U+1F000-U+1FAFF, or asking for emoji presentation with
// U+FE0F) by a picture one em square in its text's font, sitting on the baseline. Symbols that text fonts carry,
// such as ✔ and ✘, stay text.
void replaceEmoji(QTextDocument& document);

} // namespace EmojiPictures

/*
 * Shortens a text to a number of user-perceived characters by walking grapheme boundaries, ending
 * it with an ellipsis.
 */
#include "report/elidedtext.h"

#include <QTextBoundaryFinder>

namespace ElidedText {

namespace {

const QChar ellipsis(0x2026);

} // namespace

QString elided(const QString& text, int maxCharacters)
{
    if (maxCharacters < 1)
        return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype cut = 0; // where the kept characters end when the text is too long
    // One grapheme per pass, remembering the cut on the last pass: for ("appetite4destruction",
    // 12) the cut is at 11, and the twelfth boundary still lies before the end, so the text is
    // elided.
    for (int passed = 0; passed < maxCharacters; ++passed) {
        if (passed == maxCharacters - 1)
            cut = characters.position();
        // Reaching the end within maxCharacters graphemes means the text fits, so a 12-character
        // text with a limit of 12 comes back whole.
        if (characters.toNextBoundary() < 0 || characters.position() >= text.size())
            return text;
    }
    while (cut > 0 && text.at(cut - 1).isSpace())
        --cut;
    return text.left(cut) + ellipsis;
}

} // namespace ElidedText

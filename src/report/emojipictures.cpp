/*
 * Finds every emoji grapheme in a QTextDocument and swaps it for an inline image drawn with
 * QPainter on a QImage. A first pass over the blocks collects each emoji's absolute position,
 * length, text and character format. A second pass, from the last emoji back, renders each one
 * into a square image and registers it as a document resource, named after its code points and
 * size. It then inserts an image format one em square over the emoji's range.
 */
#include "report/emojipictures.h"

#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <QtMath>

#include <algorithm>

namespace EmojiPictures {

namespace {

constexpr char32_t firstPictograph = 0x1F000;
constexpr char32_t lastPictograph = 0x1FAFF;
constexpr char32_t emojiPresentation = 0xFE0F;
// CSS reference values: 96 pixels and 72 points per inch, so a 12 pt font has an em of 16 pixels.
constexpr qreal cssPixelsPerPoint = 96.0 / 72.0;
// Pixels of the picture per CSS pixel of the document: sharp at a printer's 1200 dots per inch.
constexpr int picturePixelsPerCssPixel = 12;
// The emoji's glyph is wider than its type size; drawn this much smaller it fits the square.
constexpr qreal glyphShareOfPicture = 0.8;
const QString pictureNamePrefix = QStringLiteral("emoji-picture:");

struct Emoji
{
    // Absolute document position of the grapheme's first code unit; length counts UTF-16 code
    // units.
    int position = 0;
    int length = 0;
    QString text;
    QTextCharFormat format;
};

bool isEmoji(QStringView grapheme)
{
    const QList<uint> codePoints = grapheme.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(), [](uint codePoint) {
        return codePoint == emojiPresentation || (codePoint >= firstPictograph && codePoint <= lastPictograph);
    });
}

QTextCharFormat formatAt(const QTextBlock& block, int offsetInBlock)
{
    const int position = block.position() + offsetInBlock;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position))
            return fragment.charFormat();
    }
    // No fragment covers the position, so the block's own format is used.
    return block.charFormat();
}

QList<Emoji> emojiOf(const QTextDocument& document)
{
    QList<Emoji> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        int start = 0;
        for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
            const QString grapheme = text.mid(start, end - start);
            if (isEmoji(grapheme))
                found.append({block.position() + start, int(grapheme.size()), grapheme, formatAt(block, start)});
            start = int(end);
        }
    }
    return found;
}

qreal emSize(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * cssPixelsPerPoint;
}

QImage pictureOf(const QString& emoji, const QFont& font, qreal side)
{
    // For a 16-pixel em the image is 192 pixels square and the glyph is set at qRound(192 × 0.8) =
    // 154 pixels.
    const int pixels = qCeil(side * picturePixelsPerCssPixel);
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QFont drawn = font;
    drawn.setPixelSize(qRound(pixels * glyphShareOfPicture));
    QPainter painter(&picture);
    painter.setFont(drawn);
    painter.drawText(picture.rect(), Qt::AlignCenter, emoji);
    return picture;
}

QString pictureName(const QString& emoji, qreal side)
{
    QStringList codes;
    for (const uint codePoint : emoji.toUcs4())
        codes.append(QString::number(codePoint, 16));
    // The side is part of the name: one emoji at two sizes gets two resources, while repeats at
    // one size share a name.
    return pictureNamePrefix + codes.join(u'-') + u'@' + QString::number(side);
}

void replaceWithPicture(QTextDocument& document, const Emoji& emoji)
{
    // Font attributes the fragment leaves unset come from the document's default font, so emSize
    // always sees a size.
    const QFont font = emoji.format.font().resolve(document.defaultFont());
    const qreal side = emSize(font);
    const QString name = pictureName(emoji.text, side);
    document.addResource(QTextDocument::ImageResource, QUrl(name), pictureOf(emoji.text, font, side));

    QTextImageFormat picture;
    picture.setName(name);
    picture.setWidth(side);
    picture.setHeight(side);
    QTextCursor cursor(&document);
    cursor.setPosition(emoji.position);
    // With the emoji's whole range selected, insertImage replaces it by the single picture
    // character.
    cursor.setPosition(emoji.position + emoji.length, QTextCursor::KeepAnchor);
    cursor.insertImage(picture);
}

} // namespace

void replaceEmoji(QTextDocument& document)
{
    const QList<Emoji> found = emojiOf(document);
    // From the end, so that each replacement leaves the positions before it as they were.
    for (auto it = found.crbegin(); it != found.crend(); ++it)
        replaceWithPicture(document, *it);
}

} // namespace EmojiPictures

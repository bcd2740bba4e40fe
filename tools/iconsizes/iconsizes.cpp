// Writes the application's icon as the square PNG sizes a desktop's icon theme looks for:
//   varnholt-iconsizes ICON OUTDIR SIZE...
// gives OUTDIR/SIZExSIZE/apps/varnholt.png for each SIZE, scaled from the largest image the icon holds.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <QTextStream>

namespace {

QImage largestImage(const QString& path)
{
    QImageReader reader(path);
    QImage largest;
    do {
        const QImage image = reader.read();
        if (image.width() * image.height() > largest.width() * largest.height())
            largest = image;
    } while (reader.jumpToNextImage());
    return largest;
}

bool writeSize(const QImage& icon, const QString& outDir, int size)
{
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
    if (!QDir().mkpath(folder))
        return false;
    const QImage scaled = icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return scaled.save(folder + QStringLiteral("/varnholt.png"), "PNG");
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        err << "usage: varnholt-iconsizes ICON OUTDIR SIZE...\n";
        return 2;
    }
    const QImage icon = largestImage(args.at(1));
    if (icon.isNull()) {
        err << "cannot read the icon " << args.at(1) << "\n";
        return 1;
    }
    for (const QString& sizeText : args.mid(3)) {
        bool ok = false;
        const int size = sizeText.toInt(&ok);
        if (!ok || size <= 0 || !writeSize(icon, args.at(2), size)) {
            err << "cannot write the size " << sizeText << "\n";
            return 1;
        }
    }
    return 0;
}

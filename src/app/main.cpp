#include "app/mainwindow.h"
#include "language/languagesetting.h"
#include "language/translators.h"
#include "library/usersettings.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/icon.ico")));
    // Where the desktop has installed varnholt.desktop, it shows the entry's name and icon for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("varnholt"));
    // Before any widget exists: the texts are translated as the window is built, and a language chosen in the
    // settings is taken at the next start.
    Translators::install(Languages::chosen(LanguageSetting::read(userSettings()), QLocale::system()));

    MainWindow window;
    window.show();
    // As a file manager opens them: Varnholt FILE...
    const QStringList files = QApplication::arguments().mid(1);
    if (!files.isEmpty())
        window.openReplays(files);
    return application.exec();
}

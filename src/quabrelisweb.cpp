// The web page window's own program. The main program starts it and waits for it, so that the
// browser engine is loaded only while the window is open and leaves with it.
// Its one argument is the address to show; when its standard input is a pipe and that pipe
// closes (the main program ends or asks), the window closes. When its standard output is a pipe,
// a line on it tells the main program that the window is shown.
#include "help/reglagesaide.h"
#include "help/ui/frmbrimsole.h"
#include "platform/ui/affichage.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Without a window manager, a click on the window gives it the keys only when this program asks, and
// Qt asks only when it does not hold the window active already. It may still hold it so after the
// main program took the keys: on a loaded machine this program reads that late, with the click, which
// then left the keys to the main program's windows. Every click on the window asks.
class TouchesAuClic : public QObject
{
public:
    explicit TouchesAuClic(const QWidget &fenetre)
        : m_fenetre(fenetre)
    {
    }

protected:
    bool eventFilter(QObject *cible, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonPress && cible->isWindowType() && cible == m_fenetre.windowHandle())
            static_cast<QWindow *>(cible)->requestActivate();
        return false;
    }

private:
    const QWidget &m_fenetre;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quabrelis"));
    Affichage::prepareApplication();

    const QStringList arguments = QApplication::arguments();
    static const QRegularExpression adresseWeb(QStringLiteral(R"(^https?://[^\s"\\]+$)"));
    if (arguments.size() > 2 || (arguments.size() == 2 && !adresseWeb.match(arguments[1]).hasMatch())) {
        std::fputs("quabrelis-web : une seule adresse http:// ou https:// est attendue.\n", stderr);
        return 2;
    }
    const QString adresse = arguments.size() == 2 ? arguments[1] : QString::fromUtf8(ReglagesAide::AdresseWeb);

    frmBrimsole fenetre(adresse, nullptr);
    TouchesAuClic touches(fenetre);
    app.installEventFilter(&touches);
    struct stat entree {};
    QSocketNotifier *veille = nullptr;
    if (::fstat(STDIN_FILENO, &entree) == 0 && S_ISFIFO(entree.st_mode)) {
        veille = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &app);
        QObject::connect(veille, &QSocketNotifier::activated, &fenetre, [veille, &fenetre] {
            char tampon[256];
            if (::read(STDIN_FILENO, tampon, sizeof tampon) <= 0) {
                veille->setEnabled(false);
                fenetre.close();
            }
        });
    }
    struct stat sortie {};
    if (::fstat(STDOUT_FILENO, &sortie) == 0 && S_ISFIFO(sortie.st_mode)) {
        // Run by the loop of exec(), once the window is shown.
        QTimer::singleShot(0, &fenetre, [] {
            std::fputs("ouverte\n", stdout);
            std::fflush(stdout);
        });
    }
    fenetre.exec();
    return 0;
}

// The yardstick of the start-up benchmark: an empty Qt Widgets program, one main window, built with
// the same flags. Like the program under QUABRELIS_MESURE_DEMARRAGE, it prints "premiere" and its
// resident memory once its window is shown and painted, then ends.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QWindow>

#include <cstdio>

namespace {
class Guet : public QObject
{
protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (!m_vu && evenement->type() == QEvent::Expose && objet->isWindowType()
            && static_cast<QWindow *>(objet)->isExposed()) {
            m_vu = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    QFile statut(QStringLiteral("/proc/self/status"));
                    long ko = 0;
                    if (statut.open(QIODevice::ReadOnly))
                        for (const QByteArray &ligne : statut.readAll().split('\n'))
                            if (ligne.startsWith("VmRSS:"))
                                ko = ligne.mid(6).trimmed().split(' ').value(0).toLong();
                    std::printf("premiere %ld\n", ko);
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_vu = false;
};
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Guet guet;
    app.installEventFilter(&guet);
    QMainWindow fenetre;
    fenetre.resize(592, 360);
    fenetre.show();
    return app.exec();
}

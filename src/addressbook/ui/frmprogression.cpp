#include "addressbook/ui/frmprogression.h"
#include "platform/ui/affichage.h"
#include "platform/couleursvb.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFrame>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

namespace {
QPointer<frmProgression> s_enCours;

void colore(QWidget *w, quint32 bbggrr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Affichage::couleur(bbggrr));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}
} // namespace

frmProgression::frmProgression(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("frmProgression"));
    s_enCours = this;
    setFixedSize(Affichage::pixels(5805), Affichage::pixels(1350));
    colore(this, 0xE0E0E0);
    m_boite = new QWidget(this);
    m_boite->setObjectName(QStringLiteral("pctProgression"));
    m_boite->setGeometry(Affichage::rectangle(90, 480, 5055, 450));
    colore(m_boite, CouleursVB::FondFenetre);
    m_barre = new QFrame(m_boite);
    m_barre->setObjectName(QStringLiteral("lblProgression"));
    m_barre->setGeometry(Affichage::rectangle(m_gauche, 0, 9015, 495));
    colore(m_barre, 0xFF0000);
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

frmProgression *frmProgression::enCours()
{
    return s_enCours;
}

void frmProgression::montre()
{
    show();
    raise();
    // Until the window system has put it on the screen, a window takes no painting: shown and
    // repainted at once, it would stay an empty frame for the whole save.
    const QDeadlineTimer limite(1000);
    while (!(windowHandle() && windowHandle()->isExposed()) && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    repaint();
}

void frmProgression::avance(int enregistrement)
{
    m_gauche += 4;
    m_barre->move(Affichage::pixels(m_gauche), 0);
    // The save handles no events: the bar is painted now and then as it goes.
    if (enregistrement % 100 == 0)
        repaint();
}

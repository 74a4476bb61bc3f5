/*
 * Draws one arrow button of the coefficient dialog and turns a click on it into the clique signal.
 * paintEvent reads m_enfoncee and m_sens, and the two mouse handlers set m_enfoncee and repaint,
 * so the bevel flips while the button is held.
 */
#include "settings/ui/flechecoefficient.h"
#include "platform/ui/affichage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {
constexpr quint32 Clair = 0x00E0E0E0;
constexpr quint32 Sombre = 0x00404040;
} // namespace

FlecheCoefficient::FlecheCoefficient(int sens, QWidget *parent)
    : QWidget(parent)
    , m_sens(sens)
{
    setObjectName(QStringLiteral("pctCoefficientSuivPrec%1").arg(sens));
    // Any sens other than 0 counts as the next arrow, here and in paintEvent.
    setToolTip(sens == 0 ? QStringLiteral("Devoir précédent") : QStringLiteral("Devoir suivant"));
}

void FlecheCoefficient::paintEvent(QPaintEvent *)
{
    using Affichage::pixels;
    QPainter p(this);
    // Left and top edges light, bottom and right dark; the other way round while pressed.
    const QColor hautGauche = Affichage::couleur(m_enfoncee ? Sombre : Clair);
    const QColor basDroite = Affichage::couleur(m_enfoncee ? Clair : Sombre);
    p.setPen(QPen(hautGauche, 3));
    p.drawLine(0, 0, 0, pixels(240));
    p.drawLine(0, 0, pixels(360), 0);
    p.setPen(QPen(basDroite, 3));
    p.drawLine(pixels(30), pixels(240), pixels(360), pixels(240));
    p.drawLine(pixels(280), pixels(30), pixels(280), pixels(240));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? QColor(Qt::black) : QColor(Qt::gray));
    const int milieu = pixels(120), gauche = pixels(70), droite = pixels(220);
    QPolygon fleche;
    // For sens 0 the tip sits at gauche and the base at droite, so the arrow points left; the
    // other case mirrors it, each base reaching 75 units either side of milieu.
    if (m_sens == 0)
        fleche << QPoint(gauche, milieu) << QPoint(droite, milieu - pixels(75)) << QPoint(droite, milieu + pixels(75));
    else
        fleche << QPoint(droite, milieu) << QPoint(gauche, milieu - pixels(75)) << QPoint(gauche, milieu + pixels(75));
    p.drawPolygon(fleche);
}

void FlecheCoefficient::mousePressEvent(QMouseEvent *)
{
    m_enfoncee = true;
    update();
}

void FlecheCoefficient::mouseReleaseEvent(QMouseEvent *e)
{
    // The pressed look is cleared before the test, so a release outside the widget or with another
    // button restores the bevel but emits nothing.
    m_enfoncee = false;
    update();
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clique(m_sens);
}

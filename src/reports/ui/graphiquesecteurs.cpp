#include "reports/ui/graphiquesecteurs.h"
#include "platform/ui/affichage.h"
#include "platform/couleursvb.h"

#include <QLabel>
#include <QPainter>
#include <cmath>

namespace {
constexpr double TwipsParPixel = Affichage::TwipsParPixel;
// Qt's angles are sixteenths of a degree, counterclockwise from 3 o'clock, as the wedges'.
int seiziemes(double radians)
{
    return int(std::lround(radians * 180.0 / 3.14159265358979 * 16.0));
}
const QColor FondLegende = Affichage::couleur(CouleursVB::FondFenetre);
} // namespace

GraphiqueSecteurs::GraphiqueSecteurs(QWidget *parent)
    : ImageGraphique(QStringLiteral("pctSecteurs"), QStringLiteral("lblSecteurs"), &FondLegende, parent)
{
}

void GraphiqueSecteurs::dessine(const Bilans::DessinSecteurs &dessin, const QString &titre)
{
    m_dessin = dessin;
    fixeLegende(titre);
    update();
}

void GraphiqueSecteurs::paintEvent(QPaintEvent *)
{
    if (m_dessin.vide)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double r = m_dessin.rayon / TwipsParPixel;
    const QRectF cercle(m_dessin.centreX / TwipsParPixel - r, m_dessin.centreY / TwipsParPixel - r, 2 * r, 2 * r);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (const auto &s : m_dessin.secteurs) {
        p.setBrush(Affichage::couleur(s.couleur));
        p.drawPie(cercle, seiziemes(s.debut), seiziemes(s.angle));
    }
    QFont f = font();
    f.setBold(false);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetricsF m(f);
    for (const auto &t : m_dessin.textes)
        p.drawText(QPointF(t.x / TwipsParPixel, t.y / TwipsParPixel + m.ascent()), t.texte);
}

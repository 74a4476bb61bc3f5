#include "reports/ui/graphiquesecteurs.h"
#include "platform/affichage.h"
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
} // namespace

GraphiqueSecteurs::GraphiqueSecteurs(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pctSecteurs"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    m_titre = new QLabel(this);
    m_titre->setObjectName(QStringLiteral("lblSecteurs"));
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(16); // 12 points
    m_titre->setFont(f);
    m_titre->setAutoFillBackground(true);
    QPalette pt = m_titre->palette();
    pt.setColor(QPalette::Window, Affichage::couleur(CouleursVB::FondFenetre));
    m_titre->setPalette(pt);
    m_titre->move(Affichage::pixels(2250), 0);
    m_titre->resize(Affichage::pixels(90), Affichage::pixels(300));
}

void GraphiqueSecteurs::dessine(const Bilans::DessinSecteurs &dessin, const QString &titre)
{
    m_dessin = dessin;
    m_titre->setText(titre);
    m_titre->adjustSize();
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

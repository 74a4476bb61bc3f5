#include "help/ui/lienetiquette.h"
#include "platform/ui/affichage.h"

#include <QMouseEvent>

namespace {
constexpr quint32 Bleu = 0x00FF0000;
}

QFont policeAide(qreal points, bool gras, bool italique, bool souligne)
{
    QFont police(QStringLiteral("MS Sans Serif"));
    // Lines were cut for that font's narrow letters: a wider one would overflow the pages.
    police.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                        QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")});
    police.setPointSizeF(points);
    police.setBold(gras);
    police.setItalic(italique);
    police.setUnderline(souligne);
    return police;
}

LienEtiquette::LienEtiquette(const QString &texte, qreal points, QWidget *parent)
    : QLabel(texte, parent)
{
    setFont(policeAide(points, false, false, true));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Affichage::couleur(Bleu));
    setPalette(p);
    fixeLien(true);
}

void LienEtiquette::fixeLien(bool lien)
{
    if (lien)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void LienEtiquette::mouseReleaseEvent(QMouseEvent *evenement)
{
    QLabel::mouseReleaseEvent(evenement);
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit clique();
}

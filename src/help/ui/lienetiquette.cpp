/*
 * Gives the help windows their font and their link label. policeAide turns a size in points into a
 * pixel size. LienEtiquette is an underlined QLabel in the colour Bleu that shows the hand pointer
 * and emits clique on a left click.
 */
#include "help/ui/lienetiquette.h"
#include "platform/ui/affichage.h"

#include <QMouseEvent>

namespace {
constexpr quint32 Bleu = 0x00FF0000;
}

QFont policeAide(qreal points, bool gras, bool italique, bool souligne)
{
    // The program's stand-in for "MS Sans Serif"; pixels as the twips are counted, 96 to the inch.
    QFont police(QStringLiteral("MS Sans Serif"));
    // Points to pixels at 96 per inch: 9.75 gives 13 px, 8.25 gives 11, 13.5 gives 18.
    police.setPixelSize(qRound(points * 96 / 72));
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
    // The click counts only when the left button is released inside the label, so moving off
    // before release cancels it.
    if (evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint()))
        emit clique();
}

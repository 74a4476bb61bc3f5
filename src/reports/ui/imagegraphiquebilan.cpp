/*
 * Builds the white chart picture that the pie and histogram widgets share, with a bold caption
 * label that the subclasses change through fixeLegende.
 */
#include "reports/ui/imagegraphiquebilan.h"
#include "platform/ui/affichage.h"
#include "reports/graphiquesbilan.h"

#include <QLabel>

ImageGraphiqueBilan::ImageGraphiqueBilan(const QString &nom, const QString &nomLegende, const QColor *fondLegende, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(nom);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    m_titre = new QLabel(this);
    m_titre->setObjectName(nomLegende);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(16); // 12 points
    m_titre->setFont(f);
    if (fondLegende) {
        m_titre->setAutoFillBackground(true);
        QPalette pt = m_titre->palette();
        pt.setColor(QPalette::Window, *fondLegende);
        m_titre->setPalette(pt);
    }
    // Position and size are given in twips and turned into screen pixels.
    m_titre->move(Affichage::pixels(2250), 0);
    m_titre->resize(Affichage::pixels(90), Affichage::pixels(Bilans::HauteurLegendeGraphique));
}

void ImageGraphiqueBilan::fixeLegende(const QString &titre)
{
    m_titre->setText(titre);
    // The label starts 90 twips wide, and adjustSize widens it to fit the new text.
    m_titre->adjustSize();
}

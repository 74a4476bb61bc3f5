#pragma once
#include "reports/graphiquesbilan.h"

#include <QWidget>

class QLabel;

// The pie picture pctSecteurs: paints the wedges and percentages it is given; its caption is the
// label lblSecteurs.
class GraphiqueSecteurs : public QWidget
{
    Q_OBJECT
public:
    explicit GraphiqueSecteurs(QWidget *parent = nullptr);
    void dessine(const Bilans::DessinSecteurs &dessin, const QString &titre);
    const Bilans::DessinSecteurs &dessin() const { return m_dessin; }
    QLabel *legende() const { return m_titre; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Bilans::DessinSecteurs m_dessin;
    QLabel *m_titre = nullptr;
};

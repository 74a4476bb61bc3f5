#pragma once
#include "printing/listeaffichage.h"
#include "reports/graphiquesbilan.h"
#include "reports/ui/imagegraphiquebilan.h"

// The pie picture pctSecteurs: paints the wedges and percentages it is given; its caption is the
// label lblSecteurs.
class GraphiqueSecteurs : public ImageGraphiqueBilan
{
    Q_OBJECT
public:
    explicit GraphiqueSecteurs(QWidget *parent = nullptr);
    void dessine(const Bilans::DessinSecteurs &dessin, const QString &titre);
    const Bilans::DessinSecteurs &dessin() const { return m_dessin; }
    const Impression::Page &page() const { return m_page; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Impression::Page m_page;
    Bilans::DessinSecteurs m_dessin;
};

#pragma once
#include "printing/listeaffichage.h"
#include "reports/graphiquesbilan.h"
#include "reports/ui/imagegraphiquebilan.h"

// The histogram picture pctGraphiques: the fixed axes, ticks and labels, and the bars, count
// labels and count scale of the series last drawn; its caption is the label lblHistogramme(31).
class GraphiqueHistogramme : public ImageGraphiqueBilan
{
    Q_OBJECT
public:
    explicit GraphiqueHistogramme(QWidget *parent = nullptr);
    void dessine(const Bilans::DessinHistogramme &dessin, const QString &titre);
    const Bilans::DessinHistogramme &dessin() const { return m_dessin; }
    const Impression::Page &page() const { return m_page; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Impression::Page m_page;
    Bilans::DessinHistogramme m_dessin;
};

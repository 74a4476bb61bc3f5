#pragma once
#include "printing/listeaffichage.h"

#include <QWidget>

// A picture of the record card that keeps what was drawn on it: a display list, redrawn with
// the print renderer whenever the widget paints.
class ImageGraphique : public QWidget
{
    Q_OBJECT
public:
    explicit ImageGraphique(QWidget *parent = nullptr) : QWidget(parent) {}
    const Impression::Page &page() const { return m_page; }
    void fixePage(Impression::Page page);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    Impression::Page m_page;
};

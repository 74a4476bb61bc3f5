#pragma once
#include <QWidget>

class QLabel;

// A chart picture of the report window: white, 8655 × 5775 twips, with its bold 12-point caption
// at (2250, 0) that grows to the width of its text.
class ImageGraphiqueBilan : public QWidget
{
    Q_OBJECT
public:
    QLabel *legende() const { return m_titre; }
    void fixeLegende(const QString &titre);

protected:
    // fondLegende: the caption's own background, or none (the picture's white shows through).
    ImageGraphiqueBilan(const QString &nom, const QString &nomLegende, const QColor *fondLegende, QWidget *parent);

private:
    QLabel *m_titre = nullptr;
};

#pragma once
#include <QFont>
#include <QLabel>

// A link of the help windows: blue, underlined, the hand pointer, and a click.
class LienEtiquette : public QLabel
{
    Q_OBJECT
public:
    explicit LienEtiquette(const QString &texte, qreal points, QWidget *parent = nullptr);
    // The hand pointer while the label acts as a link, the default one otherwise.
    void fixeLien(bool lien);

signals:
    void clique();

protected:
    void mouseReleaseEvent(QMouseEvent *evenement) override;
};

// The windows' font: "MS Sans Serif", or the nearest sans serif of the same width.
QFont policeAide(qreal points, bool gras = false, bool italique = false, bool souligne = false);

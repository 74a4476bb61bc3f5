#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;

// The splash: the first window; after 3 s, or a click on the author label, it shows the main
// window and goes.
class frmPresentation : public QWidget
{
    Q_OBJECT
public:
    explicit frmPresentation(QWidget *fenetrePrincipale, QWidget *parent = nullptr);

    QTimer *tmrPresentation() const { return m_timer; }
    QLabel *lblCreePar() const { return m_auteur; }

    inline static const QString Auteur = QStringLiteral("Auteur :  L'équipe Quabrelis");

public slots:
    // Whichever comes first, the timer or the click, ends the splash; the other can no longer.
    void termine();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QPointer<QWidget> m_principale;
    QTimer *m_timer;
    QLabel *m_auteur;
    bool m_fini = false;
};

/*
 * Shows the splash: a frameless window centred on the primary screen, which deletes itself once
 * closed, holding a drawn grade-book picture, the name, a caption and the author label. Two things
 * lead to termine: the 3000 ms timer, and a left-button release on the author label. termine shows
 * the main window if it is hidden, stops the timer and closes the splash. m_fini makes whichever
 * comes second do nothing.
 */
#include "shell/ui/frmpresentation.h"
#include "platform/ui/affichage.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace {

// An open grade book with a pen: drawn here rather than shipped as a file.
QPixmap imageCarnet(QSize taille)
{
    // The transparent fill lets the label's background show around the two pages.
    QPixmap image(taille);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal l = taille.width(), h = taille.height();
    // The two pages are each 44% of the width, the left starting at 6% and the right at 50%, so
    // they meet in the middle: for a 200-wide pixmap, 12..100 and 100..188.
    const QRectF gauche(l * 0.06, h * 0.14, l * 0.44, h * 0.72), droite(l * 0.5, h * 0.14, l * 0.44, h * 0.72);
    p.setPen(QPen(QColor(60, 60, 90), 1.5));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(gauche);
    p.drawRect(droite);
    p.setPen(QPen(QColor(140, 170, 220), 1));
    // Seven ruled lines sit at eighths of the page height, inset 4 px from each side of both
    // pages.
    for (int i = 1; i < 8; ++i) {
        const qreal y = gauche.top() + gauche.height() * i / 8.0;
        p.drawLine(QPointF(gauche.left() + 4, y), QPointF(gauche.right() - 4, y));
        p.drawLine(QPointF(droite.left() + 4, y), QPointF(droite.right() - 4, y));
    }
    // A red margin rule lies at 70% of the right page's width, and the mark "18" is centred in the
    // column to its right.
    p.setPen(QPen(QColor(200, 40, 40), 1));
    p.drawLine(QPointF(droite.left() + droite.width() * 0.7, droite.top()),
               QPointF(droite.left() + droite.width() * 0.7, droite.bottom()));
    QFont police(QStringLiteral("Serif"));
    police.setPixelSize(int(h * 0.16));
    police.setBold(true);
    p.setFont(police);
    p.drawText(QRectF(droite.left() + droite.width() * 0.7, droite.top() + h * 0.08, droite.width() * 0.3, h * 0.2),
               Qt::AlignCenter, QStringLiteral("18"));
    // The pen is a round-capped stroke 5% of the height thick, rising to the right across the
    // right page.
    p.setPen(QPen(QColor(30, 30, 120), h * 0.05, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(l * 0.62, h * 0.8), QPointF(l * 0.92, h * 0.42));
    return image;
}

} // namespace

frmPresentation::frmPresentation(QWidget *fenetrePrincipale, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_principale(fenetrePrincipale)
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmPresentation"));
    // close() in termine therefore also frees the splash.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Affichage::pixels(6600), Affichage::pixels(3600));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Affichage::couleur(0x00C0E0FF));
    setPalette(fond);
    // The program is getting ready: the hourglass over the splash.
    setCursor(Qt::WaitCursor);

    auto *cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("FramePresentation"));
    cadre->setFrameShape(QFrame::Box);
    cadre->setGeometry(Affichage::rectangle(120, 120, 6360, 3360));

    auto *image = new QLabel(cadre);
    image->setObjectName(QStringLiteral("Image1"));
    image->setGeometry(Affichage::rectangle(120, 240, 2400, 2400));
    image->setPixmap(imageCarnet(image->size()));

    auto *nom = new QLabel(QStringLiteral("Quabrelis"), cadre);
    nom->setObjectName(QStringLiteral("lblQuabrelis"));
    nom->setGeometry(Affichage::rectangle(2640, 480, 3600, 900));
    QFont grand = nom->font();
    grand.setPixelSize(Affichage::pixels(600));
    grand.setBold(true);
    nom->setFont(grand);

    auto *pourWin = new QLabel(QStringLiteral("Carnet de notes. Fonctionne sous windows 95 et plus"), cadre);
    pourWin->setObjectName(QStringLiteral("lblPourWin"));
    pourWin->setGeometry(Affichage::rectangle(2640, 1500, 3600, 900));
    pourWin->setWordWrap(true);

    m_auteur = new QLabel(Auteur, cadre);
    m_auteur->setObjectName(QStringLiteral("lblCreePar"));
    m_auteur->setGeometry(Affichage::rectangle(2640, 2760, 3600, 360));
    m_auteur->installEventFilter(this);

    m_timer->setObjectName(QStringLiteral("tmrPresentation"));
    m_timer->setInterval(3000);
    connect(m_timer, &QTimer::timeout, this, &frmPresentation::termine);
    m_timer->start();

    // With no primary screen the window stays where Qt placed it.
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
}

bool frmPresentation::eventFilter(QObject *objet, QEvent *evenement)
{
    // Only a left-button release on the author label ends the splash. Returning true consumes the
    // event.
    if (objet == m_auteur && evenement->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evenement)->button() == Qt::LeftButton) {
        termine();
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

void frmPresentation::termine()
{
    if (m_fini)
        return;
    m_fini = true;
    // m_principale is a QPointer, so a main window already destroyed is skipped rather than shown.
    if (m_principale && !m_principale->isVisible())
        m_principale->show();
    m_timer->stop();
    close();
}

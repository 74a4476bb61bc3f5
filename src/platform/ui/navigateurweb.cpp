/*
 * A widget whose single web view fills it without margins. navigue records the requested address
 * and counts the requests before loading it. The view's load end is passed on as
 * chargementTermine. A right-click on the view opens the menu that menuContextuel builds from the
 * current history.
 */
#include "platform/ui/navigateurweb.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <QWebEngineHistory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {
// The view whose right-click shows our menu in place of the engine's.
class VueWeb : public QWebEngineView
{
public:
    VueWeb(NavigateurWeb *navigateur) : QWebEngineView(navigateur), m_navigateur(navigateur) {}

protected:
    void contextMenuEvent(QContextMenuEvent *evenement) override
    {
        // The menu deletes itself when closed, so each right-click gets a new one and none
        // accumulate.
        m_navigateur->menuContextuel()->popup(evenement->globalPos());
    }

private:
    NavigateurWeb *m_navigateur;
};
} // namespace

NavigateurWeb::NavigateurWeb(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WebBrowser1"));
    m_vue = new VueWeb(this);
    // Without a network the teacher sees why, inside the window, rather than a blank page.
    m_vue->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, true);
    auto *disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_vue);
    connect(m_vue, &QWebEngineView::loadFinished, this, &NavigateurWeb::chargementTermine);
}

NavigateurWeb::~NavigateurWeb() = default;

void NavigateurWeb::navigue(const QString &adresse)
{
    // fromUserInput accepts a bare host name or a local path and adds the scheme.
    m_adresse = QUrl::fromUserInput(adresse);
    // Counted on every call, even when the same address is asked twice.
    ++m_navigations;
    m_vue->load(m_adresse);
}

QMenu *NavigateurWeb::menuContextuel()
{
    auto *menu = new QMenu(m_vue);
    menu->setObjectName(QStringLiteral("menuNavigateur"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *precedente = menu->addAction(QStringLiteral("Page &précédente"), m_vue, &QWebEngineView::back);
    // Back and forward are enabled or greyed from the history as it stands when the menu is built.
    precedente->setEnabled(m_vue->history()->canGoBack());
    QAction *suivante = menu->addAction(QStringLiteral("Page &suivante"), m_vue, &QWebEngineView::forward);
    suivante->setEnabled(m_vue->history()->canGoForward());
    menu->addAction(QStringLiteral("&Actualiser"), m_vue, &QWebEngineView::reload);
    return menu;
}

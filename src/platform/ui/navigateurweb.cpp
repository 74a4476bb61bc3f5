#include "platform/ui/navigateurweb.h"

#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

NavigateurWeb::NavigateurWeb(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WebBrowser1"));
    m_vue = new QWebEngineView(this);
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
    m_adresse = QUrl::fromUserInput(adresse);
    ++m_navigations;
    m_vue->load(m_adresse);
}

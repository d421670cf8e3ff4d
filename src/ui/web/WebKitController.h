#pragma once

#include "ui/navigation/QVX_BaseViewController.h"

namespace fenniq {

/// A web page inside the app. A page with more around it derives from this one and puts a `WebView` into
/// its own view.
class WebKitController : public fenniq::QVX_BaseViewController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened through the navigator")
    /// Empty unless the route named an http(s) address.
    Q_PROPERTY(QUrl openUrl MEMBER m_openUrl CONSTANT)
    /// Where the document is now; the view sets it.
    Q_PROPERTY(QUrl currentUrl MEMBER m_currentUrl NOTIFY currentUrlChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    WebKitController(Context &context, const route::Web &route, const QString &view = "Ui/WebPage");

    QString title() const { return m_title; }

    /// Whether the page may go to `url`.
    Q_INVOKABLE bool allows(const QUrl &url) const;
    /// Takes the title that the browser engine reports for the document at `url`, which is `loading` or has
    /// loaded.
    Q_INVOKABLE void takeDocumentTitle(const QString &title, const QUrl &url, bool loading);
    Q_INVOKABLE void refreshWebView() { emit refreshRequested(); }
    /// Offers to share the address of the document, if there is one.
    Q_INVOKABLE void didTapActionButton();

signals:
    void refreshRequested();
    void currentUrlChanged();
    void titleChanged();

private:
    QUrl m_openUrl;
    QUrl m_currentUrl;
    QString m_title;
    bool m_displaysWebViewTitle;
};

} // namespace fenniq

#include "app/online/ProductHome.h"

#include "app/online/WebServiceUrls.h"
#include "app/online/WebServiceUrlsReady.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void OpenProductHome(QObject* owner, CWebServiceUrls& urls)
{
    CWebServiceUrls* table = &urls;
    WhenWebServiceUrlsReady(owner, urls, [table] {
        const QUrl address(QString::fromStdString(table->GetProductFolderUrl()), QUrl::StrictMode);
        // Only a web page: the address may come from url.xml.
        if (address.isValid() && (address.scheme() == QLatin1String("https") || address.scheme() == QLatin1String("http")))
            QDesktopServices::openUrl(address);
    });
}

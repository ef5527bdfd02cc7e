#include "app/online/WebServiceUrlsReady.h"

#include "app/online/WebServiceTask.h"
#include "app/online/WebServiceUrls.h"

#include <QObject>

namespace {
constexpr const char* kTaskName = "tslWebServiceUrlsTask";
}

void WhenWebServiceUrlsReady(QObject* owner, CWebServiceUrls& urls, std::function<void()> then)
{
    if (urls.IsFilled()) {
        if (then)
            then();
        return;
    }
    if (owner && owner->findChild<CWebServiceTask*>(kTaskName, Qt::FindDirectChildrenOnly))
        return;
    auto* task = new CWebServiceTask(owner);
    task->setObjectName(kTaskName);
    CWebServiceUrls* table = &urls;
    task->Run<bool>(
        [table](CRequestCancel&) {
            table->EnsureLoaded();
            return true;
        },
        [task, then = std::move(then)](bool) {
            task->setObjectName(QString());
            task->deleteLater();
            if (then)
                then();
        });
}

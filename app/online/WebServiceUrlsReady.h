#pragma once

#include <functional>

class CWebServiceUrls;
class QObject;

// Runs then on the calling (GUI) thread once the address table is filled: at
// once when it already is, otherwise when a worker owned by owner has filled
// it, so the window never waits for url.xml. While such a fill is pending for
// the owner, a second call is dropped. Destroying the owner cancels the fill
// and drops then.
void WhenWebServiceUrlsReady(QObject* owner, CWebServiceUrls& urls, std::function<void()> then);

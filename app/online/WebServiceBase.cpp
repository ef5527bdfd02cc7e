#include "app/online/WebServiceBase.h"

#include "app/online/OnlineStrings.h"
#include "app/online/ServiceAddress.h"
#include "app/online/WebServiceClient.h"
#include "core/StringTable.h"

#include <curl/curl.h>

std::string CWebServiceBase::GetProductCode() const
{
    return GetTslString(kProductCodeTextId);
}

std::string CWebServiceBase::GetVersionText() const
{
    return GetTslString(kVersionTextId);
}

bool CWebServiceBase::CheckConnection(const std::string& url) const
{
    if (IsWin9xPlatform())
        return true;
    if (!IsPermittedServiceUrl(url))
        return false;
    CWebServiceClient::InitTransport();
    CURL* easy = curl_easy_init();
    if (!easy)
        return false;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, CWebServiceClient::kDefaultConnectTimeoutMs);
    const CURLcode code = curl_easy_perform(easy);
    curl_off_t connected = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
    curl_easy_cleanup(easy);
    // A server that answers but fails the certificate check was reached.
    return code == CURLE_OK || connected > 0;
}

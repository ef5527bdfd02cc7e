#include "app/online/ServiceAddress.h"

#include "core/TextCase.h"

#include <curl/curl.h>

#include <arpa/inet.h>

namespace {

std::string UrlPart(CURLU* url, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text)
        return std::string();
    std::string value(text);
    curl_free(text);
    return value;
}

} // namespace

bool IsLoopbackHost(const std::string& host)
{
    std::string name = host;
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    if (name == "::1")
        return true;
    if (EqualIgnoringCase(name, "localhost"))
        return true;
    in_addr address {};
    return inet_pton(AF_INET, name.c_str(), &address) == 1 && (ntohl(address.s_addr) >> 24) == 127u;
}

namespace {

// The scheme and host of an absolute address; false when it has none. A bare
// host name is not taken: it would otherwise be guessed as http.
bool SchemeAndHost(const std::string& url, std::string& scheme, std::string& host)
{
    CURLU* parsed = curl_url();
    if (!parsed)
        return false;
    const bool ok = curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    if (ok) {
        scheme = UrlPart(parsed, CURLUPART_SCHEME);
        host = UrlPart(parsed, CURLUPART_HOST);
    }
    curl_url_cleanup(parsed);
    return ok && !host.empty();
}

} // namespace

bool IsPermittedServiceUrl(const std::string& url)
{
    std::string scheme;
    std::string host;
    if (!SchemeAndHost(url, scheme, host))
        return false;
    return scheme == "https" || (scheme == "http" && IsLoopbackHost(host));
}

bool IsLoopbackUrl(const std::string& url)
{
    std::string scheme;
    std::string host;
    return IsPermittedServiceUrl(url) && SchemeAndHost(url, scheme, host) && IsLoopbackHost(host);
}

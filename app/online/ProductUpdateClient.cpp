#include "app/online/ProductUpdateClient.h"

#include "app/online/OnlineStrings.h"
#include "app/online/RequestCancel.h"
#include "app/online/ServiceAddress.h"
#include "app/online/VersionCompare.h"
#include "app/online/WebServiceUrls.h"
#include "core/StringTable.h"
#include "core/TextCase.h"
#include "platform/MessageHelper.h"

#include <QDesktopServices>
#include <QStandardPaths>
#include <QUrl>

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

std::atomic<std::int32_t> DownloadProgress { -1 };

namespace {

// Ed25519 signatures are always this long.
constexpr std::size_t kSignatureLength = 64;

std::string FileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

// The last part of the package address's path: the name the signature
// binds the package to.
std::string PackageFileName(const std::string& url)
{
    std::string path = url.substr(0, url.find_first_of("?#"));
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string::npos)
        path.erase(0, slash + 1);
    return path;
}

// The package and its signature come over https only (plain http only from
// this computer itself, as for every service): a signature alone lets an
// old package be replayed wherever the transport can be changed.
bool IsPermittedPackageUrl(const std::string& url)
{
    return url.rfind("https://", 0) == 0 || IsLoopbackUrl(url);
}

struct Fetch {
    std::FILE* file = nullptr;
    std::string* memory = nullptr;
    std::size_t memoryLimit = 0;
    std::int64_t total = 0;
    bool progress = false;
};

std::size_t WriteBlock(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& fetch = *static_cast<Fetch*>(user);
    const std::size_t length = size * count;
    if (fetch.file) {
        if (std::fwrite(data, 1, length, fetch.file) != length)
            return 0;
    } else {
        if (fetch.memory->size() + length > fetch.memoryLimit)
            return 0;
        fetch.memory->append(data, length);
    }
    fetch.total += static_cast<std::int64_t>(length);
    if (fetch.progress)
        DownloadProgress = static_cast<std::int32_t>(static_cast<double>(fetch.total) * 3000.0 / 8388608);
    return length;
}

int TransferInfo(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const CRequestCancel* cancel = GetThreadRequestCancel();
    return cancel && cancel->IsCancelled() ? 1 : 0;
}

// Fetches the address into the fetch's file or memory. False with the
// user's text in error.
bool FetchUrl(const std::string& url, Fetch& fetch, std::string& error)
{
    if (!IsPermittedPackageUrl(url)) {
        error = FillTslString(kRefusedAddressTextId, url);
        return false;
    }
    CWebServiceClient::InitTransport();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
    if (!easy) {
        error = GetTslString(kUnknownErrorTextId);
        return false;
    }
    CURL* handle = easy.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, CWebServiceClient::kDefaultConnectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, CWebServiceClient::kDefaultStallTimeoutSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &WriteBlock);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &fetch);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &TransferInfo);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_OK)
        return true;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        error = GetTslString(kNetworkTimeoutTextId);
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        error = GetTslString(kCancelledTextId);
        break;
    default:
        error = curl_easy_strerror(code);
        break;
    }
    return false;
}

std::string DefaultPackageFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString();
}

} // namespace

const char* DefaultUpdatePublicKey()
{
    return "-----BEGIN PUBLIC KEY-----\n"
           "MCowBQYDK2VwAyEASojzA195K1ncX81uX1ge+emBjAi75VmCtUMgZgH77hk=\n"
           "-----END PUBLIC KEY-----\n";
}

std::string SignedPackageHeader(const std::string& version, const std::string& fileName)
{
    return "Tessaline update package\nversion " + version + "\nfile " + fileName + "\n";
}

bool VerifyPackageSignature(const std::string& path, const std::vector<unsigned char>& signature,
    const std::string& publicKeyPem, const std::string& version, const std::string& fileName, std::string& error)
{
    if (signature.size() != kSignatureLength) {
        error = "no valid signature";
        return false;
    }
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(publicKeyPem.data(), static_cast<int>(publicKeyPem.size())), &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) {
        error = "the update key is not an Ed25519 public key";
        return false;
    }
    // Ed25519 signs the whole message at once.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "the package cannot be read";
        return false;
    }
    const std::string header = SignedPackageHeader(version, fileName);
    std::vector<unsigned char> data(header.begin(), header.end());
    data.insert(data.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1
        || EVP_DigestVerify(context.get(), signature.data(), signature.size(), data.data(), data.size()) != 1) {
        error = "the signature does not match";
        return false;
    }
    return true;
}

CProductUpdateClient::CProductUpdateClient(TslUpdateSettings settings)
    : CProductUpdateClient(GetWebServiceUrls(), DefaultPackageFolder(), std::move(settings))
{
}

CProductUpdateClient::CProductUpdateClient(CWebServiceUrls& urls, std::string packageFolder, TslUpdateSettings settings)
    : m_packageFolder(std::move(packageFolder))
    , m_updateCheckUrl(urls.GetUpdateCheckUrl())
    , m_updateSyncUrl(urls.GetUpdateSyncUrl())
    , m_settings(std::move(settings))
    , m_publicKeyPem(DefaultUpdatePublicKey())
    , m_opener([](const std::string& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))); })
{
}

CProductUpdateClient::~CProductUpdateClient() = default;

std::string CProductUpdateClient::GetInstallerPath() const
{
    // Always the type the program installs from, never the server's choice of
    // name: the extension picks the desktop's handler that opens it.
    return (std::filesystem::path(m_packageFolder) / "tmpInstaller.deb").string();
}

std::int32_t CProductUpdateClient::CheckForUpdate()
{
    UploadActivityLogs();
    m_client.SendRequest(m_updateCheckUrl,
        { { "Prod:", GetProductCode() }, { "ACC:", m_settings.accountId }, { "MID:", m_settings.machineId },
            { "Version:", GetVersionText() } },
        "Result:");
    m_newVersion.clear();
    m_downloadUrl.clear();
    m_infoUrl.clear();
    if (m_client.GetState() == CWebServiceClient::kStateSuccess) {
        const std::string& headers = m_client.GetRawHeaders();
        CWebServiceClient::ParseReplyLine(headers, "Version:", m_newVersion);
        CWebServiceClient::ParseReplyLine(headers, "InfoURL:", m_infoUrl);
        CWebServiceClient::ParseReplyLine(headers, "DldURL:", m_downloadUrl);
        if (!m_newVersion.empty() && !m_infoUrl.empty() && !m_downloadUrl.empty())
            return kResultDone;
        m_errorText.clear();
        CWebServiceClient::ParseReplyLine(headers, "Error:", m_errorText);
    } else {
        m_errorText = m_client.GetErrorText();
    }
    return kResultNoUpdate;
}

bool CProductUpdateClient::UploadActivityLogs()
{
    for (const std::string& path : m_logFiles) {
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(path, ignored))
            continue;
        const std::string answer = m_client.UploadFile(m_updateSyncUrl,
            { { "Prod:", GetProductCode() }, { "ACC:", m_settings.accountId }, { "MID:", m_settings.machineId },
                { "File:", FileName(path) }, { "Content_Length:", "1024" }, { "Version:", GetVersionText() } },
            "Result:", path);
        if (EqualIgnoringCase(answer, "OK"))
            std::filesystem::remove(path, ignored);
    }
    return true;
}

std::int32_t CProductUpdateClient::DownloadUpdate()
{
    m_verified = false;
    m_signature.clear();
    if (!IsNewerVersion(m_newVersion, GetVersionText())) {
        m_errorText = GetTslString(kPackageUnverifiedTextId) + " (not newer than this version)";
        return kResultFailed;
    }
    const std::string path = GetInstallerPath();
    std::error_code ignored;
    std::filesystem::create_directories(m_packageFolder, ignored);
    Fetch fetch;
    fetch.file = std::fopen(path.c_str(), "wb");
    if (!fetch.file) {
        m_errorText = std::string("The update package cannot be written to ").append(path);
        return kResultFailed;
    }
    fetch.progress = true;
    std::string error;
    bool fetched = FetchUrl(m_downloadUrl, fetch, error);
    if (std::fclose(fetch.file) != 0 && fetched) {
        fetched = false;
        error = std::string("The update package cannot be written to ").append(path);
    }
    if (!fetched) {
        std::filesystem::remove(path, ignored);
        m_errorText = error;
        return kResultFailed;
    }
    FetchSignature();
    if (!VerifyOrDelete(path))
        return kResultFailed;
    m_verified = true;
    return kResultDone;
}

void CProductUpdateClient::FetchSignature()
{
    std::string text;
    Fetch fetch;
    fetch.memory = &text;
    fetch.memoryLimit = 4096;
    std::string error;
    if (FetchUrl(m_downloadUrl + ".sig", fetch, error))
        m_signature.assign(text.begin(), text.end());
    // A missing signature is left empty: the verification then fails, and
    // says so.
}

bool CProductUpdateClient::VerifyOrDelete(const std::string& path)
{
    std::string why;
    if (VerifyPackageSignature(path, m_signature, m_publicKeyPem, m_newVersion, PackageFileName(m_downloadUrl), why))
        return true;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    m_verified = false;
    m_errorText = GetTslString(kPackageUnverifiedTextId) + " (" + why + ")";
    return false;
}

std::int32_t CProductUpdateClient::StartInstaller()
{
    // Checked again here: only the very bytes that were verified are opened.
    const std::string path = GetInstallerPath();
    if (!m_verified || !VerifyOrDelete(path)) {
        m_verified = false;
        GetMessageHelper()->ShowText(GetTslString(kPackageUnverifiedTextId), kErrorCaptionId);
        return kResultFailed;
    }
    if (!m_opener || !m_opener(path)) {
        GetMessageHelper()->Error(kInstallerStartFailedTextId);
        return kResultFailed;
    }
    if (m_exitRequest)
        m_exitRequest();
    return kResultDone;
}

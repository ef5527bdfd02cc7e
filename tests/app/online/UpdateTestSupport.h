#pragma once

#include "app/online/LoopbackServer.h"
#include "app/online/WebServiceUrls.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using TslKeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// An update-signing key pair made for one test, never stored.
inline TslKeyPtr MakeUpdateKey()
{
    return TslKeyPtr(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free);
}

inline std::string PublicPem(EVP_PKEY* key)
{
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_PUBKEY(bio.get(), key);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

inline std::string SignPackage(EVP_PKEY* key, const std::string& message)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::string signature(64, '\0');
    std::size_t length = signature.size();
    EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key);
    EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
        reinterpret_cast<const unsigned char*>(message.data()), message.size());
    signature.resize(length);
    return signature;
}

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An address table whose update pages lie on the test server.
class CLoopbackUpdateUrls : public CWebServiceUrls {
public:
    explicit CLoopbackUpdateUrls(const CLoopbackServer& server)
        : CWebServiceUrls("http://127.0.0.1:1/", std::filesystem::temp_directory_path().string())
        , m_server(server)
    {
    }
    std::string GetUpdateCheckUrl() override { return m_server.Url("/updatecheck.asp"); }
    std::string GetUpdateSyncUrl() override { return m_server.Url("/updatesync.asp"); }

private:
    const CLoopbackServer& m_server;
};

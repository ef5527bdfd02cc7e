#pragma once

#include "app/online/WebServiceBase.h"
#include "app/online/WebServiceClient.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CWebServiceUrls;

// What the update client needs from the program's settings.
struct TslUpdateSettings {
    std::string accountId;
    std::string machineId;
};

// Asks the update server whether a newer version exists, sends it the recent
// activity logs, downloads the update package and opens it.
//
// Nothing downloaded is ever opened unchecked: beside the package the client
// fetches its detached Ed25519 signature (the package's address with ".sig"
// added) and checks it with the update key that ships with the program (no
// setting replaces it), once when the package has arrived and again right
// before it is opened. The signature covers the announced version and the
// package's file name with the bytes (SignedPackageHeader), so that no other
// version's package passes for this one. Only https addresses are fetched,
// and only a version newer than this one. A package that fails, or has no
// signature, is deleted.
//
// Blocks the calling thread for every exchange: run on a worker (except
// StartInstaller, which belongs to the GUI thread).
class CProductUpdateClient : public CWebServiceBase {
public:
    static constexpr std::int32_t kResultDone = 19;
    static constexpr std::int32_t kResultNoUpdate = 21;
    static constexpr std::int32_t kResultFailed = 23;

    // The program's address table, folder of the package and settings.
    explicit CProductUpdateClient(TslUpdateSettings settings);
    CProductUpdateClient(CWebServiceUrls& urls, std::string packageFolder, TslUpdateSettings settings);
    ~CProductUpdateClient() override;

    std::int32_t CheckForUpdate();
    // Downloads the package of the last check into the package path and
    // verifies it; a package that fails is deleted and the result is failed.
    std::int32_t DownloadUpdate();
    // Opens the verified package with the desktop's handler and then asks the
    // program to exit. GUI thread.
    std::int32_t StartInstaller();
    bool UploadActivityLogs();

    const std::string& GetNewVersion() const { return m_newVersion; }
    const std::string& GetDownloadUrl() const { return m_downloadUrl; }
    const std::string& GetInfoUrl() const { return m_infoUrl; }
    const std::string& GetErrorText() const { return m_errorText; }
    // Where the package is kept: "tmpInstaller.deb" in the package folder,
    // whatever the address's extension.
    std::string GetInstallerPath() const;

    // How the verified package is opened (the desktop's handler) and how the
    // program is asked to exit afterwards; the tests replace both.
    void SetOpener(std::function<bool(const std::string& path)> opener) { m_opener = std::move(opener); }
    void SetExitRequest(std::function<void()> exitRequest) { m_exitRequest = std::move(exitRequest); }
    // The activity-log files to send: today's and the three days before.
    void SetLogFiles(std::vector<std::string> paths) { m_logFiles = std::move(paths); }
    // The tests' own signing key in place of the shipped one.
    void SetPublicKeyForTests(std::string pem) { m_publicKeyPem = std::move(pem); }

private:
    void FetchSignature();
    bool VerifyOrDelete(const std::string& path);

    CWebServiceClient m_client;
    std::string m_newVersion;
    std::string m_downloadUrl;
    std::string m_infoUrl;
    std::string m_errorText;
    std::string m_packageFolder;
    std::string m_updateCheckUrl;
    std::string m_updateSyncUrl;
    TslUpdateSettings m_settings;
    std::string m_publicKeyPem;
    std::vector<unsigned char> m_signature;
    bool m_verified = false;
    std::vector<std::string> m_logFiles;
    std::function<bool(const std::string&)> m_opener;
    std::function<void()> m_exitRequest;
};

// The update key shipped with the program.
const char* DefaultUpdatePublicKey();

// What the signature covers ahead of the package's bytes: the line
// "Tessaline update package", then "version <version>" and "file <name>",
// each ended by a line feed.
std::string SignedPackageHeader(const std::string& version, const std::string& fileName);

// True when the signature is a valid Ed25519 signature by the PEM public key
// of the header of the version and file name followed by the file's bytes;
// otherwise false with the reason in error.
bool VerifyPackageSignature(const std::string& path, const std::vector<unsigned char>& signature,
    const std::string& publicKeyPem, const std::string& version, const std::string& fileName, std::string& error);

// The progress of the running package download (3000 for 8 MB), -1 when none
// is under way: written by the download, read by the update dialog's timer.
extern std::atomic<std::int32_t> DownloadProgress;

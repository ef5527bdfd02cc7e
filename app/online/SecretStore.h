#pragma once

#include <optional>
#include <string>

// The desktop's store of secrets (a Secret Service such as GNOME Keyring or
// KWallet), in which the account password is kept instead of a file. A secret
// is found by the file it belongs to and its key in that file.
class CSecretStore {
public:
    virtual ~CSecretStore() = default;

    virtual bool Store(const std::string& file, const std::string& key, const std::string& secret) = 0;
    // Nothing when no secret is stored under the two names (or on failure).
    virtual std::optional<std::string> Lookup(const std::string& file, const std::string& key) = 0;
    virtual bool Remove(const std::string& file, const std::string& key) = 0;
};

// The desktop's store when the program was built with one and a Secret
// Service answers on the session bus; null otherwise (asked once, on first
// use). An installed store (a test's) takes its place; installing null gives
// the desktop's back. Nothing is owned.
CSecretStore* GetSecretStore();
void InstallSecretStore(CSecretStore* store);

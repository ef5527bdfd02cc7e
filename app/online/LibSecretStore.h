#pragma once

#include "app/online/SecretStore.h"

// The Secret Service of the session bus, through libsecret.
class CLibSecretStore final : public CSecretStore {
public:
    // True when a Secret Service runs on the session bus or can be started
    // there. Asks the bus with a short time-out and never starts a bus.
    static bool IsServiceAvailable();

    bool Store(const std::string& file, const std::string& key, const std::string& secret) override;
    std::optional<std::string> Lookup(const std::string& file, const std::string& key) override;
    bool Remove(const std::string& file, const std::string& key) override;
};

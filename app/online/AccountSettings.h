#pragma once

#include <string>

class CSecretStore;

// The identity of the online project account, kept in "account.ini" in the
// data folder, section "Account": "AccountID", "AccountPassword", "CompanyID"
// and "IAAddress" (the web server address). Each value is at most 99 bytes
// (cut at a character boundary); a missing key reads as empty.
//
// The password never stays in the file when the desktop has a secret store:
// it is kept there, and the file's "AccountPassword" is left out. Without a
// store it is kept in the file, which is then, like always, readable and
// writable by its owner only (mode 0600). A password found in the file is
// still read, and moves into the store on the next save.
class CAccountSettings {
public:
    static constexpr std::size_t kMaxValueLength = 99;

    // The program's file and the desktop's store (GetSecretStore).
    CAccountSettings();
    // Another file and store; a null store keeps the password in the file.
    CAccountSettings(std::string path, CSecretStore* store);

    // Reads the four values; a missing or unreadable file gives four empty
    // values. False only when the file exists but cannot be read.
    bool Load();
    // Writes all four values. False, with the old file kept, when it fails.
    bool Save();

    const std::string& GetPath() const { return m_path; }
    // True when the password is kept in the secret store, not in the file.
    bool KeepsPasswordInStore() const { return m_store != nullptr; }

    const std::string& GetAccountId() const { return m_accountId; }
    const std::string& GetPassword() const { return m_password; }
    const std::string& GetCompanyId() const { return m_companyId; }
    const std::string& GetServerAddress() const { return m_serverAddress; }
    void SetAccountId(const std::string& value) { m_accountId = Limited(value); }
    void SetPassword(const std::string& value) { m_password = Limited(value); }
    void SetCompanyId(const std::string& value) { m_companyId = Limited(value); }
    void SetServerAddress(const std::string& value) { m_serverAddress = Limited(value); }

    // An account can be used: account ID, password and company ID are given.
    bool IsSetUp() const { return !m_accountId.empty() && !m_password.empty() && !m_companyId.empty(); }

    // The text cut to kMaxValueLength bytes without splitting a character.
    static std::string Limited(const std::string& text);

private:
    std::string m_path;
    CSecretStore* m_store = nullptr;
    std::string m_accountId;
    std::string m_password;
    std::string m_companyId;
    std::string m_serverAddress;
};

// Whether the program's account settings are set up (CAccountSettings::IsSetUp).
bool IsAccountSetUp();

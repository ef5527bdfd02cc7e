#pragma once

#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

// An HTTP server on 127.0.0.1 at a port the system picks, serving from its
// own thread for the life of the object. Routes are added to Server() before
// Start.
class CLoopbackServer {
public:
    CLoopbackServer()
        : m_server(std::make_unique<httplib::Server>())
    {
    }
    // An https server with the certificate and key of the PEM files.
    CLoopbackServer(const char* certificatePath, const char* keyPath)
        : m_server(std::make_unique<httplib::SSLServer>(certificatePath, keyPath))
        , m_scheme("https")
    {
    }
    CLoopbackServer(const CLoopbackServer&) = delete;
    CLoopbackServer& operator=(const CLoopbackServer&) = delete;
    ~CLoopbackServer() { Stop(); }

    httplib::Server& Server() { return *m_server; }

    void Start()
    {
        m_port = m_server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server->listen_after_bind(); });
        while (!m_server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void Stop()
    {
        if (m_thread.joinable()) {
            m_server->stop();
            m_thread.join();
        }
    }

    int Port() const { return m_port; }
    std::string Url(const std::string& path) const { return m_scheme + "://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_scheme = "http";
    int m_port = 0;
    std::thread m_thread;
};

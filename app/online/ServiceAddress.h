#pragma once

#include <string>

// The addresses the online services may reach: https to any host, whose
// certificate is checked, and plain http only to this computer's loopback
// interface (127.0.0.0/8, ::1, localhost), where the tests run their servers.
// Anything else, another scheme included, is refused.
bool IsPermittedServiceUrl(const std::string& url);

// True for a permitted address whose host is this computer.
bool IsLoopbackUrl(const std::string& url);

// True for "localhost", an IPv4 address of 127.0.0.0/8 and "::1" (with or
// without brackets).
bool IsLoopbackHost(const std::string& host);

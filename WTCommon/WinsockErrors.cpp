#include "WTCommon/AVIpcSocket.h"

#include <cerrno>
#include <iterator>

namespace {

struct SocketErrorRow {
    int code;
    const char* shortText;
    const char* longText;
};

// The socket errors by their traditional names, so that trace lines read the
// same on every system the library runs on. Row 0 answers every code that is
// not in the table.
const SocketErrorRow kSocketErrors[] = {
    { 0, "Unknown Winsock Error.", "No description is known for this error." },
    { EINTR, "WSAEINTR - Interrupted function call. ", "A blocking operation was interrupted by a signal." },
    { EACCES, "WSAEACCES - Permission denied. ",
        "An attempt was made to access a socket in a way forbidden by its access permissions." },
    { EFAULT, "WSAEFAULT - Bad address. ",
        "The system detected an invalid pointer address in a call argument." },
    { EINVAL, "WSAEINVAL - Invalid argument. ",
        "An invalid argument was supplied, or the socket is in a wrong state." },
    { EMFILE, "WSAEMFILE - Too many open files. ", "Too many open sockets or files." },
    { EWOULDBLOCK, "WSAEWOULDBLOCK - Resource temporarily unavailable. ",
        "The operation on a non-blocking socket cannot be completed immediately, or a time-out expired." },
    { EINPROGRESS, "WSAEINPROGRESS - Operation now in progress. ",
        "A blocking operation is currently executing." },
    { EALREADY, "WSAEALREADY - Operation already in progress. ",
        "An operation was attempted on a non-blocking socket that already had one in progress." },
    { ENOTSOCK, "WSAENOTSOCK - Socket operation on non-socket. ", "The descriptor is not a socket." },
    { EDESTADDRREQ, "WSAEDESTADDRREQ - Destination address required. ",
        "A required address was omitted or is not a valid address." },
    { EMSGSIZE, "WSAEMSGSIZE - Message too long. ",
        "A message was larger than the internal buffer or a limit." },
    { EPROTOTYPE, "WSAEPROTOTYPE - Protocol wrong type for socket. ",
        "A protocol was given that does not support the semantics of the socket type." },
    { ENOPROTOOPT, "WSAENOPROTOOPT - Bad protocol option. ",
        "An unknown, invalid or unsupported option was given." },
    { EPROTONOSUPPORT, "WSAEPROTONOSUPPORT - Protocol not supported. ",
        "The requested protocol has not been configured or has no implementation." },
    { ESOCKTNOSUPPORT, "WSAESOCKTNOSUPPORT - Socket type not supported. ",
        "The socket type is not supported in this address family." },
    { EOPNOTSUPP, "WSAEOPNOTSUPP - Operation not supported. ",
        "The operation is not supported for the type of object referenced." },
    { EPFNOSUPPORT, "WSAEPFNOSUPPORT - Protocol family not supported. ",
        "The protocol family has not been configured or has no implementation." },
    { EAFNOSUPPORT, "WSAEAFNOSUPPORT - Address family not supported by protocol family. ",
        "An address incompatible with the requested protocol was used." },
    { EADDRINUSE, "WSAEADDRINUSE - Address already in use. ",
        "Only one use of each socket address is normally permitted." },
    { EADDRNOTAVAIL, "WSAEADDRNOTAVAIL - Cannot assign requested address. ",
        "The requested address is not valid in its context." },
    { ENETDOWN, "WSAENETDOWN - Network is down. ", "A socket operation encountered a dead network." },
    { ENETUNREACH, "WSAENETUNREACH - Network is unreachable. ",
        "A socket operation was attempted to an unreachable network." },
    { ENETRESET, "WSAENETRESET - Network dropped connection on reset. ",
        "The connection was broken by keep-alive activity detecting a failure." },
    { ECONNABORTED, "WSAECONNABORTED - Software caused connection abort. ",
        "An established connection was aborted by the software of this machine." },
    { ECONNRESET, "WSAECONNRESET - Connection reset by peer. ",
        "An existing connection was forcibly closed by the remote host." },
    { ENOBUFS, "WSAENOBUFS - No buffer space available. ",
        "The operation could not be performed for lack of buffer space or a full queue." },
    { EISCONN, "WSAEISCONN - Socket is already connected. ",
        "A connect request was made on a connected socket." },
    { ENOTCONN, "WSAENOTCONN - Socket is not connected. ",
        "Sending or receiving data is not allowed because the socket is not connected." },
    { ESHUTDOWN, "WSAESHUTDOWN - Cannot send after socket shutdown. ",
        "Sending or receiving data is not allowed because the socket had been shut down." },
    { ETIMEDOUT, "WSAETIMEDOUT - Connection timed out. ",
        "The connected party did not respond properly after a period of time." },
    { ECONNREFUSED, "WSAECONNREFUSED - Connection refused. ",
        "No connection could be made because the target machine actively refused it." },
    { EHOSTDOWN, "WSAEHOSTDOWN - Host is down. ", "The destination host is down." },
    { EHOSTUNREACH, "WSAEHOSTUNREACH - No route to host. ",
        "A socket operation was attempted to an unreachable host." },
    { EPIPE, "WSAEDISCON - Graceful shutdown in progress. ",
        "The remote party has closed its end of the connection." },
    { ENOMEM, "WSA_NOT_ENOUGH_MEMORY - Insufficient memory available. ",
        "There was not enough memory to perform the operation." },
};

} // namespace

const char* LookupWinsockError(int code, std::string* longText)
{
    const SocketErrorRow* found = &kSocketErrors[0];
    for (const SocketErrorRow& row : kSocketErrors) {
        if (row.code == code && code != 0) {
            found = &row;
            break;
        }
    }
    if (longText != nullptr) {
        *longText = found->longText;
    }
    return found->shortText;
}

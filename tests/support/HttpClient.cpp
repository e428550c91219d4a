/*
 * Speaks just enough HTTP over loopback sockets to test a local server, and finds the port and key
 * in a server's output. HttpGet connects, sends one request and reads until the server closes the
 * connection, then splits the reply into status, headers and body. FindServedAddress gives the
 * port to connect to, and CookieHeader a line that can be passed to HttpGet as a header.
 */
#include "HttpClient.h"

#include "host/base/FileDescriptor.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <regex>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{
class Socket
{
public:
    Socket() : m_fd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}

    bool Connect(int port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // A socket that could not be created counts as a failed connection.
        return m_fd.Fd() >= 0 &&
               connect(m_fd.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    int Fd() const { return m_fd.Fd(); }

private:
    FileDescriptor m_fd;
};
} // namespace

bool PortAccepts(int port)
{
    return Socket().Connect(port);
}

HttpResponse HttpGet(int port, const std::string& target, const std::string& headers)
{
    Socket socket;
    if (!socket.Connect(port))
        throw std::runtime_error("cannot connect to port " + std::to_string(port) + ": " +
                                 std::strerror(errno));
    // A server that stops answering (one waiting on a FIFO, say) fails the test instead of hanging it.
    timeval patience = {60, 0};
    // The limit holds for each recv, which then fails and leads to the throw below.
    setsockopt(socket.Fd(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const std::string host =
        headers.find("Host: ") == std::string::npos ? "Host: 127.0.0.1:" + std::to_string(port) + "\r\n" : "";
    // "/a?b=1#c" is sent as "/a?b=1"; with no fragment, find gives npos and substr keeps the whole
    // target. The reply has no length check, so the loop below relies on the server closing the
    // connection after the body.
    std::string request = "GET " + target.substr(0, target.find('#')) + " HTTP/1.0\r\n" + host +
                          "Connection: close\r\n" + headers + "\r\n";
    for (size_t sent = 0; sent < request.size();)
    {
        // MSG_NOSIGNAL turns a connection closed by the server into an error here; otherwise
        // SIGPIPE could end the test program.
        ssize_t n = send(socket.Fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            throw std::runtime_error("cannot send the request for " + target);
        sent += static_cast<size_t>(n);
    }
    std::string reply;
    char buffer[65536];
    for (ssize_t n; (n = recv(socket.Fd(), buffer, sizeof buffer, 0)) != 0;)
    {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::runtime_error("cannot read the reply for " + target + ": " + std::strerror(errno));
        reply.append(buffer, static_cast<size_t>(n));
    }

    HttpResponse response;
    // With no blank line in the reply, end is npos: everything counts as headers and the body
    // stays empty.
    size_t end = reply.find("\r\n\r\n");
    response.headers = reply.substr(0, end);
    response.body = end == std::string::npos ? std::string() : reply.substr(end + 4);
    // In "HTTP/1.0 404 Not Found", atoi starts after the first space and stops at the next, giving
    // 404; an empty reply leaves the status at 0.
    if (size_t blank = response.headers.find(' '); blank != std::string::npos)
        response.status = std::atoi(response.headers.c_str() + blank + 1);
    return response;
}

int FreePort()
{
    Socket socket;
    // The port stays 0, which asks bind for any free one; getsockname then writes the chosen
    // number into address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (socket.Fd() < 0 || bind(socket.Fd(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        getsockname(socket.Fd(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    return ntohs(address.sin_port);
}

std::string ServedAddress::CookieHeader() const
{
    return "Cookie: brindle-key-" + std::to_string(port) + "=" + key + "\r\n";
}

ServedAddress FindServedAddress(const std::string& output)
{
    // The closing newline is part of the pattern, so a line still being written does not match
    // with a partial text.
    static const std::regex kServing(
        "Serving .* at http://127\\.0\\.0\\.1:([0-9]+)/\\?brindle-key=([0-9a-f]{64}) \\(Ctrl\\+C stops "
        "it\\)\n");
    std::smatch match;
    if (!std::regex_search(output, match, kServing))
        return {};
    return {std::stoi(match[1]), match[2]};
}

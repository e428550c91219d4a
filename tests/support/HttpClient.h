// A plain HTTP/1.0 GET against a server on 127.0.0.1, as a browser would send it.
#pragma once

#include <string>

struct HttpResponse
{
    int status = 0;
    std::string headers; // the status line and header lines, as received
    std::string body;
};

// target is the request target (path and query); a fragment, which browsers never send, is cut off.
// headers are further request header lines, each ended by CR LF; a Host line among them stands
// instead of the default "Host: 127.0.0.1:PORT". Throws when no connection can be
// made.
HttpResponse HttpGet(int port, const std::string& target, const std::string& headers = {});

// The address brindle serve prints for its owner: the port, and the key that lets the owner in.
struct ServedAddress
{
    int port = 0; // 0 when none was found
    std::string key;
    // The request header line a browser sends once the key is its cookie.
    std::string CookieHeader() const;
};
// The address of the first "Serving ... at ADDRESS (Ctrl+C stops it)" line of output.
ServedAddress FindServedAddress(const std::string& output);

// True when something accepts connections on 127.0.0.1:port.
bool PortAccepts(int port);

// A port the system just handed out on 127.0.0.1; another process could take it before the caller
// does, so a server that does not come up on it is retried with a new one.
int FreePort();

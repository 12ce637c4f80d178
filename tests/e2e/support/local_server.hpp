#pragma once

// An HTTP server on 127.0.0.1 for end-to-end tests: a feed the host reads or an address a fixture
// page reports to. It takes a free port, so that test programs running at once never clash.

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace tallyra::e2e {

class LocalServer {
 public:
  // Lets `routes` add the server's handlers, binds a free port on 127.0.0.1 and serves from a
  // thread of its own until the object goes away. port() is 0 when no port could be bound.
  explicit LocalServer(const std::function<void(httplib::Server&)>& routes);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  int port() const { return port_; }
  // The address of `path` (which starts with a slash) on this server.
  std::string url(const std::string& path) const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace tallyra::e2e

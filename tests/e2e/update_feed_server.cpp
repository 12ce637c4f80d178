// A download feed on 127.0.0.1 for the end-to-end test: serves /feed.json announcing 0.2.0,
// prints its port on the first line of its output, and stops by itself after the given number
// of seconds, so that a failed test never leaves it behind for long.
//
//   update_feed_server SECONDS

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: update_feed_server SECONDS\n");
    return 2;
  }
  const int lifetime = std::stoi(argv[1]);
  httplib::Server server;
  server.Get("/feed.json", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(R"({"version":"0.2.0"})", "application/json");
  });
  int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0) return 1;
  std::printf("%d\n", port);
  std::fflush(stdout);
  std::thread stopper([&] {
    std::this_thread::sleep_for(std::chrono::seconds(lifetime));
    server.stop();
  });
  stopper.detach();
  server.listen_after_bind();
  return 0;
}

// https feeds: the chain is verified against the compiled-in roots and nothing else.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "feed.hpp"
#include "http_client_internal.hpp"
#include "update_test_server.hpp"

namespace tallyra {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes, the way the PEM text is appended to the embedded roots.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A throwaway certificate authority and a server certificate for 127.0.0.1 that it signed, made
// with the openssl command for this run only.
class TestCa {
 public:
  // mkdtemp replaces the XXXXXX in place with a new private directory. The openssl steps after it
  // run in order inside that directory, each needing the files of the one before.
  TestCa() {
    char pattern[] = "/tmp/tallyra-tls-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp");
    dir_ = pattern;
    // A self-signed EC P-256 root valid for two days. CA:TRUE and keyCertSign let it sign the
    // server certificate.
    run("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
        " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Tallyra Test Root'"
        " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign");
    // A key and a signing request for the server, named 127.0.0.1.
    run("openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
        " -keyout server.key -out server.csr -subj '/CN=127.0.0.1'");
    std::ofstream(dir_ / "ext.cnf") << "subjectAltName=IP:127.0.0.1\n"
                                       "extendedKeyUsage=serverAuth\n";
    // Signs the server request with the test root; -CAcreateserial writes the serial file openssl
    // needs.
    run("openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial"
        " -out server.pem -days 2 -extfile ext.cnf");
    // c_rehash-style link, so that SSL_CERT_DIR would find the CA too if it were consulted.
    fs::create_directory(dir_ / "certs");
    // The link is named after the root's subject hash with a .0 suffix.
    run("cp ca.pem certs/$(openssl x509 -in ca.pem -noout -subject_hash).0");
  }
  ~TestCa() { fs::remove_all(dir_); }

  fs::path file(const char* name) const { return dir_ / name; }

 private:
  // Every command runs inside the directory with its output discarded. A non-zero exit throws, so
  // a missing openssl fails the fixture at once.
  void run(const std::string& command) {
    std::string line = "cd '" + dir_.string() + "' && " + command + " >/dev/null 2>&1";
    if (std::system(line.c_str()) != 0) throw std::runtime_error("failed: " + command);
  }
  fs::path dir_;
};

// Each test gets a fresh test root and an HTTPS server whose certificate it signed; ca_ is built
// before SetUp runs.
class TlsFeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<testing::LocalServer>(ca_.file("server.pem").string(),
                                                     ca_.file("server.key").string());
    server_->routes().Get("/feed.json", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"version":"0.2.0"})", "application/json");
    });
    server_->start();
  }

  // Declared before server_, so the server is stopped first and the files are removed only
  // afterwards.
  TestCa ca_;
  std::unique_ptr<testing::LocalServer> server_;
};

TEST_F(TlsFeedTest, TestRootIsRefusedEvenWhenTheEnvironmentPointsAtIt) {
  // All three variables point at the test root. The check still fails, because the default fetch
  // trusts only the compiled-in roots.
  setenv("SSL_CERT_FILE", ca_.file("ca.pem").c_str(), 1);
  setenv("SSL_CERT_DIR", ca_.file("certs").c_str(), 1);
  setenv("CURL_CA_BUNDLE", ca_.file("ca.pem").c_str(), 1);
  const std::string url = server_->url("/feed.json", "https");
  UpdateOutcome outcome = computeUpdateOutcome(url, "0.1.0", {});
  // Unset right after the check, before any expectation.
  unsetenv("SSL_CERT_FILE");
  unsetenv("SSL_CERT_DIR");
  unsetenv("CURL_CA_BUNDLE");

  EXPECT_EQ(outcome.box, UpdateBox::Failure);
  EXPECT_TRUE(
      outcome.message.starts_with("Не удалось проверить обновления: error sending request "
                                  "for url (" +
                                  url + "): "))
      << outcome.message;
  EXPECT_NE(outcome.message.find("certificate"), std::string::npos) << outcome.message;
}

TEST_F(TlsFeedTest, ClientGivenTheTestRootVerifiesPeerAndHostName) {
  // The test root is appended to the compiled-in roots, so only this client trusts the test
  // server.
  std::string roots = std::string(detail::embeddedRootsPem()) + readFile(ca_.file("ca.pem"));
  Result<std::string> good =
      detail::fetchTextTrusting(server_->url("/feed.json", "https"), HttpOptions{}, roots);
  ASSERT_TRUE(good.ok()) << good.error().describe();
  EXPECT_EQ(good.value(), R"({"version":"0.2.0"})");

  // The certificate names 127.0.0.1 only: the same server under another name is refused.
  const std::string byName = "https://localhost:" + std::to_string(server_->port()) + "/feed.json";
  // Same server and certificate, but "localhost" is not among the certificate's names.
  Result<std::string> wrongName = detail::fetchTextTrusting(byName, HttpOptions{}, roots);
  ASSERT_FALSE(wrongName.ok());
  EXPECT_TRUE(wrongName.error().describe().starts_with("error sending request for url (" + byName))
      << wrongName.error().describe();
}

// A redirect from https to http is refused, however the address is written, before anything is
// asked over the plain connection; the failure box says why. A redirect that stays on https is
// followed, and so is one from an http feed, which has no verified connection to lose.
TEST_F(TlsFeedTest, RedirectFromHttpsToHttpIsRefused) {
  testing::LocalServer plain;
  std::atomic<int> plainRequests{0};
  // Counts every request on the plain server. /to-https redirects to the HTTPS feed, and any other
  // path answers an older 0.0.1 manifest.
  plain.routes().Get(R"(.*)", [&](const httplib::Request& request, httplib::Response& response) {
    ++plainRequests;
    if (request.path == "/to-https")
      response.set_redirect(server_->url("/feed.json", "https"));
    else
      response.set_content(R"({"version":"0.0.1"})", "application/json");
  });
  plain.start();
  const std::string plainFeed = plain.url("/feed.json");
  const std::string host = "127.0.0.1:" + std::to_string(plain.port());
  // The four refused forms are an absolute http address, an upper-case scheme, a blank in the
  // path, and a relative hop to /down that then goes down to http.
  for (const auto& [path, location] : std::vector<std::pair<std::string, std::string>>{
           {"/down", plainFeed},
           {"/down-upper-case", "HTTP://" + host + "/feed.json"},
           {"/down-with-blank", "http://" + host + "/feed json"},
           {"/down-after-hop", "/down"}}) {
    // Status and Location are set by hand so the location goes out as written.
    server_->routes().Get(
        path, [location = location](const httplib::Request&, httplib::Response& response) {
          response.status = 302;
          response.set_header("Location", location);
        });
  }
  server_->routes().Get("/stay", [this](const httplib::Request&, httplib::Response& response) {
    response.set_redirect(server_->url("/feed.json", "https"));
  });
  std::string roots = std::string(detail::embeddedRootsPem()) + readFile(ca_.file("ca.pem"));
  // Passes the fetch result through outcomeForFetch with 0.1.0 as the installed version, so the
  // boxes and messages match computeUpdateOutcome's.
  auto check = [&](const std::string& url) {
    return outcomeForFetch(detail::fetchTextTrusting(url, HttpOptions{}, roots), "0.1.0");
  };

  for (const char* path : {"/down", "/down-upper-case", "/down-with-blank", "/down-after-hop"}) {
    const std::string url = server_->url(path, "https");
    UpdateOutcome outcome = check(url);
    EXPECT_EQ(outcome.box, UpdateBox::Failure) << path;
    EXPECT_EQ(outcome.message, "Не удалось проверить обновления: error sending request for url (" +
                                   url + "): refused a redirect from https to http")
        << path;
  }
  // Zero requests on the plain server shows each redirect was refused before anything was asked
  // over http.
  EXPECT_EQ(plainRequests.load(), 0);

  // An https to https redirect is followed and reaches the 0.2.0 feed.
  EXPECT_EQ(check(server_->url("/stay", "https")).box, UpdateBox::NewerVersion);
  // An http to https redirect is followed and reaches the 0.2.0 feed.
  EXPECT_EQ(check(plain.url("/to-https")).box, UpdateBox::NewerVersion);
  // The plain feed fetched directly serves 0.0.1, so it gives UpToDate, not a failure.
  EXPECT_EQ(check(plainFeed).box, UpdateBox::UpToDate);
}

TEST(TrustedRoots, BundleHoldsEveryCertificateOfTheBuildMachinesBundle) {
  // The table is made from the CA bundle when the program is built; count what it holds.
  std::string pem(detail::embeddedRootsPem());
  size_t begins = 0;
  // The search starts one past each match so the same marker is not counted twice.
  for (size_t at = pem.find("-----BEGIN CERTIFICATE-----"); at != std::string::npos;
       at = pem.find("-----BEGIN CERTIFICATE-----", at + 1))
    ++begins;
  EXPECT_EQ(begins, trustedRootCount());
  // The lower bound keeps an empty or nearly empty table from passing the equality above.
  EXPECT_GT(trustedRootCount(), 100u);
}

}  // namespace
}  // namespace tallyra

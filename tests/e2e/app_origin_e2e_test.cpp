// The app origin in a real window: the fixture interface compiled into the host probes it from
// inside the page (module script and worker, style sheet, WebAssembly streaming, fetch types and
// headers, secure-context features) and reports here. Two runs share one data folder, so the
// second reads back what the first stored in local storage and the origin-private file system.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app_origin_harness.hpp"

namespace tallyra::e2e {
namespace {

using nlohmann::json;
using std::chrono::seconds;

const char* hostProgram() {
  const char* program = std::getenv("TALLYRA_E2E_APP_ORIGIN_HOST");
  return program ? program : "tallyra-e2e-app-origin";
}

// One run of the fixture host: its report, after the window was closed and the program ended.
json runOnce(const TempHome& home) {
  ReportServer server;
  HostRun run(hostProgram(), home);
  auto window = run.waitForWindow("Tallyra", seconds(60));
  if (!window) {
    ADD_FAILURE() << "the window did not appear";
    return json();
  }
  auto report = run.collectReport(server, *window, seconds(60));
  if (!report) {
    ADD_FAILURE() << "the page sent no report";
    return json();
  }
  // Closing the window ends the program the way a user does, which also lets the engine write
  // the page's stored data out.
  EXPECT_TRUE(run.closeAndWait(*window, seconds(30))) << "the program did not end cleanly";
  return json::parse(*report);
}

void expectAllChecksPassed(const json& report, const char* which) {
  ASSERT_TRUE(report.contains("checks")) << which << ": " << report.dump();
  EXPECT_EQ(report["checks"].size(), 10u) << which << ": " << report.dump(2);
  for (const json& check : report["checks"])
    EXPECT_TRUE(check["ok"].get<bool>()) << which << " run, " << check["name"].get<std::string>()
                                         << ": " << check["detail"].get<std::string>();
}

TEST(AppOriginE2E, PageGetsItsDocumentsAndSecureContextAndKeepsDataAcrossRuns) {
  TempHome home;

  json first = runOnce(home);
  ASSERT_FALSE(first.is_null());
  expectAllChecksPassed(first, "first");
  EXPECT_TRUE(first["stored"]["localStorage"].is_null()) << first["stored"].dump();
  EXPECT_TRUE(first["stored"]["opfs"].is_null()) << first["stored"].dump();
  ASSERT_TRUE(first["wrote"].is_string());

  json second = runOnce(home);
  ASSERT_FALSE(second.is_null());
  expectAllChecksPassed(second, "second");
  EXPECT_EQ(second["stored"]["localStorage"], first["wrote"]) << "local storage was not kept";
  EXPECT_EQ(second["stored"]["opfs"], first["wrote"]) << "the OPFS file was not kept";
}

}  // namespace
}  // namespace tallyra::e2e

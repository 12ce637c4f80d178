#!/usr/bin/env python3
"""The ledger database on the host's file store, beside Chromium on the same fixture.

Runs the database fixture (tests/e2e/sqlite_fixture: SQLite's WebAssembly build on "opfs-sahpool"
in a module worker) in the host program built with it and in Debian's Chromium, which has native
synchronous access handles, several rounds each, and reports single-row commits per second and
rows per second in one transaction as medians and as ratios to Chromium. The same work on a
database in memory is measured in both engines too: it is what each engine's WebAssembly costs
by itself, with no file system at all.

    bench/files_bench.py [--rounds N] [--commits N] [--bulk N]

Needs the fixture host (`cmake --build build --target tallyra-e2e-sqlite`, which
scripts/test.sh builds), Chromium (`apt-get install chromium`), xdotool, and Xvfb with a session
bus when no display is set (the script then starts them itself). Everything stays on 127.0.0.1.
"""

import argparse
import http.server
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FIXTURE = ROOT / "tests" / "e2e" / "sqlite_fixture"
HOST = ROOT / "build" / "tests" / "tallyra-e2e-sqlite"
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
]


class ProbeServer:
    """Serves the fixture (for Chromium), the plan, and takes the page's one outcome."""

    def __init__(self, plan):
        self.plan = json.dumps(plan).encode()
        self.outcome = None
        self.arrived = threading.Event()
        server = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".js": "text/javascript", ".mjs": "text/javascript",
                              ".wasm": "application/wasm"}

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=str(FIXTURE), **kwargs)

            def log_message(self, *args):
                pass

            def end_headers(self):
                self.send_header("Access-Control-Allow-Origin", "*")
                self.send_header("Cache-Control", "no-store")
                super().end_headers()

            def do_GET(self):
                if self.path != "/plan":
                    return super().do_GET()
                self.send_response(200)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(server.plan)))
                self.end_headers()
                self.wfile.write(server.plan)

            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
                report = json.loads(body or b"{}")
                if "progress" not in report:
                    server.outcome = report
                    server.arrived.set()
                self.send_response(200)
                self.send_header("Content-Length", "0")
                self.end_headers()

        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def outcome_of(server, timeout, what):
    if not server.arrived.wait(timeout):
        raise RuntimeError(f"{what}: the page reported nothing within {timeout} s")
    if "error" in server.outcome:
        raise RuntimeError(f"{what}: {server.outcome['error']}")
    return server.outcome


def run_chromium(plan, timeout):
    server = ProbeServer(plan)
    profile = tempfile.mkdtemp(prefix="tallyra-bench-chromium-")
    browser = subprocess.Popen(
        ["chromium", *CHROMIUM_FLAGS, f"--user-data-dir={profile}",
         f"http://127.0.0.1:{server.port}/index.html"],
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        return outcome_of(server, timeout, "chromium")
    finally:
        browser.kill()
        browser.wait()
        server.close()
        shutil.rmtree(profile, ignore_errors=True)


def run_host(plan, timeout):
    server = ProbeServer(plan)
    home = Path(tempfile.mkdtemp(prefix="tallyra-bench-host-"))
    environment = {**os.environ, "XDG_DATA_HOME": str(home / "data"),
                   "XDG_CACHE_HOME": str(home / "cache"), "XDG_CONFIG_HOME": str(home / "config"),
                   "TALLYRA_UPDATE_URL": "http://127.0.0.1:9/"}
    host = subprocess.Popen([str(HOST)], env=environment, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
    try:
        window = None
        for _ in range(120):
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(host.pid),
                                    "--name", "^Tallyra$"], capture_output=True, text=True)
            if found.stdout.split():
                window = found.stdout.split()[0]
                break
            time.sleep(0.25)
        if window is None:
            raise RuntimeError("host: the window did not appear")
        # The page cannot learn the port: it is typed in until the page has fetched its plan.
        deadline = time.monotonic() + timeout
        while not server.arrived.is_set() and time.monotonic() < deadline:
            subprocess.run(["xdotool", "windowfocus", "--sync", window, "type", "--delay", "20",
                            str(server.port)], timeout=10)
            subprocess.run(["xdotool", "key", "Return"], timeout=10)
            if server.arrived.wait(5):
                break
        return outcome_of(server, max(1, deadline - time.monotonic()), "host")
    finally:
        host.terminate()
        try:
            host.wait(10)
        except subprocess.TimeoutExpired:
            host.kill()
        server.close()
        shutil.rmtree(home, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--commits", type=int, default=500, help="single-row commits per round")
    parser.add_argument("--bulk", type=int, default=50000, help="rows of the one transaction")
    args = parser.parse_args()

    if not os.environ.get("DISPLAY") and not os.environ.get("WAYLAND_DISPLAY"):
        session = str(ROOT / "scripts" / "in-session.sh")
        os.execv(session, [session, sys.executable, *sys.argv])
    if not HOST.exists():
        sys.exit(f"{HOST} is missing: cmake --build build --target tallyra-e2e-sqlite")
    if not shutil.which("chromium"):
        sys.exit("chromium is missing: apt-get install chromium")

    results = {}
    for action in ("bench", "benchMemory"):
        plan = {"action": action, "commits": args.commits, "bulk": args.bulk}
        for engine, run in (("host", run_host), ("chromium", run_chromium)):
            for round_number in range(args.rounds):
                outcome = run(plan, timeout=300)
                if outcome.get("integrity") != "ok":
                    raise RuntimeError(f"{engine}: integrity {outcome.get('integrity')}")
                results.setdefault((action, engine), []).append(outcome)
                print(f"{action:12} {engine:9} round {round_number + 1}: "
                      f"{outcome['commitsPerSecond']:9.1f} commits/s "
                      f"{outcome['rowsPerSecond']:10.0f} rows/s", flush=True)

    def median(action, engine, key):
        return statistics.median(outcome[key] for outcome in results[(action, engine)])

    print()
    print("medians                        host    chromium   host / chromium")
    for action, label in (("bench", "on disk"), ("benchMemory", "in memory")):
        for key, unit in (("commitsPerSecond", "commits/s"), ("rowsPerSecond", "rows/s")):
            host, chromium = median(action, "host", key), median(action, "chromium", key)
            print(f"{label:9} {unit:10} {host:12.1f} {chromium:11.1f} {host / chromium:12.2f}")
    bulk_share_host = median("bench", "host", "rowsPerSecond") / median("benchMemory", "host", "rowsPerSecond")
    bulk_share_chromium = (median("bench", "chromium", "rowsPerSecond")
                           / median("benchMemory", "chromium", "rowsPerSecond"))
    print(f"\nrows/s on disk as a share of the same engine in memory: host {bulk_share_host:.2f}, "
          f"chromium {bulk_share_chromium:.2f}")


if __name__ == "__main__":
    main()

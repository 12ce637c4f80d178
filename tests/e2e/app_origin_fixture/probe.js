// Probes the app origin from inside the page and hands the findings to report.js. Every check is
// bounded in time, so a feature that hangs shows up as a failed check rather than a silent test.
import { sendReportWhenAsked } from "./report.js";

const kOrigin = "tallyra://app";
const kStoredKey = "tallyra-probe";
const kStoredFile = "probe.txt";

function withTimeout(promise, what, ms = 10000) {
  return Promise.race([
    promise,
    new Promise((_, reject) => setTimeout(() => reject(new Error(`${what} timed out`)), ms)),
  ]);
}

async function check(name, body) {
  try {
    const detail = await withTimeout(Promise.resolve().then(body), name);
    return { name, ok: true, detail: String(detail ?? "") };
  } catch (error) {
    return { name, ok: false, detail: String(error && error.message ? error.message : error) };
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((b) => b.toString(16).padStart(2, "0")).join("");
}

async function startDocumentText() {
  return (await fetch("./index.html")).text();
}

// One fetch of the app origin: the status, exactly the two headers, the type, and the body when
// it must be the start document.
async function fetchChecks() {
  const start = await startDocumentText();
  const cases = [
    ["/index", "text/html", true],
    ["/assets/", "text/html", true],
    ["/", "text/html", true],
    ["/index.html?query=1#fragment", "text/html", true],
    ["/missing-script.js", "text/javascript", true],
    ["/style%2Ecss", "text/css", false],
    ["/add.wasm", "application/wasm", false],
    ["/pixel.png", "image/png", false],
  ];
  const problems = [];
  for (const [path, type, isStart] of cases) {
    const answer = await fetch(kOrigin + path);
    const names = [...answer.headers.keys()].sort().join(",");
    const body = await answer.text();
    if (answer.status !== 200) problems.push(`${path}: status ${answer.status}`);
    if (names !== "access-control-allow-origin,content-type")
      problems.push(`${path}: headers ${names}`);
    if (answer.headers.get("access-control-allow-origin") !== kOrigin)
      problems.push(`${path}: allow-origin ${answer.headers.get("access-control-allow-origin")}`);
    if (answer.headers.get("content-type") !== type)
      problems.push(`${path}: type ${answer.headers.get("content-type")}`);
    if (isStart && body !== start) problems.push(`${path}: not the start document`);
  }
  expect(problems.length === 0, problems.join("; "));
  return `${cases.length} paths`;
}

async function moduleWorker() {
  const worker = new Worker("./worker.js", { type: "module" });
  const message = await new Promise((resolve, reject) => {
    worker.onmessage = (event) => resolve(event.data);
    worker.onerror = (event) => reject(new Error(`worker error: ${event.message || "load failed"}`));
  });
  worker.terminate();
  expect(message.helper === "worker-helper", `worker said ${JSON.stringify(message)}`);
  expect(message.digestLength === 32, "no digest in the worker");
  return JSON.stringify(message);
}

async function wasmStreaming() {
  const { instance } = await WebAssembly.instantiateStreaming(fetch("./add.wasm"));
  const sum = instance.exports.add(2, 3);
  expect(sum === 5, `add(2, 3) gave ${sum}`);
  return "add(2, 3) = 5";
}

async function subtleCrypto() {
  expect(crypto.subtle, "crypto.subtle is missing");
  const digest = hex(await crypto.subtle.digest("SHA-256", new TextEncoder().encode("abc")));
  expect(digest === "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad",
         `SHA-256("abc") gave ${digest}`);
  return digest;
}

async function webLocks() {
  expect(navigator.locks, "navigator.locks is missing");
  const name = await navigator.locks.request("tallyra-probe", async (lock) => lock.name);
  expect(name === "tallyra-probe", `lock name ${name}`);
  return name;
}

async function opfsRoot() {
  expect(navigator.storage && navigator.storage.getDirectory, "navigator.storage.getDirectory is missing");
  const root = await navigator.storage.getDirectory();
  expect(root.kind === "directory", `root kind ${root.kind}`);
  return root.kind;
}

// Reads what an earlier run stored, then stores a fresh token for the next run.
async function persistence() {
  let stored = { localStorage: localStorage.getItem(kStoredKey), opfs: null };
  const root = await navigator.storage.getDirectory();
  try {
    const file = await (await root.getFileHandle(kStoredFile)).getFile();
    stored.opfs = await file.text();
  } catch (error) {
    if (error.name !== "NotFoundError") throw error;
  }
  const token = `run-${Date.now()}-${Math.random().toString(36).slice(2)}`;
  localStorage.setItem(kStoredKey, token);
  const writable = await (await root.getFileHandle(kStoredFile, { create: true })).createWritable();
  await writable.write(token);
  await writable.close();
  expect(localStorage.getItem(kStoredKey) === token, "local storage did not keep the token");
  return { stored, wrote: token };
}

async function runProbes() {
  const checks = [];
  checks.push(await check("module script", () => "running"));
  checks.push(await check("style sheet", () => {
    const width = getComputedStyle(document.getElementById("marker")).width;
    expect(width === "123px", `marker width ${width}`);
    return width;
  }));
  checks.push(await check("secure context", () => {
    expect(window.isSecureContext === true, "window.isSecureContext is not true");
    return location.href;
  }));
  checks.push(await check("fetch types and headers", fetchChecks));
  checks.push(await check("module worker", moduleWorker));
  checks.push(await check("WebAssembly streaming", wasmStreaming));
  checks.push(await check("Web Crypto", subtleCrypto));
  checks.push(await check("Web Locks", webLocks));
  checks.push(await check("origin-private file system", opfsRoot));
  let saved = { stored: null, wrote: null };
  checks.push(await check("persistence", async () => {
    saved = await persistence();
    return saved.wrote;
  }));
  const failed = checks.filter((c) => !c.ok).length;
  document.getElementById("status").textContent =
    failed ? `${failed} checks failed; waiting for the report port.` : "All checks passed; waiting for the report port.";
  return { checks, stored: saved.stored, wrote: saved.wrote };
}

sendReportWhenAsked(runProbes());

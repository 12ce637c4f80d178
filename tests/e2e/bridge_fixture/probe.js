// Probes the page bridge from inside the page. The page has no way out except the bridge, and the
// bridge answers nothing but refusals; so the page reports through the one thing the bridge logs:
// the line written for a call with a wrong key, which names the call's command.
"use strict";

const handler = window.webkit.messageHandlers.tallyraBridge;
const post = handler.postMessage.bind(handler);
const WRONG_KEY = "AAAAAAAAAAAAAAAAAAAA";

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// The bridge writes at most a few lines in a second and counts the rest, the second starting with
// the first line after the last one ended. A report waits until any such second begun by earlier
// calls has ended, so that its own line is written.
const LINE_WINDOW_MS = 1000;

async function report(text) {
  await sleep(LINE_WINDOW_MS + 300);
  post({ key: WRONG_KEY, command: "fixture:" + text });
}

function errorText(error) {
  return error instanceof Error ? error.message : String(error);
}

// Settles to {state: "resolved"|"rejected"|"pending", ...} within the bound.
async function outcome(promise, ms) {
  const timeout = sleep(ms).then(() => ({ state: "pending" }));
  const settled = Promise.resolve(promise).then(
    (value) => ({ state: "resolved", value }),
    (error) => ({ state: "rejected", message: errorText(error) }));
  return Promise.race([settled, timeout]);
}

function refusal(command) {
  return "command " + command + " not allowed: no permission grants it to this page";
}

async function expectRejection(name, promise, expected) {
  const seen = await outcome(promise, 5000);
  if (seen.state === "rejected" && seen.message === expected) await report(name + "=ok");
  else await report(name + "=FAIL " + seen.state + " " + (seen.message || "").slice(0, 30));
}

async function expectPending(name, send) {
  let promise;
  try {
    promise = send();
  } catch (error) {
    // The engine refused to send it at all (it cannot be cloned): nothing reached the shell.
    await report(name + "=ok");
    return;
  }
  const seen = await outcome(promise, 3000);
  await report(seen.state === "resolved" ? name + "=FAIL resolved" : name + "=ok");
}

async function probeShape() {
  const shell = window.tallyraShell;
  const names = Object.getOwnPropertyNames(shell).join(",");
  let replaced = false;
  try {
    window.tallyraShell = { invoke: () => Promise.resolve("forged") };
    replaced = window.tallyraShell.invoke !== shell.invoke;
  } catch (error) {
    replaced = false;
  }
  const source = String(shell.invoke);
  const ok = names === "invoke" && Object.isFrozen(shell) && !replaced && !/[A-Za-z0-9]{20}/.test(source);
  await report(ok ? "shape=ok" : "shape=FAIL " + names);
}

async function probeDialogs() {
  const rejections = [];
  window.addEventListener("unhandledrejection", (event) => {
    rejections.push(errorText(event.reason));
    event.preventDefault();
  });
  const alertResult = window.alert("fixture alert");
  for (let i = 0; i < 50 && rejections.length === 0; ++i) await sleep(100);
  const alertOk = alertResult === undefined && rejections[0] === refusal("system-dialogs|message");
  await report(alertOk ? "alert=ok" : "alert=FAIL " + String(rejections[0]).slice(0, 30));

  const answer = window.confirm("fixture confirm?");
  if (!answer || typeof answer.then !== "function") {
    await report("confirm=FAIL not a promise");
    return;
  }
  await expectRejection("confirm", answer, refusal("system-dialogs|message"));
}

// A frame of another origin inside the page: it gets neither the key nor the bridge function, and
// a call it makes straight to the message handler carries no key.
async function probeFrame() {
  const heard = new Promise((resolve) => {
    window.addEventListener("message", (event) => resolve(String(event.data)));
  });
  const frame = document.createElement("iframe");
  frame.src = "data:text/html," + encodeURIComponent(`<script>
    const bridge = typeof window.tallyraShell;
    const handler = window.webkit && window.webkit.messageHandlers &&
                    window.webkit.messageHandlers.tallyraBridge;
    if (handler) handler.postMessage({ command: "fixture:frame-keyless" });
    parent.postMessage(bridge + "/" + (handler ? "handler" : "no-handler"), "*");
  <\/script>`);
  document.body.appendChild(frame);
  const said = await outcome(heard, 5000);
  await report(said.state === "resolved" && said.value.startsWith("undefined/")
                   ? "frame=ok " + said.value.split("/")[1]
                   : "frame=FAIL " + JSON.stringify(said).slice(0, 30));
}

// A flood of keyless calls: the bridge holds the unanswered calls of a page only up to a bound,
// past which the oldest is released with an error, while the newest stay unanswered. (It also
// writes only a few lines for the flood; the test reads those.)
async function probeFlood() {
  const calls = [];
  for (let i = 0; i < 1100; ++i) calls.push(post({ command: "fixture:flood" }));
  const first = await outcome(calls[0], 3000);
  const last = await outcome(calls[calls.length - 1], 1000);
  const ok = first.state === "rejected" && first.message === "page bridge: too many dropped calls" &&
             last.state === "pending";
  await report(ok ? "flood=ok" : "flood=FAIL " + first.state + " " + last.state);
}

async function run() {
  const invoke = window.tallyraShell.invoke;
  await probeShape();

  await expectRejection("size", invoke("shell:windows|inner-size"), refusal("shell:windows|inner-size"));
  await expectRejection("message", invoke("system-dialogs|message", { message: "hello" }),
                        refusal("system-dialogs|message"));
  await expectRejection("unknown", invoke("fixture-unknown-command"),
                        "command fixture-unknown-command does not exist");
  await expectRejection("fetch", invoke("shell:data-channel|fetch", { id: 1 }),
                        "command shell:data-channel|fetch: no data is queued for this page");

  await expectPending("wrong-key", () => post({ key: "B".repeat(20), command: "fixture:wrong-key-probe" }));
  await expectPending("no-key", () => post({ command: "fixture:keyless-probe" }));

  // Hostile messages: none may be answered with a value, and the program must live on.
  const cyclic = { command: "fixture:cyclic" };
  cyclic.self = cyclic;
  let deep = [];
  for (let i = 0; i < 5000; ++i) deep = [deep];
  const hostile = [
    () => post("just a text"),
    () => post(42),
    () => post(null),
    () => post([WRONG_KEY, "fixture:array"]),
    () => post({ key: 5, command: { not: "text" } }),
    () => post("x".repeat(8 * 1024 * 1024)),
    () => post({ key: "k".repeat(4 * 1024 * 1024), command: "fixture:huge-key" }),
    () => post(cyclic),
    () => post(deep),
    () => post(),
    () => invoke("x".repeat(100000)),
    () => invoke("shell:windows|inner-size", cyclic),
    () => invoke("shell:windows|inner-size", deep),
    () => invoke({ toString: () => "system-dialogs|message" }),
    () => invoke("shell:data-channel|fetch|extra"),
  ];
  let answered = 0;
  await Promise.all(hostile.map(async (send) => {
    let promise;
    try {
      promise = send();
    } catch (error) {
      return;
    }
    const seen = await outcome(promise, 3000);
    if (seen.state === "resolved") ++answered;
  }));
  await report(answered === 0 ? "hostile=ok" : "hostile=FAIL " + answered + " resolved");

  await probeDialogs();
  await probeFrame();
  await probeFlood();
  await report("done");
}

window.addEventListener("DOMContentLoaded", () => {
  run().catch((error) => report("crashed " + errorText(error).slice(0, 40)));
});

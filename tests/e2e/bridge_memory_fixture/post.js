// Posts a large object to the page bridge when the test presses Enter, and says on the bridge's
// log when it is ready and when it is done: the line written for a call with a wrong key names
// the call's command.
"use strict";

const handler = window.webkit.messageHandlers.tallyraBridge;
const post = handler.postMessage.bind(handler);

function report(text) {
  post({ key: "AAAAAAAAAAAAAAAAAAAA", command: "fixture:" + text });
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

let started = false;
document.addEventListener("keydown", async (event) => {
  if (event.key !== "Enter" || started) return;
  started = true;
  // 50 MiB of text in an object that otherwise looks like a call.
  post({ command: "fixture:large", payload: "x".repeat(50 * 1024 * 1024) });
  // The bridge has taken the message when its drop line is written; the wait lets the host's
  // memory settle before the test reads its peak.
  await sleep(2000);
  report("posted");
});

window.addEventListener("load", () => report("ready"));

// The page side of the database probe. It learns where the test listens (the port typed into the
// field, or the page's own server when it is served over http), fetches the plan from /plan, runs
// it (in the database worker, or the file system checks of api.js) and posts the outcome to
// /report. While the worker commits rows one by one, the highest committed row is posted as it
// goes, so that a test that kills the program knows which rows the page saw committed.
const status = document.getElementById("status");
const field = document.getElementById("port");

const kBase = "tallyra-probe-base";

async function fetchPlan(base) {
  const answer = await fetch(`${base}/plan`);
  if (!answer.ok) throw new Error(`the plan: ${answer.status}`);
  return answer.json();
}

// The test's server and the plan it serves. A reload keeps the server's address for the page's
// session; otherwise the port is typed in, and a port that serves no plan (typed too early, cut
// short) is dropped until the next one.
async function connect() {
  if (location.protocol === "http:") return { base: location.origin, plan: await fetchPlan(location.origin) };
  const saved = sessionStorage.getItem(kBase);
  if (saved) return { base: saved, plan: await fetchPlan(saved) };
  field.focus();
  return new Promise((resolve) => {
    field.addEventListener("keydown", async function onKey(event) {
      if (event.key !== "Enter") return;
      const text = field.value.trim();
      field.value = "";
      if (!/^[0-9]{1,5}$/.test(text)) return;
      const base = `http://127.0.0.1:${text}`;
      try {
        const plan = await fetchPlan(base);
        field.removeEventListener("keydown", onKey);
        sessionStorage.setItem(kBase, base);
        resolve({ base, plan });
      } catch {
        // Not the test's server: wait for the next port.
      }
    });
  });
}

async function post(base, body) {
  await fetch(`${base}/report`, {
    method: "POST",
    headers: { "Content-Type": "text/plain" },
    body: JSON.stringify(body),
  });
}

async function run() {
  const { base, plan } = await connect();
  status.textContent = `Running ${plan.action}…`;
  if (plan.action === "api") {
    const { runChecks } = await import("./api.js");
    await runChecks(base, (body) => post(base, body));
    return;
  }
  const worker = new Worker("./db-worker.js", { type: "module" });

  // Progress is sent one report at a time, newest value only, so a slow server never queues up
  // reports behind each other.
  let committed = -1;
  let sent = -1;
  let sending = false;
  const sendProgress = async () => {
    if (sending) return;
    sending = true;
    while (sent < committed) {
      const value = committed;
      try {
        await post(base, { progress: value });
        sent = value;
      } catch {
        break;
      }
    }
    sending = false;
  };

  worker.onmessage = async (event) => {
    const message = event.data;
    if (message.committed !== undefined) {
      committed = message.committed;
      sendProgress();
      return;
    }
    status.textContent = message.error ? `Failed: ${message.error}` : "Done.";
    await post(base, message);
  };
  worker.onerror = (event) => post(base, { error: `worker error: ${event.message || "load failed"}` });
  worker.postMessage(plan);
}

run().catch((error) => {
  status.textContent = `Failed: ${error}`;
});

// The page side of the database probe. It learns where the test listens (the port typed into the
// field, or the page's own server when it is served over http), fetches the plan from /plan, runs
// it in the database worker and posts what the worker reports to /report. While the worker
// commits rows one by one, the highest committed row is posted as it goes, so that a test that
// kills the program knows which rows the page saw committed.
const status = document.getElementById("status");
const field = document.getElementById("port");

function serverBase() {
  if (location.protocol === "http:") return Promise.resolve(location.origin);
  return new Promise((resolve) => {
    field.focus();
    field.addEventListener("keydown", function onKey(event) {
      if (event.key !== "Enter") return;
      const text = field.value.trim();
      field.value = "";
      if (!/^[0-9]{1,5}$/.test(text)) return;
      field.removeEventListener("keydown", onKey);
      resolve(`http://127.0.0.1:${text}`);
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
  const base = await serverBase();
  const plan = await (await fetch(`${base}/plan`)).json();
  status.textContent = `Running ${plan.action}…`;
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

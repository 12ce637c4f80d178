// The file system probe of the page: workers holding and releasing access handles, the page's own
// view of the same files, a frame of another origin that tries the store, and a reload and a
// killed web process while a worker holds a file. The outcome of each phase goes to the test as a
// list of checks.
const kPhase = "tallyra-probe-phase";

function startWorker() {
  const worker = new Worker("./api-worker.js", { type: "module" });
  const ask = (request) =>
    new Promise((resolve, reject) => {
      worker.onmessage = (event) => resolve(event.data);
      worker.onerror = (event) => reject(new Error(`worker error: ${event.message || "load failed"}`));
      worker.postMessage(request);
    });
  return { worker, ask };
}

async function rejection(promise) {
  try {
    await promise;
    return "resolved";
  } catch (error) {
    return error.name;
  }
}

function expect(condition, detail) {
  if (!condition) throw new Error(detail);
}

async function probeFolder() {
  const root = await navigator.storage.getDirectory();
  return { root, folder: await root.getDirectoryHandle("probe", { create: true }) };
}

// Loads a page of the test's server in a frame and waits for what it reports.
function foreignFrame(base) {
  return new Promise((resolve) => {
    const timer = setTimeout(() => resolve({ timedOut: true }), 15000);
    window.addEventListener("message", function onMessage(event) {
      if (!event.data || !event.data.foreign) return;
      window.removeEventListener("message", onMessage);
      clearTimeout(timer);
      resolve(event.data.foreign);
    });
    const frame = document.createElement("iframe");
    frame.src = `${base}/foreign.html`;
    document.body.append(frame);
  });
}

export async function runChecks(base, report) {
  const checks = [];
  const check = async (name, body) => {
    try {
      checks.push({ name, ok: true, detail: JSON.stringify((await body()) ?? "") });
    } catch (error) {
      checks.push({ name, ok: false, detail: String(error && error.message ? error.message : error) });
    }
  };

  // After a reload, and after the web process was killed: the file the last page's worker held
  // opens again. Before the kill, a worker holds another file.
  const phase = sessionStorage.getItem(kPhase);
  if (phase === "reloaded") {
    await check("a reload releases what the last page's worker held", async () => {
      const answer = await startWorker().ask({ op: "hold", path: "probe/reload.bin" });
      expect(answer.ok, `${answer.name}: ${answer.message}`);
    });
    await check("a worker holds a file when the web process is killed", async () => {
      const answer = await startWorker().ask({ op: "hold", path: "probe/crash.bin" });
      expect(answer.ok, `${answer.name}: ${answer.message}`);
    });
    sessionStorage.setItem(kPhase, "killed");
    await report({ phase, checks });
    return;
  }
  if (phase === "killed") {
    sessionStorage.removeItem(kPhase);
    await check("the end of the web process releases what its worker held", async () => {
      const answer = await startWorker().ask({ op: "hold", path: "probe/crash.bin" });
      expect(answer.ok, `${answer.name}: ${answer.message}`);
    });
    await report({ phase, checks });
    return;
  }

  const { root, folder } = await probeFolder();
  const first = startWorker();
  await check("a worker opens, writes and flushes a file", async () => {
    const answer = await first.ask({ op: "hold", path: "probe/held.bin", text: "written by a worker" });
    expect(answer.ok && answer.size === 19, JSON.stringify(answer));
  });
  await check("a second access handle on the file is refused", async () => {
    const answer = await startWorker().ask({ op: "hold", path: "probe/held.bin" });
    expect(!answer.ok && answer.name === "NoModificationAllowedError", JSON.stringify(answer));
  });
  const held = await folder.getFileHandle("held.bin");
  await check("the page reads what the worker flushed", async () => {
    const file = await held.getFile();
    const content = await file.text();
    expect(content === "written by a worker" && file.name === "held.bin", `${file.name}: ${content}`);
  });
  await check("a file held open cannot be written, moved or removed", async () => {
    const outcomes = [
      await rejection(held.createWritable()),
      await rejection(held.move("elsewhere.bin")),
      await rejection(folder.removeEntry("held.bin")),
      await rejection(root.removeEntry("probe", { recursive: true })),
    ];
    expect(outcomes.every((name) => name === "NoModificationAllowedError"), outcomes.join(", "));
  });
  await check("ending the worker releases its file", async () => {
    first.worker.terminate();
    const answer = await startWorker().ask({ op: "hold", path: "probe/held.bin" });
    expect(answer.ok, JSON.stringify(answer));
    return answer;
  });
  await check("an access handle behaves as the standard says", async () => {
    const answer = await startWorker().ask({ op: "semantics", path: "probe/semantics.bin" });
    const expected = {
      ok: true, firstWrite: 5, secondWrite: 6, sizeAfterWrites: 11, readAll: "hello world",
      readPastEnd: 0, gapIsZero: true, sizeAfterGap: 16, sizeAfterTruncate: 4, readAfterTruncate: "hell",
      writeFromView: 4, readIntoOffsetView: "hellABCD", negativeAt: "TypeError", afterClose: "InvalidStateError",
      sizeAfterReopen: 8, flushPastTheLimit: "TypeError", sizeAfterRefusedFlush: 8, readAfterRefusedFlush: "hellABCD",
    };
    const wrong = Object.keys(expected).filter((key) => answer[key] !== expected[key]);
    expect(wrong.length === 0, `${wrong.map((key) => `${key}=${JSON.stringify(answer[key])}`).join(", ")}`);
  });
  await check("the page writes, moves, lists and removes files", async () => {
    const notes = await folder.getFileHandle("notes.txt", { create: true });
    const writable = await notes.createWritable();
    await writable.write("first draft");
    await writable.seek(0);
    await writable.write({ type: "write", data: new TextEncoder().encode("FIRST") });
    expect((await (await notes.getFile()).text()) === "", "a stream's writes showed before close()");
    await writable.close();
    expect((await (await notes.getFile()).text()) === "FIRST draft", "close() did not replace the file");
    await notes.move("moved.txt");
    expect(notes.name === "moved.txt", `the handle is named ${notes.name}`);
    expect((await rejection(folder.getFileHandle("notes.txt"))) === "NotFoundError", "the old name is still there");
    const names = [];
    for await (const [name, handle] of folder.entries()) names.push(`${name}:${handle.kind}`);
    expect(names.join(",") === "held.bin:file,moved.txt:file,semantics.bin:file", names.join(","));
    expect(JSON.stringify(await root.resolve(notes)) === '["probe","moved.txt"]', "resolve() lost the path");
    expect(await notes.isSameEntry(await folder.getFileHandle("moved.txt")), "isSameEntry() is false");
    await folder.removeEntry("moved.txt");
    expect((await rejection(notes.getFile())) === "NotFoundError", "the removed file is still readable");
    expect((await rejection(folder.getFileHandle("a/b"))) === "TypeError", "a name with a slash was taken");
  });
  await check("a frame of another origin reaches nothing", async () => {
    const foreign = await foreignFrame(base);
    expect(!foreign.timedOut, "the frame did not report");
    expect(Object.values(foreign).every((outcome) => !outcome.startsWith("answered 200")), JSON.stringify(foreign));
    expect((await rejection(root.getFileHandle("foreign.txt"))) === "NotFoundError", "the frame made a file");
    return foreign;
  });

  // Last: a worker holds a file while the page reloads; the next page opens it again.
  await check("a worker holds a file across the reload", async () => {
    const answer = await startWorker().ask({ op: "hold", path: "probe/reload.bin" });
    expect(answer.ok, JSON.stringify(answer));
  });
  await report({ phase: "first", checks });
  sessionStorage.setItem(kPhase, "reloaded");
  location.reload();
}

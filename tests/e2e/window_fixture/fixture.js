// The window fixture. The test types "PORT COMMAND" into the field and presses Enter, as a user
// would, so that every command runs inside a user gesture (window.open needs one). The page then
// reports to the test's server on 127.0.0.1:PORT. Every load of the page is reported as well, to
// the last port it was given, so the test sees a reload without typing into the window.
const field = document.getElementById("command");
const link = document.getElementById("link");
const status = document.getElementById("status");

// localStorage outlives the web process, so the count goes on across a crash.
const loads = Number(localStorage.getItem("loads") || "0") + 1;
localStorage.setItem("loads", String(loads));

// The bytes of the downloads; the test compares the saved files with them.
const BACKUP = '{"ledger":"Tallyra","сумма":"1 234,56 ₽"}\n';
const CSV = "дата;сумма\n2024-03-01;100\n";

async function report(port, event) {
  try {
    await fetch(`http://127.0.0.1:${port}/report`, {
      method: "POST",
      headers: { "Content-Type": "text/plain" },
      body: JSON.stringify({ event, loads, href: location.href }),
    });
    status.textContent = `Reported ${event}.`;
  } catch (error) {
    status.textContent = `Report failed: ${error}`;
  }
}

function download(href, name) {
  const anchor = document.createElement("a");
  anchor.href = href;
  anchor.download = name;
  anchor.click();
}

// Puts the link under the keyboard focus; the test then follows it with Return.
function offerLink(href, target) {
  link.href = href;
  link.target = target;
  link.focus();
}
// Once followed, the focus goes back to the field for the next command.
link.addEventListener("click", () => setTimeout(() => field.focus(), 0));
// The link the test opens the context menu on. A left click on it only gives the keyboard back
// to the page (the closed context menu leaves it nowhere): the link is not followed and the field
// keeps the focus.
const menuLink = document.getElementById("menu-link");
menuLink.addEventListener("mousedown", (event) => event.preventDefault());
menuLink.addEventListener("click", (event) => event.preventDefault());

const commands = {
  hello: () => {},
  "go-web": (port) => { location.href = `http://127.0.0.1:${port}/outside`; },
  "go-file": () => { location.href = "file:///etc/hostname"; },
  // This one leaves the page, which would cut its report short: it goes once the report is in.
  "go-blank": () => () => { location.href = "about:blank"; },
  "open-web": (port) => { window.open(`http://127.0.0.1:${port}/popup`); },
  "open-file": () => { window.open("file:///etc/hostname"); },
  "link-web": (port) => offerLink(`http://127.0.0.1:${port}/followed`, ""),
  "link-new-window": (port) => offerLink(`http://127.0.0.1:${port}/new-window`, "_blank"),
  "menu-link": (port) => { menuLink.href = `http://127.0.0.1:${port}/context-menu`; },
  "download-blob": () =>
    download(URL.createObjectURL(new Blob([BACKUP], { type: "application/json" })), "backup.json"),
  "download-data": () =>
    download(`data:text/csv;charset=utf-8,${encodeURIComponent(CSV)}`, "report.csv"),
  frame: (port) => {
    const frame = document.createElement("iframe");
    frame.src = `http://127.0.0.1:${port}/frame`;
    document.body.append(frame);
  },
};

field.focus();
field.addEventListener("keydown", (event) => {
  if (event.key !== "Enter") return;
  const [portText, name] = field.value.trim().split(/\s+/);
  field.value = "";
  const port = Number(portText);
  if (!/^[0-9]{1,5}$/.test(portText) || port < 1 || port > 65535 || !(name in commands)) return;
  localStorage.setItem("port", portText);
  // At once, inside the gesture; the report follows, and then whatever the command left for after
  // it.
  const afterReport = commands[name](port);
  report(port, name).then(() => afterReport?.());
});

const knownPort = localStorage.getItem("port");
if (knownPort) report(Number(knownPort), "load");

// Sends the probe's findings to the end-to-end test. The page cannot learn where the test listens,
// so the test types its port into the page's field and presses Enter, as a person would; the page
// then posts the report to that port on 127.0.0.1. A port typed before the page was ready, or one
// that does not answer, is dropped and the field is emptied for the next attempt.
export function sendReportWhenAsked(reportPromise) {
  const field = document.getElementById("port");
  const status = document.getElementById("status");
  field.focus();
  field.addEventListener("keydown", async (event) => {
    if (event.key !== "Enter") return;
    const text = field.value.trim();
    field.value = "";
    const port = Number(text);
    if (!/^[0-9]{1,5}$/.test(text) || port < 1 || port > 65535) return;
    const report = await reportPromise;
    try {
      const answer = await fetch(`http://127.0.0.1:${port}/report`, {
        method: "POST",
        headers: { "Content-Type": "text/plain" },
        body: JSON.stringify(report),
      });
      status.textContent = answer.ok ? "Report sent." : `Report refused: ${answer.status}`;
    } catch (error) {
      status.textContent = `Report failed: ${error}`;
    }
  });
}
